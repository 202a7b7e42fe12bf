// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/http_server.h"

#include "transfer/descriptor_limit.h"
#include "transfer/http/file_sender.h"
#include "transfer/http/http_rules.h"
#include "transfer/http/socket_wait.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp> // lays out a head as text

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

struct ThreadingHTTPServer::Connections
{
    std::mutex mutex;
    std::unordered_map<std::string, int> per_address;
    int total = 0;

    // Takes a place for a connection from `address`; false when the limits
    // leave none.
    bool enter(const std::string& address, const HttpLimits& limits)
    {
        const std::lock_guard lock(mutex);
        int& mine = per_address[address];
        if (mine >= limits.per_address || total >= limits.total) {
            if (mine == 0)
                per_address.erase(address);
            return false;
        }
        ++mine;
        ++total;
        return true;
    }

    void leave(const std::string& address)
    {
        const std::lock_guard lock(mutex);
        const auto it = per_address.find(address);
        if (it != per_address.end() && --it->second == 0)
            per_address.erase(it);
        --total;
    }
};

namespace {

// A download holds four descriptors (its socket, its file and the two ends of
// its pipe). Where the process may hold only so many, as under a desktop's
// usual 1,024, fewer connections are served at once, so that one beyond the
// limit still gets its 503 instead of running the server out of
// descriptors; a margin stays for everything else the program holds.
HttpLimits within_descriptors(HttpLimits limits)
{
    constexpr long PER_CONNECTION = 4;
    constexpr long MARGIN = 64;
    const long available = descriptor_limit();
    if (available > 0) {
        const long fit = std::max<long>(PER_CONNECTION, (available - MARGIN) / PER_CONNECTION);
        limits.total = int(std::min<long>(limits.total, fit));
        limits.per_address = std::min(limits.per_address, limits.total);
    }
    return limits;
}

std::string text(const QString& s)
{
    return s.toStdString();
}

// A peer that goes away while a file streams must end that download only:
// writes to a closed socket raise SIGPIPE unless it is ignored (sendfile has
// no flag to suppress it).
void ignore_broken_pipes()
{
#ifdef SIGPIPE
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
#endif
}

// The request head read with a deadline: the socket is non-blocking, and
// between reads it is waited on for at most the time left.
class DeadlineReader
{
public:
    DeadlineReader(tcp::socket& socket, Clock::time_point deadline) : m_socket(socket), m_deadline(deadline) { }

    template <typename MutableBufferSequence>
    std::size_t read_some(const MutableBufferSequence& buffers, boost::system::error_code& ec)
    {
        for (;;) {
            const std::size_t n = m_socket.read_some(buffers, ec);
            if (ec != asio::error::would_block && ec != asio::error::try_again)
                return n;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0
                || wait_socket(std::uintptr_t(m_socket.native_handle()), false, int(left.count()))
                    == SocketReady::timed_out) {
                ec = asio::error::timed_out;
                return 0;
            }
        }
    }

    template <typename MutableBufferSequence>
    std::size_t read_some(const MutableBufferSequence& buffers)
    {
        boost::system::error_code ec;
        const std::size_t n = read_some(buffers, ec);
        if (ec)
            throw boost::system::system_error(ec);
        return n;
    }

private:
    tcp::socket& m_socket;
    const Clock::time_point m_deadline;
};

void close_gracefully(tcp::socket& socket, bool unread_input)
{
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    // Closing with unread bytes makes the system reset the connection, and
    // a reset can destroy the reply before the peer has read it: take in
    // what is still arriving for a moment first.
    if (unread_input) {
        socket.non_blocking(true, ignored);
        const auto deadline = Clock::now() + std::chrono::milliseconds(500);
        auto last_input = Clock::now();
        char sink[16384];
        while (Clock::now() < deadline) {
            boost::system::error_code ec;
            const std::size_t n = socket.read_some(asio::buffer(sink), ec);
            if (ec == asio::error::would_block || ec == asio::error::try_again) {
                if (Clock::now() - last_input > std::chrono::milliseconds(50))
                    break;
                wait_socket(std::uintptr_t(socket.native_handle()), false, 5);
                continue;
            }
            if (ec || n == 0)
                break;
            last_input = Clock::now();
        }
    }
    socket.close(ignored);
}

