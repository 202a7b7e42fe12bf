// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/http_client.h"

#include "transfer/http/socket_wait.h"

#include <QElapsedTimer>
#include <QTest>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Test helpers that talk to an HTTP server over loopback and watch the handler behind it.
// raw_exchange() connects and writes with blocking calls, then collects the reply without
// blocking; get_request() builds its input and split_response() cuts its output into status line,
// headers and body. HttpSessionRecorder turns a handler's signals into text lines in `events`,
// which wait_for() and logs() search. RunningHttpSession attaches the recorder before it starts
// the handler, then takes the port for requests from the "started" signal.
QByteArray raw_exchange(quint16 port, const QByteArray& request, int timeout_ms, const char* from)
{
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code ec;
    socket.open(tcp::v4(), ec);
    // Binding first fixes the source address the server sees; port 0 leaves the local port to the
    // system.
    if (!ec)
        socket.bind({asio::ip::make_address_v4(from), 0}, ec);
    if (!ec)
        socket.connect({asio::ip::make_address_v4("127.0.0.1"), port}, ec);
    if (ec)
        return {};
    // A write error does not end the exchange, as the next call overwrites `ec`: a server may
    // answer and close before it has taken the whole request, and that answer is still read.
    asio::write(socket, asio::buffer(request.constData(), std::size_t(request.size())), ec);
    // A server that never answers fails the test rather than hanging it.
    socket.non_blocking(true, ec);
    QElapsedTimer timer;
    timer.start();
    QByteArray response;
    char chunk[65536];
    while (true) {
        const std::size_t n = socket.read_some(asio::buffer(chunk), ec);
        response.append(chunk, qsizetype(n));
        if (ec == asio::error::would_block) {
            // The limit covers the whole reply, not each wait: with 30000 ms and 12000 elapsed,
            // the next wait gets 18000. It is checked only when no data is ready.
            const qint64 left = timeout_ms - timer.elapsed();
            if (left <= 0
                || wait_socket(std::uintptr_t(socket.native_handle()), false, int(left)) == SocketReady::timed_out)
                break;
            continue;
        }
        // A normal close arrives here too, as an end-of-file error, so whatever was received is
        // returned either way.
        if (ec)
            break;
    }
    return response;
}

QByteArray get_request(const QByteArray& target, const QList<QByteArray>& header_lines)
{
    QByteArray request = "GET " + target + " HTTP/1.0\r\n";
    for (const QByteArray& line : header_lines)
        request += line + "\r\n";
    return request + "\r\n";
}

// A missing header and one with an empty value both give an empty result; header_names() tells
// them apart.
QByteArray RawResponse::header(const QByteArray& name) const
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QList<QByteArray> RawResponse::header_names() const
{
    QList<QByteArray> names;
    for (const auto& header : headers)
        names.append(header.first);
    return names;
}

RawResponse split_response(const QByteArray& raw)
{
    RawResponse response;
    // The first blank line ends the head, so later ones stay in the body. Without one, all parts
    // stay empty and `complete_head` false.
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return response;
    response.complete_head = true;
    const QList<QByteArray> lines = raw.left(end).split('\n');
    // Splitting at the line feed leaves a carriage return on each line but the last, whose own was
    // cut off with the blank line.
    response.status_line = lines.value(0).chopped(lines.value(0).endsWith('\r') ? 1 : 0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // "Content-Length: 5" has its colon at 14: the name is the first 14 bytes, the value "5"
        // after trimming.
        response.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    response.body = raw.mid(end + 4);
    return response;
}

bool port_accepts(quint16 port)
{
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({asio::ip::make_address_v4("127.0.0.1"), port}, ec);
    return !ec;
}

quint16 free_port()
{
    asio::io_context io;
    tcp::acceptor acceptor(io, {tcp::v4(), 0});
    // The system picked this port for the bind to 0. The acceptor closes on return, so another
    // program can take it before the caller does.
    return acceptor.local_endpoint().port();
}

HttpSessionRecorder::HttpSessionRecorder(HTTPHandler& handler, QObject* parent) : QObject(parent)
{
    connect(&handler, &HTTPHandler::log_message, this,
            [this](const QString& level, const QString& message) { events.append("log " + level + " " + message); });
    connect(&handler, &HTTPHandler::server_started, this, [this](const QString& address, int port) {
        started_address = address;
        started_port = port;
        events.append("started");
    });
    connect(&handler, &HTTPHandler::server_stopped, this, [this] { events.append("stopped"); });
    connect(&handler, &HTTPHandler::progress_updated, this, [this](const ProgressReport& report) {
        reports.push_back(report);
        events.append("progress " + report.file_name);
    });
    connect(&handler, &HTTPHandler::file_progress, this, [this](const QString& name, int percent) {
        events.append(QStringLiteral("file_progress %1 %2").arg(name).arg(percent));
    });
    connect(&handler, &HTTPHandler::transfer_complete, this,
            [this](const QString& name) { events.append("complete " + name); });
    connect(&handler, &HTTPHandler::transfer_failed, this,
            [this](const QString& name) { events.append("failed " + name); });
}

bool HttpSessionRecorder::wait_for(const QString& line, int timeout_ms)
{
    // qWaitFor() runs the event loop, which delivers the queued signals. A line recorded earlier
    // counts as well and returns at once.
    return QTest::qWaitFor([&] { return events.contains(line); }, timeout_ms);
}

QStringList HttpSessionRecorder::logs() const
{
    QStringList lines;
    for (const QString& e : events)
        if (e.startsWith("log "))
            lines.append(e);
    return lines;
}

RunningHttpSession::RunningHttpSession(const FileList& files, HttpLimits limits)
    : handler(HTTPHandler::create(files, 0, limits))
{
    recorder = std::make_unique<HttpSessionRecorder>(*handler);
    handler->start();
    // `port` stays 0 when the start is not reported in time.
    if (recorder->wait_for("started"))
        port = quint16(recorder->started_port);
}

RunningHttpSession::~RunningHttpSession()
{
    // Runs before the members are destroyed, so the recorder still exists during stop().
    if (handler)
        handler->stop();
}
