// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Response headers after Server and Date, in the order they are sent.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// What one client may cost the server. The console reads steadily and opens
// a few connections, so it never comes near these; a device that connects
// and says nothing, or stops reading, or opens hundreds of connections, can
// never take the console's place.
struct HttpLimits
{
    // A request head must have arrived this long after the connection was
    // accepted, or the connection closes without a reply.
    static constexpr std::chrono::milliseconds HEAD_TIME{10'000};
    // A response whose client accepts no bytes for this long ends (a download
    // then counts as failed).
    static constexpr std::chrono::milliseconds STALL_TIME{60'000};
    // Connections served at once from one client address, and in all; one
    // beyond either gets an immediate 503 and costs no thread.
    static constexpr int PER_ADDRESS = 16;
    static constexpr int TOTAL = 256;

    std::chrono::milliseconds head_time = HEAD_TIME;
    std::chrono::milliseconds stall_time = STALL_TIME;
    int per_address = PER_ADDRESS;
    int total = TOTAL;
};

// One request on one connection, as the request handler sees it: the parsed
// request and the means to answer it. Every response is HTTP/1.0 and starts
// with Server and Date; the connection closes after it.
class HttpExchange final
{
public:
    using Request = boost::beast::http::request<boost::beast::http::empty_body>;

    HttpExchange(boost::asio::ip::tcp::socket& socket, const Request& request,
                 std::chrono::milliseconds stall = HttpLimits::STALL_TIME);

    const Request& request() const { return m_request; }
    std::string_view target() const;
    // The first header of that name, compared without regard to case; empty
    // when there is none.
    std::string_view header(std::string_view name) const;

    // The status line and the headers. Throws boost::system::system_error
    // when the connection fails.
    void send_head(int code, const QString& reason, const HeaderList& headers);
    void send_body(const QByteArray& bytes);
    // An error reply: the message as reason text, Connection: close and a
    // short HTML page (left out when `with_page` is false, for HEAD).
    void send_error(int code, const QString& message, const HeaderList& extra = {}, bool with_page = true);

    bool head_sent() const { return m_head_sent; }
    boost::asio::ip::tcp::socket& socket() { return m_socket; }
    // How long a write may wait for the client to accept bytes.
    std::chrono::milliseconds stall_time() const { return m_stall; }

private:
    void write(const void* data, std::size_t len);

    boost::asio::ip::tcp::socket& m_socket;
    const Request& m_request;
    const std::chrono::milliseconds m_stall;
    bool m_head_sent = false;
};

// A small HTTP/1.0 server: an acceptor served by the thread that calls
// serve_forever(), and one thread per accepted connection. Connection
// threads are never joined; each holds what it uses (the request handler
// and the I/O context of its socket) until it ends.
class ThreadingHTTPServer final
{
public:
    // Called on the connection's thread for every GET; other methods get a
    // 501 from the server itself, requests that cannot be read a 400.
    using RequestHandler = std::function<void(HttpExchange&)>;

    // What a request may be at most, request line and headers together.
    static constexpr std::uint32_t HEADER_LIMIT = 64 * 1024;

    // Told on the serving thread when a connection is turned away with a 503
    // because its client already has, or all clients have, as many as the
    // limits allow; `address` is the client's.
    using RefusalHandler = std::function<void(const std::string& address)>;

    // Binds and listens on `address`:`port` (0 picks a free port). Throws
    // std::runtime_error with the failure's description.
    ThreadingHTTPServer(const std::string& address, quint16 port, RequestHandler handler, HttpLimits limits = {},
                        RefusalHandler on_refused = {});
    ~ThreadingHTTPServer();
    ThreadingHTTPServer(const ThreadingHTTPServer&) = delete;
    ThreadingHTTPServer& operator=(const ThreadingHTTPServer&) = delete;

    quint16 port() const { return m_port; }
    // The limits in force: those given, with fewer connections in all where
    // the process may hold too few descriptors for them.
    const HttpLimits& limits() const { return m_limits; }

    // Accepts connections until shutdown(); returns at once when shutdown()
    // came first.
    void serve_forever();
    // From any thread: ends serve_forever() without waiting for it, so it is
    // safe also before the loop has started or after it has ended.
    void shutdown();
    // Closes the listening socket; call on the serving thread after
    // serve_forever() has returned.
    void server_close();

    // Connections being served now (each on its thread), for tests and for a
    // clean exit.
    int active_connections() const;

    struct Connections; // who holds how many, shared with the connection threads

private:
    void accept_next();
    void refuse(boost::asio::ip::tcp::socket& socket, const std::string& address);

    std::shared_ptr<boost::asio::io_context> m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    RequestHandler m_handler;
    const HttpLimits m_limits;
    RefusalHandler m_on_refused;
    quint16 m_port = 0;
    std::shared_ptr<Connections> m_connections;
};