void serve_connection(tcp::socket& socket, const ThreadingHTTPServer::RequestHandler& handler, const HttpLimits& limits,
                      Clock::time_point accepted)
{
    boost::beast::flat_buffer buffer;
    http::request_parser<http::empty_body> parser;
    parser.header_limit(ThreadingHTTPServer::HEADER_LIMIT);
    // Bodies are never read, so their announced size does not matter.
    parser.body_limit((std::numeric_limits<std::uint64_t>::max)());
    boost::system::error_code ec;
    socket.non_blocking(true, ec);
    DeadlineReader reader(socket, accepted + limits.head_time);
    if (!ec)
        http::read_header(reader, buffer, parser, ec);

    const HttpExchange::Request& request = parser.get();
    HttpExchange exchange(socket, request, limits.stall_time);
    // A request that was refused unread may still have bytes on the way.
    bool unread_input = true;
    try {
        if (ec == asio::error::timed_out) {
            // A head that never came in time gets no reply: whoever sends
            // half a request and waits is not a client worth an answer.
            unread_input = false;
        } else if (ec) {
            // A peer that connected and left without a word gets nothing.
            if (ec != http::error::end_of_stream && ec != asio::error::eof && ec != asio::error::connection_reset)
                exchange.send_error(400,
                                    ec == http::error::header_limit ? QStringLiteral("Request header too large")
                                                                    : QStringLiteral("Bad request syntax"));
        } else if (request.method() == http::verb::get) {
            unread_input = buffer.size() > 0 || request.has_content_length() || request.chunked();
            handler(exchange);
        } else {
            exchange.send_error(501, QStringLiteral("Unsupported method"), {}, request.method() != http::verb::head);
        }
    } catch (...) {
        // The connection failed while answering; it only needs closing.
    }
    close_gracefully(socket, unread_input);
}

} // namespace

// ---- HttpExchange --------------------------------------------------------------

HttpExchange::HttpExchange(tcp::socket& socket, const Request& request, std::chrono::milliseconds stall)
    : m_socket(socket), m_request(request), m_stall(stall)
{ }

std::string_view HttpExchange::target() const
{
    const auto t = m_request.target();
    return {t.data(), t.size()};
}

std::string_view HttpExchange::header(std::string_view name) const
{
    const auto it = m_request.find(boost::beast::string_view(name.data(), name.size()));
    if (it == m_request.end())
        return {};
    const auto value = it->value();
    return {value.data(), value.size()};
}

void HttpExchange::write(const void* data, std::size_t len)
{
    boost::system::error_code ec;
    m_socket.non_blocking(true, ec);
    if (!ec)
        write_within(m_socket, data, len, m_stall, ec);
    if (ec)
        throw boost::system::system_error(ec);
}

void HttpExchange::send_head(int code, const QString& reason, const HeaderList& headers)
{
    http::response<http::empty_body> response;
    response.version(10);
    response.result(unsigned(code));
    response.reason(text(status_line_safe(reason)));
    response.set("Server", server_name().toStdString());
    response.set("Date", http_date(std::time(nullptr)).toStdString());
    for (const auto& [name, value] : headers)
        response.insert(name, value);
    // Beast lays out the status line and the headers; the bytes go out with
    // the client's time limit.
    std::ostringstream head;
    head << response.base();
    const std::string bytes = head.str();
    m_head_sent = true;
    write(bytes.data(), bytes.size());
}

void HttpExchange::send_body(const QByteArray& bytes)
{
    write(bytes.constData(), std::size_t(bytes.size()));
}

void HttpExchange::send_error(int code, const QString& message, const HeaderList& extra, bool with_page)
{
    const QByteArray page = error_page(code, message);
    HeaderList headers = {
        {"Connection", "close"},
        {"Content-Type", "text/html;charset=utf-8"},
        {"Content-Length", std::to_string(page.size())},
    };
    headers.insert(headers.end(), extra.begin(), extra.end());
    send_head(code, message, headers);
    if (with_page)
        send_body(page);
}

