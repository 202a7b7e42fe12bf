// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/file_source.h"
#include "transfer/progress_tracker.h"
#include "transfer/read_ahead.h"
#include "transfer/session_worker.h"
#include "transfer/transfer_types.h"
#include "transfer/usb/usb_device.h"

#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// How a USBHandler waits between connect attempts, reads the wall clock and
// limits its short exchanges.
// Tests replace them so that thirty one-second misses take no time.
struct UsbHandlerTiming
{
    // Sleep `ms` milliseconds; the default wakes at once on stop().
    std::function<void(int ms)> sleep;
    // Wall-clock seconds, the time base of the reported speed.
    std::function<double()> now;
    // The time limit of the header writes, the LIST payload write and the
    // FILE_RANGE body read; a console that misses it loses that exchange
    // only.
    static constexpr int DEFAULT_TIMEOUT_MS = 5000;
    int default_timeout_ms = DEFAULT_TIMEOUT_MS;
    // How many one-second looks find no console before the session gives up;
    // 0 waits until stopped (a server left running for whenever a console is
    // plugged in).
    static constexpr int DEFAULT_CONNECT_MISSES = 30;
    int connect_misses = DEFAULT_CONNECT_MISSES;
};

// Serves one USB session on its own thread: finds the console, answers DBI's
// commands from its snapshot of the queue, streams the requested ranges from
// disk and reconnects after a lost link. Reaches the GUI through signals only.
//
// A range's file is read a few pieces ahead of the writes, and on into the
// continuation a console asks for next (ReadAhead), so the disk reads while
// the cable sends; the writes themselves are as they would be
// read-then-write: in order, each of at most 1 MiB, each followed by its
// progress report.
class USBHandler final : public SessionWorker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(USBHandler)

public:
    using Timing = UsbHandlerTiming;
    static constexpr int DEFAULT_TIMEOUT_MS = UsbHandlerTiming::DEFAULT_TIMEOUT_MS;

    // Waits "without time limit" are made of transfers this long, so a stop
    // is seen within one slice and no byte already moved is lost.
    static constexpr int WAIT_SLICE_MS = 200;
    static constexpr int CONNECT_MISSES = UsbHandlerTiming::DEFAULT_CONNECT_MISSES;
    static constexpr int CONNECT_RETRY_MS = 1000;
    // Pieces of 1 MiB in memory for a range: one going out, the rest read ahead.
    static constexpr int READ_AHEAD_PIECES = 4;

    // `backend` defaults to libusb, `files` to the file system.
    explicit USBHandler(FileList file_list, std::shared_ptr<UsbBackend> backend = nullptr, Timing timing = {},
                        std::shared_ptr<FileSource> files = nullptr, QObject* parent = nullptr);
    ~USBHandler() override;

    // Clears `is_running` and returns once the thread has ended, whatever it
    // was waiting on.
    void stop() override;

signals:
    void connection_changed(ConnectionStatus status);
    void log_message(const QString& level, const QString& message);
    void progress_updated(const ProgressReport& report);
    void file_progress(const QString& name, int percent);
    void transfer_complete(const QString& name);
    void file_skipped(const QString& name, qint64 size);
    void transfer_reset();
    void all_transfers_complete();

protected:
    void run() override;

private:
    bool connect_to_switch();
    void poll_commands();
    void process_exit_command();
    void process_list_command();
    void process_file_range_command(std::uint32_t data_size);

    // Bulk transfers in slices of WAIT_SLICE_MS; `timeout_ms` < 0 waits as long
    // as the worker runs. They throw the worker's internal failures.
    std::size_t read_some(std::byte* buffer, std::size_t max_len, int timeout_ms);
    void write_all(const std::byte* data, std::size_t len, int timeout_ms);
    void write_header(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size);
    void read_acknowledgement();
    // Starts reading a range ahead; data ranges also read on past their end.
    void begin_reading(const QString& path, std::uint64_t offset, std::uint32_t size, bool is_data);
    // Sends the range begun by begin_reading; returns how many bytes went out.
    std::uint64_t stream_range(const QString& name, bool is_data);
    ReadAhead::Next next_piece();

    void sleep_ms(int ms);
    double now() const;

    FileList file_list;
    std::shared_ptr<UsbBackend> m_backend;
    Timing m_timing;
    // The device owns the endpoints it picked (IN for reads, OUT for writes).
    std::unique_ptr<UsbDevice> dev;
    std::optional<double> transfer_start_time;
    ProgressTracker progress_tracker;
    std::optional<QString> current_transfer_file;
    qint64 current_file_bytes_sent = 0;
    qint64 current_file_size = 0;

    std::array<std::byte, 16> m_small_buffer{};
    std::vector<std::byte> m_body_buffer;
    std::shared_ptr<FileSource> m_files;
    // Created on the worker's thread with the first range, dropped when it ends.
    std::unique_ptr<ReadAhead> m_read_ahead;

    std::atomic_bool m_stop_requested{false};
    std::mutex m_sleep_mutex;
    std::condition_variable m_sleep_wake;
};
