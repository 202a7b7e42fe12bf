// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/http/http_handler.h"
#include "transfer/transfer_types.h"
#include "transfer/usb/usb_handler.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class QEventLoop;
class QIODevice;

// Runs one serving session without a window and prints what the window would
// show: activity lines on `out`, progress on `err`, a summary at the end.
// Kept apart from main() so it can be driven in-process.
class CliSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CliSession)

public:
    struct Io
    {
        QIODevice* out = nullptr;
        QIODevice* err = nullptr;
        bool err_is_terminal = false;
        // Local wall-clock time of activity lines; replaced by tests.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // The terminal's width in columns, 0 when unknown: the live progress
        // line is fitted to it so a long name does not wrap.
        std::function<int()> terminal_columns = [] { return 0; };
    };

    explicit CliSession(Io io, QObject* parent = nullptr);
    ~CliSession() override;

    // Serves `files` over USB until the console ends the session, the session
    // fails or request_stop() is called. Returns the process exit status.
    // With `keep_serving`, waits for a console without a time limit and
    // serves one session after another until request_stop().
    int run_usb(const FileList& files, std::shared_ptr<UsbBackend> backend = nullptr, USBHandler::Timing timing = {},
                bool keep_serving = false);

    // Serves `files` over HTTP on `port` until request_stop() (status 0) or
    // until the listener fails, for example on a port already taken (1).
    int run_http(const FileList& files, quint16 port);

    // Downloads still streaming after an HTTP session stopped: they are not
    // waited for, so the process ends without running them to completion.
    bool downloads_remaining() const;

    // Stops the running session; safe to call from the thread that runs it.
    void request_stop();

    // One activity line, "HH:MM:SS level message", on standard output.
    void log(const QString& level, const QString& message);

private:
    void on_progress_updated(const ProgressReport& report);
    void on_transfer_complete(const QString& name);
    void on_file_skipped(const QString& name, qint64 size);
    void on_transfer_reset();
    void on_all_transfers_complete();
    void on_worker_finished();
    void on_http_server_started(const QString& address, int port);
    int run_worker(const QString& start_line);
    // Waits `ms` unless a stop comes first; returns whether to go on.
    bool pause(int ms);
    void print_summary(const QString& heading);
    void clear_progress_line();
    void write_err(const QString& text);

    Io m_io;
    std::shared_ptr<SessionWorker> m_worker;
    QString m_stopped_line; // "USB Server stopped", "HTTP Server stopped"
    bool m_http = false;
    bool m_http_started = false;
    QEventLoop* m_loop = nullptr;
    QSet<QString> m_completed;
    int m_completed_files = 0;
    int m_skipped_files = 0;
    QDateTime m_start_time;
    bool m_console_exited = false;
    bool m_console_connected = false;
    bool m_stopping = false;
    bool m_progress_line_shown = false;
    QElapsedTimer m_since_progress;
    int m_exit_status = 1;
};
