// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_session.h"

#include "transfer/http/network_source.h"
#include "transfer/session_progress.h"
#include "transfer/usb/usb_libusb.h"
#include "transfer/utility_functions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QTimer>

namespace {

// A terminal redraws often enough to look live; a log file gets a line a second.
constexpr qint64 TERMINAL_REDRAW_MS = 100;
constexpr qint64 PLAIN_PROGRESS_MS = 1000;
// Between two sessions of --keep-serving, after one that failed.
constexpr int NEXT_SESSION_PAUSE_MS = 2000;

// "1 file", "42 files".
QString count_text(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

// `text` cut to `columns - 1` characters (the last column stays free, so the
// cursor never wraps), taking the cut out of the middle of `name`, its first
// part, where the figures after it stay readable.
QString fit_progress_line(const QString& text, const QString& name, int columns)
{
    const qsizetype room = columns - 1;
    // A width of zero or less sets no limit, and the text is returned uncut.
    if (columns <= 0 || text.size() <= room)
        return text;
    const QString rest = text.mid(name.size());
    const qsizetype name_room = room - rest.size();
    // From 5 up, at least two characters of the name stay on each side of the ellipsis. Below
    // that, or when the figures alone overflow and name_room is negative, the whole line is cut
    // from the right.
    if (name_room < 5)
        return text.left(room);
    const QString ellipsis = QStringLiteral("…");
    // For 40 columns, a 30-character name and 25 characters of figures, room is 39 and name_room
    // 14: 6 characters of head, the ellipsis and 7 of tail, then the 25, fill exactly 39.
    const qsizetype head = (name_room - 1) / 2;
    const qsizetype tail = name_room - 1 - head;
    return name.left(head) + ellipsis + name.right(tail) + rest;
}

} // namespace

CliSession::CliSession(Io io, QObject* parent) : QObject(parent), m_io(std::move(io)) { }

CliSession::~CliSession()
{
    // A QThread must not be destroyed while it runs, so the worker is stopped before m_worker lets
    // go of it.
    if (m_worker)
        m_worker->stop();
}

int CliSession::run_usb(const FileList& files, std::shared_ptr<UsbBackend> backend, USBHandler::Timing timing,
                        bool keep_serving)
{
    // A null backend selects libusb. The one backend is shared by each session of the loop below.
    if (!backend)
        backend = make_libusb_backend();
    // Zero lifts the limit on failed connects, so a session waits for a console as long as it
    // takes.
    if (keep_serving)
        timing.connect_misses = 0;
    m_stopped_line = QStringLiteral("USB Server stopped");
    for (;;) {
        auto worker = std::make_shared<USBHandler>(files, backend, timing);
        // The handler emits from its own thread, so these slots are queued and run on this
        // object's thread. That is why the counters and flags they change need no lock.
        connect(worker.get(), &USBHandler::log_message, this, &CliSession::log);
        connect(worker.get(), &USBHandler::progress_updated, this, &CliSession::on_progress_updated);
        connect(worker.get(), &USBHandler::transfer_complete, this, &CliSession::on_transfer_complete);
        connect(worker.get(), &USBHandler::file_skipped, this, &CliSession::on_file_skipped);
        connect(worker.get(), &USBHandler::transfer_reset, this, &CliSession::on_transfer_reset);
        connect(worker.get(), &USBHandler::all_transfers_complete, this, &CliSession::on_all_transfers_complete);
        connect(worker.get(), &USBHandler::connection_changed, this, [this](ConnectionStatus status) {
            // Never cleared by a later disconnect: it records that a console answered at some
            // point in this session, which log() and on_worker_finished() ask about.
            if (status == ConnectionStatus::CONNECTED)
                m_console_connected = true;
        });
        m_worker = worker;
        const int status = run_worker(QStringLiteral("Starting USB server with %1").arg(count_text(files.size())));
        // After a stop, status is the 0 that request_stop() set.
        if (!keep_serving || m_stopping)
            return status;

        // The next session starts on a clean slate. After a failure, a pause
        // keeps a console that fails at once from spinning the loop.
        const bool failed = !m_console_exited;
        // With m_worker null, request_stop() takes its between-sessions branch: it ends the pause
        // and prints no second summary.
        m_worker.reset();
        m_completed.clear();
        m_completed_files = 0;
        m_skipped_files = 0;
        m_console_exited = false;
        m_console_connected = false;
        // An invalid timer lets the first progress report of the next session through at once.
        m_since_progress.invalidate();
        log(LogLevel::info, QStringLiteral("Waiting for the next session..."));
        // A session the console ended itself is followed by the next without a pause. A stop
        // during the pause ends the run with 0.
        if (failed && !pause(NEXT_SESSION_PAUSE_MS))
            return 0;
    }
}

int CliSession::run_http(const FileList& files, quint16 port)
{
    auto worker = HTTPHandler::create(files, port);
    connect(worker.get(), &HTTPHandler::log_message, this, &CliSession::log);
    connect(worker.get(), &HTTPHandler::server_started, this, &CliSession::on_http_server_started);
    connect(worker.get(), &HTTPHandler::progress_updated, this, &CliSession::on_progress_updated);
    connect(worker.get(), &HTTPHandler::transfer_complete, this, &CliSession::on_transfer_complete);
    m_worker = worker;
    // Makes on_worker_finished() judge the end by the HTTP rules, so it has to be set before the
    // worker starts.
    m_http = true;
    m_stopped_line = QStringLiteral("HTTP Server stopped");
    return run_worker(
        QStringLiteral("Starting HTTP server with %1 on port %2").arg(count_text(files.size())).arg(port));
}

// Blocks in a local event loop until on_worker_finished() or request_stop() quits it through
// m_loop; both set m_exit_status first.
int CliSession::run_worker(const QString& start_line)
{
    // Connected before the start, so a worker that ends at once is not missed: its signal waits in
    // this thread's queue until the loop below runs.
    connect(m_worker.get(), &QThread::finished, this, &CliSession::on_worker_finished);
    log(LogLevel::info, start_line);
    m_start_time = m_io.now();
    m_worker->start();

    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    // The loop is a local about to go out of scope, and request_stop() would otherwise call quit()
    // on a dead object.
    m_loop = nullptr;
    return m_exit_status;
}

bool CliSession::downloads_remaining() const
{
    // The cast gives null for a USB worker and for no worker at all, and the answer is then false.
    const auto* http = dynamic_cast<const HTTPHandler*>(m_worker.get());
    return http && http->active_requests() > 0;
}

void CliSession::on_http_server_started(const QString& address, int port)
{
    m_http_started = true;
    for (const QString& line : server_started_lines(address, port))
        log(LogLevel::info, line);
}

void CliSession::request_stop()
{
    // A second request, such as Ctrl+C pressed twice, does nothing, so the summary is printed
    // once.
    if (m_stopping)
        return;
    if (!m_worker) {
        // Between two sessions of --keep-serving: nothing runs.
        if (!m_loop)
            return;
        m_stopping = true;
        log(LogLevel::info, m_stopped_line);
        m_exit_status = 0;
        m_loop->quit();
        return;
    }
    // Set before stop(), because the events sent below can include the worker's last signals:
    // log() then drops the connect failure, and on_worker_finished() returns without a summary of
    // its own.
    m_stopping = true;
    m_worker->stop();
    // Lines the worker raised before it ended are still queued; print them first.
    QCoreApplication::sendPostedEvents(this);
    log(LogLevel::info, m_stopped_line);
    print_summary(QStringLiteral("Session stopped."));
    m_exit_status = 0;
    if (m_loop)
        m_loop->quit();
}

void CliSession::log(const QString& level, const QString& message)
{
    // The worker ends a connect loop that a stop cut short with its failure
    // line; at a terminal that stop is Ctrl+C, not a failure to report.
    if (m_stopping && !m_console_connected && level == LogLevel::error
        && message == QLatin1String("Failed to connect to Switch"))
        return;
    // Log lines and the progress line can share a terminal row, so the row is wiped first or the
    // two would run together.
    clear_progress_line();
    const QString line
        = QStringLiteral("%1 %2 %3\n").arg(m_io.now().toString(QStringLiteral("HH:mm:ss")), level, message);
    m_io.out->write(line.toUtf8());
}

void CliSession::on_progress_updated(const ProgressReport& report)
{
    const qint64 interval = m_io.err_is_terminal ? TERMINAL_REDRAW_MS : PLAIN_PROGRESS_MS;
    // Reports that come too soon are dropped, not kept: on a terminal, one 60 ms after the last
    // drawn is skipped, and a later one shows the newer figures.
    if (m_since_progress.isValid() && m_since_progress.elapsed() < interval)
        return;
    m_since_progress.start();

    // Skipped files are added to the completed ones, as the session is past both.
    const OverallFigures overall = overall_figures(report, m_completed_files + m_skipped_files);
    QString text = QStringLiteral("%1 %2% | %3 / %4")
                       .arg(report.file_name)
                       .arg(truncated_percent(report.current_file_bytes, report.current_file_size))
                       .arg(overall.file_index)
                       .arg(count_text(overall.requested));
    if (overall.percent)
        text += QStringLiteral(" %1%").arg(*overall.percent);
    text += QStringLiteral(" | %1 MB/s").arg(report.speed_mb_s, 0, 'f', 1);
    if (overall.eta_seconds)
        text += QStringLiteral(" | ETA %1").arg(format_time(*overall.eta_seconds));
    else if (overall.all_done)
        text += QStringLiteral(" | ETA Done");

    if (m_io.err_is_terminal) {
        // The escape returns to the first column and erases the row. The width is asked for at
        // each redraw, so a resized terminal is followed. The text has to begin with the file
        // name, since fit_progress_line() finds the figures by its length.
        write_err(QStringLiteral("\r\033[2K") + fit_progress_line(text, report.file_name, m_io.terminal_columns()));
        m_progress_line_shown = true;
    } else {
        write_err(QStringLiteral("progress: ") + text + QLatin1Char('\n'));
    }
}

void CliSession::on_transfer_complete(const QString& name)
{
    // A name counts once, however often its completion is reported.
    if (m_completed.contains(name))
        return;
    m_completed.insert(name);
    ++m_completed_files;
}

void CliSession::on_file_skipped(const QString& name, qint64)
{
    ++m_skipped_files;
    log(LogLevel::warning, QStringLiteral("Skipped: %1").arg(name));
}

void CliSession::on_transfer_reset()
{
    log(LogLevel::info, QStringLiteral("Switch reset sequence."));
    // The names go along with the count: if they stayed, a file sent again after the reset would
    // be ignored by on_transfer_complete() and the count would fall short.
    m_completed.clear();
    m_completed_files = 0;
    m_skipped_files = 0;
}

void CliSession::on_all_transfers_complete()
{
    // For USB this alone makes on_worker_finished() report success, and it spares run_usb() the
    // pause before the next session.
    m_console_exited = true;
    log(LogLevel::success, QStringLiteral("All transfers complete!"));
}

void CliSession::on_worker_finished()
{
    // request_stop() prints the closing lines and sets the status itself.
    if (m_stopping)
        return;
    // Anything the worker raised just before it ended comes first.
    QCoreApplication::sendPostedEvents(this);
    // The slots just run may have set m_http_started, m_console_exited or m_console_connected, so
    // the flags are read only from here on.
    if (m_http) {
        // The listener ends only on a stop, so this is a failure, which the
        // handler has logged; a session that never served has no summary.
        if (m_http_started)
            print_summary(QStringLiteral("Session failed."));
        m_exit_status = 1;
    } else if (m_console_exited) {
        print_summary(QStringLiteral("Session Complete!"));
        m_exit_status = 0;
    } else {
        // The advice is about getting a connection, so it is left out once a console has answered.
        if (!m_console_connected)
            log(LogLevel::info,
                QStringLiteral("No console answered. Start DBI on the Switch and choose its USB install mode, use a "
                               "data cable plugged straight into this computer, and on Linux install the udev rule "
                               "70-corvane-switch.rules (see the README)."));
        print_summary(QStringLiteral("Session failed."));
        m_exit_status = 1;
    }
    if (m_loop)
        m_loop->quit();
}

bool CliSession::pause(int ms)
{
    QEventLoop loop;
    // Lets request_stop() cut the pause short.
    m_loop = &loop;
    // Tied to the loop object, so after an early quit the timer goes with the loop and cannot fire
    // into a later one.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    m_loop = nullptr;
    return !m_stopping;
}

void CliSession::print_summary(const QString& heading)
{
    clear_progress_line();
    const qint64 seconds = m_start_time.isValid() ? m_start_time.secsTo(m_io.now()) : 0;
    const QString text = session_summary_text(heading, m_completed_files, m_skipped_files, seconds);
    m_io.out->write((text + QLatin1Char('\n')).toUtf8());
}

void CliSession::clear_progress_line()
{
    // Set only when drawing on a terminal, so no escape codes reach a log file.
    if (!m_progress_line_shown)
        return;
    write_err(QStringLiteral("\r\033[2K"));
    m_progress_line_shown = false;
}

void CliSession::write_err(const QString& text)
{
    m_io.err->write(text.toUtf8());
}
