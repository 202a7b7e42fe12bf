// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/http_handler.h"
#include "transfer/translation.h"

#include "transfer/http/http_request_handler.h"
#include "transfer/http/http_rules.h"
#include "transfer/http/http_server.h"
#include "transfer/http/local_address.h"

#include <exception>

namespace {

// Serves a fixed list of files over HTTP from a thread of its own and keeps the download totals.
// The constructor maps sanitised names to paths, setting aside names a link would not lead to;
// run() creates the server, publishes it in httpd and serves until stop() or the destructor shuts
// it down. m_server_lock guards httpd and the stop request, while lock guards the byte and file
// counts. Connection threads share ownership of the handler and read the map, which is const once
// built.
std::shared_ptr<const HttpFileMap> build_file_map(const FileList& file_list)
{
    auto map = std::make_shared<HttpFileMap>();
    for (const auto& [name, path] : file_list) {
        const QString served = sanitised_name(name);
        if (link_leads_to(served))
            map->insert(served, {path, name});
        else
            map->unreachable.append(name);
    }
    return map;
}

} // namespace

void HttpFileMap::insert(const QString& sanitised, Record record)
{
    // Two names can sanitise to the same text. It is then listed once, and the record inserted
    // last is the one found.
    if (!records.contains(sanitised))
        names.append(sanitised);
    records.insert(sanitised, std::move(record));
}

const HttpFileMap::Record* HttpFileMap::find(const QString& sanitised) const
{
    // constFind() does not detach the container, and the pointer returned stays valid only while
    // the map lives unchanged.
    const auto it = records.constFind(sanitised);
    return it == records.constEnd() ? nullptr : &*it;
}

// A record stored under the full name wins; route.name is tried only when there is none.
const HttpFileMap::Record* HttpFileMap::find(const RequestRoute& route) const
{
    if (const Record* whole = find(route.full_name))
        return whole;
    return find(route.name);
}

// The handler has to be owned by a shared pointer, since run() refuses to serve without one. It is
// built with new because make_shared takes no deleter.
std::shared_ptr<HTTPHandler> HTTPHandler::create(FileList file_list, quint16 port, HttpLimits limits)
{
    // The last owner may be a connection thread; a QObject is deleted on
    // the thread it belongs to.
    return std::shared_ptr<HTTPHandler>(new HTTPHandler(std::move(file_list), port, limits), [](HTTPHandler* handler) {
        if (handler->thread() == QThread::currentThread())
            delete handler;
        else
            handler->deleteLater();
    });
}

// file_map is built from the member file_list, as the parameter has been moved from, so file_list
// must be declared before file_map.
HTTPHandler::HTTPHandler(FileList list, quint16 listen_port, HttpLimits client_limits)
    : file_list(std::move(list)), port(listen_port), limits(client_limits), file_map(build_file_map(file_list))
{
    for (const auto& entry : file_list)
        file_intervals.insert(entry.first, {});
}

HTTPHandler::~HTTPHandler()
{
    {
        const std::lock_guard guard(m_server_lock);
        m_stop_requested = true;
        if (httpd)
            httpd->shutdown();
    }
    // run() still uses members after it has dropped its own reference to the handler, so they must
    // outlive the thread.
    wait();
}

QString HTTPHandler::get_local_ip()
{
    return choose_lan_address(default_route_address(), system_adapter_addresses())
        .value_or(QStringLiteral("127.0.0.1"));
}

// Counts a file's size once, however many requests ask for it: two range requests for a file of
// 4000 bytes add 4000, not 8000.
void HTTPHandler::register_file_request(const QString& name, qint64 file_size)
{
    const std::lock_guard guard(lock);
    if (requested_files.contains(name))
        return;
    requested_files.insert(name);
    total_requested_size += file_size;
}

// Queued, so the signals are emitted on the thread the handler belongs to, not on the caller's.
// The report is moved into the call and does not depend on the caller's copy.
void HTTPHandler::post_report(DownloadReport report)
{
    QMetaObject::invokeMethod(
        this,
        [this, report = std::move(report)] {
            for (const QString& line : report.debug_lines)
                emit log_message(LogLevel::debug, line);
            if (report.progress)
                emit progress_updated(*report.progress);
            if (!report.name.isEmpty())
                emit file_progress(report.name, report.percent);
        },
        Qt::QueuedConnection);
}

