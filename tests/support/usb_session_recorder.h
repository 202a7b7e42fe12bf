// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fake_console.h"
#include "support/temp_files.h"
#include "transfer/file_list.h"
#include "transfer/transfer_types.h"
#include "transfer/usb/usb_handler.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

// Records every signal of a USBHandler, in the order raised, on the thread
// the recorder lives in (queued from the worker). One line per signal:
// "connection 1", "log info Starting USB handler...", "progress a.nsp",
// "file_progress a.nsp 50", "complete a.nsp", "reset", "all_complete".
class UsbSessionRecorder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsbSessionRecorder)

public:
    explicit UsbSessionRecorder(USBHandler& handler, QObject* parent = nullptr);

    // Delivers what the worker has raised so far.
    void flush();
    // Delivers queued signals until `line` has been recorded.
    bool wait_for(const QString& line, int timeout_ms = 5000);

    QStringList events;
    std::vector<ProgressReport> reports;
    std::vector<ConnectionStatus> statuses;

    // The events without progress lines, which are checked through `reports`.
    QStringList events_without_progress() const;
    int count(const QString& line) const { return int(events.count(line)); }
};

// A worker serving `files` to a fake console, with a recorder on the test's
// thread. The connect waits sleep briefly instead of a second each and are
// recorded; the clock advances one second per reading.
struct UsbTestSession
{
    // `file_source` (default: the file system) is where the worker reads the files.
    explicit UsbTestSession(const FileList& files, bool plugged = true, bool real_sleep = false,
                            int default_timeout_ms = USBHandler::DEFAULT_TIMEOUT_MS,
                            std::shared_ptr<FileSource> file_source = nullptr);
    ~UsbTestSession();
    UsbTestSession(const UsbTestSession&) = delete;
    UsbTestSession& operator=(const UsbTestSession&) = delete;

    // Stops the worker and delivers its last signals; returns how long stop() took.
    qint64 stop_ms();
    // Waits for the worker to end on its own and delivers its last signals.
    bool finish(int timeout_ms = 5000);

    FakeConsole console;
    std::unique_ptr<USBHandler> handler;
    std::unique_ptr<UsbSessionRecorder> recorder;
    std::shared_ptr<std::vector<int>> sleeps = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::atomic<int>> clock_reads = std::make_shared<std::atomic<int>>(0);
};
