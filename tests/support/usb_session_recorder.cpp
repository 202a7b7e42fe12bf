// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/usb_session_recorder.h"

#include "transfer/usb/usb_handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <mutex>

// Turns the handler's signals into text lines in emission order, keeping statuses and progress
// reports as values too, and sets up a session that runs a handler against the emulated console.
// The handler works on its own thread, so its signals are queued for the recorder's thread and
// reach the lists only when that thread processes them, which flush() does without an event loop.
// Waiting, stopping and finishing therefore all flush before a test looks at the results.
UsbSessionRecorder::UsbSessionRecorder(USBHandler& handler, QObject* parent) : QObject(parent)
{
    connect(&handler, &USBHandler::connection_changed, this, [this](ConnectionStatus status) {
        statuses.push_back(status);
        events.append(QStringLiteral("connection %1").arg(int(status)));
    });
    connect(&handler, &USBHandler::log_message, this, [this](const QString& level, const QString& message) {
        events.append(QStringLiteral("log %1 %2").arg(level, message));
    });
    connect(&handler, &USBHandler::progress_updated, this, [this](const ProgressReport& report) {
        reports.push_back(report);
        events.append(QStringLiteral("progress %1").arg(report.file_name));
    });
    connect(&handler, &USBHandler::file_progress, this, [this](const QString& name, int percent) {
        events.append(QStringLiteral("file_progress %1 %2").arg(name).arg(percent));
    });
    connect(&handler, &USBHandler::transfer_complete, this,
            [this](const QString& name) { events.append(QStringLiteral("complete %1").arg(name)); });
    connect(&handler, &USBHandler::file_skipped, this, [this](const QString& name, qint64 size) {
        events.append(QStringLiteral("skipped %1 %2").arg(name).arg(size));
    });
    connect(&handler, &USBHandler::transfer_reset, this, [this] { events.append(QStringLiteral("reset")); });
    connect(&handler, &USBHandler::all_transfers_complete, this,
            [this] { events.append(QStringLiteral("all_complete")); });
}

void UsbSessionRecorder::flush()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Matches a whole line, including one recorded before the call. The check comes before the
// deadline test, so a timeout of 0 still looks once.
bool UsbSessionRecorder::wait_for(const QString& line, int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        flush();
        if (events.contains(line))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

// The trailing space in the prefix matters only at the start of a line: "progress a.nsp" is
// dropped, "file_progress a.nsp 40" stays.
QStringList UsbSessionRecorder::events_without_progress() const
{
    QStringList out;
    for (const QString& event : events)
        if (!event.startsWith(QLatin1String("progress ")))
            out.append(event);
    return out;
}

namespace {
std::mutex sleeps_mutex;
}

UsbTestSession::UsbTestSession(const FileList& files, bool plugged, bool real_sleep, int default_timeout_ms,
                               std::shared_ptr<FileSource> file_source)
{
    if (plugged)
        console.plug();
    USBHandler::Timing timing;
    if (!real_sleep) {
        // Runs on the thread that asks for the sleep. A request for 1000 ms is recorded as 1000
        // but pauses only 20 ms, outside the lock, so retry loops stay quick without spinning.
        timing.sleep = [sleeps = sleeps](int ms) {
            {
                const std::lock_guard lock(sleeps_mutex);
                sleeps->push_back(ms);
            }
            QThread::msleep(20);
        };
    }
    // Time moves by one per reading, whatever the real clock does: a counter at 4 yields 5.0.
    timing.now = [reads = clock_reads] { return double(++*reads); };
    timing.default_timeout_ms = default_timeout_ms;
    handler = std::make_unique<USBHandler>(files, console.backend(), timing, std::move(file_source));
    // Connected before start(), so no early signal is lost.
    recorder = std::make_unique<UsbSessionRecorder>(*handler);
    handler->start();
}

UsbTestSession::~UsbTestSession()
{
    handler->stop();
}

qint64 UsbTestSession::stop_ms()
{
    QElapsedTimer timer;
    timer.start();
    handler->stop();
    // Read before the flush, so delivering queued signals does not count as stopping time.
    const qint64 elapsed = timer.elapsed();
    recorder->flush();
    return elapsed;
}

bool UsbTestSession::finish(int timeout_ms)
{
    // A timeout returns false and leaves the handler running; what it emitted so far is still
    // delivered.
    const bool ended = handler->wait(QDeadlineTimer(timeout_ms));
    recorder->flush();
    return ended;
}