// ---- ThreadingHTTPServer -----------------------------------------------------------

ThreadingHTTPServer::ThreadingHTTPServer(const std::string& address, quint16 port, RequestHandler handler,
                                         HttpLimits limits, RefusalHandler on_refused)
    : m_io(std::make_shared<asio::io_context>(1)), m_acceptor(*m_io), m_handler(std::move(handler)),
      m_limits(within_descriptors(limits)), m_on_refused(std::move(on_refused)),
      m_connections(std::make_shared<Connections>())
{
    ignore_broken_pipes();
    boost::system::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address(address, ec), port);
    if (!ec)
        m_acceptor.open(endpoint.protocol(), ec);
        // As other servers do on POSIX systems: a port left in TIME_WAIT by the
        // previous session can be bound again at once, while a port someone
        // listens on still cannot. On Windows the same option would let us take
        // over a port in use, so it stays off there.
#ifndef _WIN32
    if (!ec)
        m_acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
    if (!ec)
        m_acceptor.bind(endpoint, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw std::runtime_error("[Errno " + std::to_string(ec.value()) + "] " + ec.message());
    m_port = m_acceptor.local_endpoint().port();
}

ThreadingHTTPServer::~ThreadingHTTPServer()
{
    boost::system::error_code ignored;
    m_acceptor.close(ignored);
}

int ThreadingHTTPServer::active_connections() const
{
    const std::lock_guard lock(m_connections->mutex);
    return m_connections->total;
}

void ThreadingHTTPServer::serve_forever()
{
    accept_next();
    m_io->run();
}

void ThreadingHTTPServer::shutdown()
{
    // A stopped context stays stopped: run() returns at once even when it
    // is only called after this.
    m_io->stop();
}

void ThreadingHTTPServer::server_close()
{
    boost::system::error_code ignored;
    m_acceptor.close(ignored);
}

void ThreadingHTTPServer::refuse(tcp::socket& socket, const std::string& address)
{
    // Answered here, on the serving thread, in one write that never waits:
    // a refusal costs no thread and no time. What the client already sent is
    // taken in first, so the close does not reset the connection under the
    // reply.
    static const std::string reply = [] {
        http::response<http::empty_body> response;
        response.version(10);
        response.result(http::status::service_unavailable);
        response.reason("Service Unavailable");
        response.set("Server", server_name().toStdString());
        response.set("Retry-After", "1");
        response.set("Connection", "close");
        response.set("Content-Length", "0");
        std::ostringstream head;
        head << response.base();
        return head.str();
    }();
    boost::system::error_code ec;
    socket.non_blocking(true, ec);
    char sink[4096];
    while (!ec && socket.read_some(asio::buffer(sink), ec) > 0) { }
    ec = {};
    socket.write_some(asio::buffer(reply), ec);
    socket.shutdown(tcp::socket::shutdown_send, ec);
    socket.close(ec);
    if (m_on_refused)
        m_on_refused(address);
}

void ThreadingHTTPServer::accept_next()
{
    m_acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !m_acceptor.is_open())
            return;
        if (ec) {
            // Out of descriptors and the like: try again shortly rather
            // than spin or give up serving.
            auto timer = std::make_shared<asio::steady_timer>(*m_io, std::chrono::milliseconds(50));
            timer->async_wait([this, timer](boost::system::error_code) { accept_next(); });
            return;
        }
        const Clock::time_point accepted = Clock::now();
        boost::system::error_code peer_error;
        const tcp::endpoint peer = socket.remote_endpoint(peer_error);
        const std::string address = peer_error ? std::string() : peer.address().to_string();
        if (!m_connections->enter(address, m_limits)) {
            refuse(socket, address);
            accept_next();
            return;
        }
        try {
            std::thread(
                [io = m_io, handler = m_handler, limits = m_limits, connections = m_connections, address,
                 accepted](tcp::socket connection) mutable {
                    serve_connection(connection, handler, limits, accepted);
                    connections->leave(address);
                },
                std::move(socket))
                .detach();
        } catch (const std::system_error&) {
            // No thread to spare: the connection closes unanswered.
            m_connections->leave(address);
        }
        accept_next();
    });
}
