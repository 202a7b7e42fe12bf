// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/byte_intervals.h"
#include "transfer/file_list.h"
#include "transfer/http/http_server.h"
#include "transfer/session_worker.h"
#include "transfer/transfer_types.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct RequestRoute;

// What a request may download: sanitised name to the file behind it. Built
// once, read-only afterwards, so connection threads read it without a lock.
struct HttpFileMap
{
    struct Record
    {
        QString path;
        QString orig_name; // the base name, spaces included
    };

    // A later name that sanitises to the same key replaces the record and
    // keeps its place.
    void insert(const QString& sanitised, Record record);
    const Record* find(const QString& sanitised) const;
    // The file a request route names: the whole decoded name first, then its
    // last component.
    const Record* find(const RequestRoute& route) const;

    QStringList names; // in first-insertion order
    QHash<QString, Record> records;
    // Base names left out because the listing's link to them would lead a
    // client elsewhere (see link_leads_to()).
    QStringList unreachable;
};

// The four totals update_progress() returns, taken under one hold of the lock.
struct HttpProgressTotals
{
    qint64 file_unique_bytes = 0;
    qint64 unique_bytes_transferred = 0;
    qint64 total_requested_size = 0;
    int requested_files = 0;
};

// What a download has to tell at one of its reports.
struct DownloadReport
{
    QStringList debug_lines;
    std::optional<ProgressReport> progress;
    QString name; // the file whose percentage follows; none when empty
    int percent = 0;
};

// The worker of an HTTP session: runs the listener on its own thread and
// holds what the session's requests share: the file map, the byte accounting
// and the signals. Connection threads share ownership of it, so it must be
// held by a std::shared_ptr; create() gives one that deletes the object on
// its own thread.
class HTTPHandler final : public SessionWorker, public std::enable_shared_from_this<HTTPHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPHandler)

public:
    static constexpr quint16 DEFAULT_PORT = 8080;

    // `port` 0 picks a free port, reported by server_started and bound_port().
    // `limits` are what one client may cost (tests shorten the times).
    static std::shared_ptr<HTTPHandler> create(FileList file_list, quint16 port = DEFAULT_PORT, HttpLimits limits = {});
    ~HTTPHandler() override;

    // The address a console on the local network should use, or
    // "127.0.0.1" when the machine has none.
    static QString get_local_ip();

    void register_file_request(const QString& name, qint64 file_size);
    HttpProgressTotals update_progress(const QString& name, qint64 start, qint64 end);
    // Emits a report's signals on this object's own thread, all in one
    // queued event: a signal queued on its own from a connection thread
    // wakes that thread each time, and the woken thread takes the sending
    // core from the download for a moment.
    void post_report(DownloadReport report);

    // Closes the listener and waits for the server thread, not for downloads
    // in progress; never hangs, also while the listener is being set up.
    void stop() override;

    // The port actually bound once serving; 0 before.
    quint16 bound_port() const { return m_bound_port.load(); }
    // Requests being answered right now.
    int active_requests() const { return m_active_requests.load(); }
    // Connections held now, each by a thread, answering or not yet asked.
    int active_connections() const;

    const FileList file_list;
    const quint16 port;
    const HttpLimits limits;
    const std::shared_ptr<const HttpFileMap> file_map;

signals:
    void log_message(const QString& level, const QString& message);
    void server_started(const QString& address, int port);
    void server_stopped();
    void progress_updated(const ProgressReport& report);
    void file_progress(const QString& name, int percent);
    void transfer_complete(const QString& name);
    // A download of `name` failed after it began (a read error, a client
    // that accepted nothing for the stall limit); not for a client that
    // simply went away.
    void transfer_failed(const QString& name);

protected:
    void run() override;

private:
    HTTPHandler(FileList file_list, quint16 port, HttpLimits limits);
    // One warning per burst of refused connections, not one per connection.
    void note_refusal(const std::string& address);

    // The accounting, under `lock`.
    std::mutex lock;
    QMap<QString, std::vector<ByteInterval>> file_intervals;
    QSet<QString> requested_files;
    qint64 total_requested_size = 0;
    qint64 unique_bytes_transferred = 0;

    // The listener and whether a stop has been asked for, under their own
    // lock, so a stop during start-up is seen by the starting thread.
    mutable std::mutex m_server_lock;
    std::shared_ptr<ThreadingHTTPServer> httpd;
    bool m_stop_requested = false;

    std::chrono::steady_clock::time_point m_last_refusal{}; // serving thread only
    std::atomic<quint16> m_bound_port{0};
    std::atomic_int m_active_requests{0};
};