HttpProgressTotals HTTPHandler::update_progress(const QString& name, qint64 start, qint64 end)
{
    const std::lock_guard guard(lock);
    HttpProgressTotals totals;
    totals.file_unique_bytes = add_byte_interval(file_intervals[name], {start, end});
    // Summed anew from the intervals of every file; adding the length of each new interval would
    // count bytes sent twice as new ones.
    unique_bytes_transferred = 0;
    for (const auto& intervals : std::as_const(file_intervals))
        unique_bytes_transferred += covered_bytes(intervals);
    totals.unique_bytes_transferred = unique_bytes_transferred;
    totals.total_requested_size = total_requested_size;
    totals.requested_files = int(requested_files.size());
    return totals;
}

void HTTPHandler::run()
{
    try {
        // An empty pointer here becomes the exception below, which is logged like any other
        // failure to serve.
        const std::shared_ptr<HTTPHandler> self = weak_from_this().lock();
        if (!self)
            throw std::logic_error("the handler is not held by a shared pointer");
        const std::shared_ptr<const HttpFileMap> files = file_map;
        // Each connection thread holds the handler (its accounting and
        // signals) and the file map for as long as it runs.
        auto server = std::make_shared<ThreadingHTTPServer>(
            "0.0.0.0", port,
            [self, files](HttpExchange& exchange) {
                ++self->m_active_requests;
                // A shared pointer runs its deleter even when it holds null, so the count goes
                // down on every way out, an exception included.
                const std::shared_ptr<void> done(nullptr, [&self](void*) { --self->m_active_requests; });
                DBIRequestHandler(exchange, *files, self).do_GET();
            },
            limits, [this](const std::string& address) { note_refusal(address); });
        {
            // Checking the request and publishing the server under one lock leaves no gap: a stop
            // either finds httpd set and shuts it down, or has set the flag seen here.
            const std::lock_guard guard(m_server_lock);
            if (m_stop_requested)
                return;
            httpd = server;
        }
        m_bound_port = server->port();
        is_running = true;
        for (const QString& name : file_map->unreachable)
            emit log_message(
                LogLevel::warning,
                ActivityText::tr("Left out of the HTTP listing (a link to its name would lead elsewhere): %1")
                    .arg(name));
        emit server_started(get_local_ip(), int(server->port()));
        server->serve_forever();
        server->server_close();
    } catch (const std::exception& e) {
        emit log_message(LogLevel::error,
                         ActivityText::tr("HTTP Server crashed: %1").arg(QString::fromStdString(e.what())));
    }
    is_running = false;
    // The listener's request handler holds this object; let it go with the
    // listener.
    const std::lock_guard guard(m_server_lock);
    httpd.reset();
}

int HTTPHandler::active_connections() const
{
    // run() and stop() both clear httpd, so it is tested and used under the lock.
    const std::lock_guard guard(m_server_lock);
    return httpd ? httpd->active_connections() : 0;
}

void HTTPHandler::note_refusal(const std::string& address)
{
    // A burst ends once no connection has been refused for a few seconds.
    constexpr auto BURST_GAP = std::chrono::seconds(5);
    const auto now = std::chrono::steady_clock::now();
    // Measured from the last refusal, not the last warning: refusals at 0, 4 and 8 seconds give
    // one warning, and the next at 14 seconds gives another.
    const bool new_burst = now - m_last_refusal > BURST_GAP;
    m_last_refusal = now;
    if (new_burst)
        emit log_message(LogLevel::warning,
                         ActivityText::tr("Too many connections at once (from %1); turning further ones away until "
                                          "some close")
                             .arg(QString::fromStdString(address)));
}

void HTTPHandler::stop()
{
    std::shared_ptr<ThreadingHTTPServer> server;
    {
        const std::lock_guard guard(m_server_lock);
        m_stop_requested = true;
        // Taken out under the lock but shut down after it is released, so run() and
        // active_connections() need not wait for the shutdown to get the lock.
        server = std::exchange(httpd, nullptr);
    }
    if (server)
        server->shutdown();
    is_running = false;
    emit server_stopped();
    // Must come after the shutdown, which lets run() return; waiting first would leave both
    // threads standing.
    wait();
}
