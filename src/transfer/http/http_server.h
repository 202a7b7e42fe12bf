#pragma once

#include <QByteArray>
#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Response headers after Server and Date, in the order they are sent.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request on one connection, as the request handler sees it: the parsed
// request and the means to answer it. Every response is HTTP/1.0 and starts
// with Server and Date; the connection closes after it.
class HttpExchange final
{
public:
    using Request = boost::beast::http::request<boost::beast::http::empty_body>;

    HttpExchange(boost::asio::ip::tcp::socket& socket, const Request& request);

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

private:
    boost::asio::ip::tcp::socket& m_socket;
    const Request& m_request;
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

    // Binds and listens on `address`:`port` (0 picks a free port). Throws
    // std::runtime_error with the failure's description.
    ThreadingHTTPServer(const std::string& address, quint16 port, RequestHandler handler);
    ~ThreadingHTTPServer();
    ThreadingHTTPServer(const ThreadingHTTPServer&) = delete;
    ThreadingHTTPServer& operator=(const ThreadingHTTPServer&) = delete;

    quint16 port() const { return m_port; }

    // Accepts connections until shutdown(); returns at once when shutdown()
    // came first.
    void serve_forever();
    // From any thread: ends serve_forever() without waiting for it, so it is
    // safe also before the loop has started or after it has ended.
    void shutdown();
    // Closes the listening socket; call on the serving thread after
    // serve_forever() has returned.
    void server_close();

    // Requests being answered now, for tests and for a clean exit.
    int active_connections() const { return m_active->load(); }

private:
    void accept_next();

    std::shared_ptr<boost::asio::io_context> m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    RequestHandler m_handler;
    quint16 m_port = 0;
    std::shared_ptr<std::atomic_int> m_active = std::make_shared<std::atomic_int>(0);
};
