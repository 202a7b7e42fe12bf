#include "transfer/http/http_server.h"

#include "transfer/http/http_rules.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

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

void close_gracefully(tcp::socket& socket, bool unread_input)
{
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    // Closing with unread bytes makes the system reset the connection, and
    // a reset can destroy the reply before the peer has read it: take in
    // what is still arriving for a moment first.
    if (unread_input) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        auto last_input = std::chrono::steady_clock::now();
        char sink[16384];
        while (std::chrono::steady_clock::now() < deadline) {
            boost::system::error_code ec;
            const std::size_t available = socket.available(ec);
            if (ec)
                break;
            if (available > 0) {
                socket.read_some(asio::buffer(sink, std::min(available, sizeof sink)), ec);
                if (ec)
                    break;
                last_input = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - last_input > std::chrono::milliseconds(50)) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
    socket.close(ignored);
}

void serve_connection(tcp::socket socket, const ThreadingHTTPServer::RequestHandler& handler)
{
    boost::beast::flat_buffer buffer;
    http::request_parser<http::empty_body> parser;
    parser.header_limit(ThreadingHTTPServer::HEADER_LIMIT);
    // Bodies are never read, so their announced size does not matter.
    parser.body_limit((std::numeric_limits<std::uint64_t>::max)());
    boost::system::error_code ec;
    http::read_header(socket, buffer, parser, ec);

    const HttpExchange::Request& request = parser.get();
    HttpExchange exchange(socket, request);
    // A request that was refused unread may still have bytes on the way.
    bool unread_input = true;
    try {
        if (ec) {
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

HttpExchange::HttpExchange(tcp::socket& socket, const Request& request) : m_socket(socket), m_request(request) { }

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
    http::response_serializer<http::empty_body> serializer(response);
    m_head_sent = true;
    http::write_header(m_socket, serializer);
}

void HttpExchange::send_body(const QByteArray& bytes)
{
    asio::write(m_socket, asio::buffer(bytes.constData(), std::size_t(bytes.size())));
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

ThreadingHTTPServer::ThreadingHTTPServer(const std::string& address, quint16 port, RequestHandler handler)
    : m_io(std::make_shared<asio::io_context>(1)), m_acceptor(*m_io), m_handler(std::move(handler))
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
        try {
            std::thread(
                [io = m_io, handler = m_handler, active = m_active](tcp::socket connection) mutable {
                    ++*active;
                    serve_connection(std::move(connection), handler);
                    --*active;
                },
                std::move(socket))
                .detach();
        } catch (const std::system_error&) {
            // No thread to spare: the connection closes unanswered.
        }
        accept_next();
    });
}
