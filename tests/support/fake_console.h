// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/usb/usb_device.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

// An in-process console on the far side of the device interface. The worker
// gets `backend()`; the test plays DBI's side through the blocking calls
// below, from its own thread. Every byte the host moved to the console is
// recorded so tests can compare it with the files on disk.
//
// IN (console → host): each send() is one transfer; a host read takes up to
// its buffer's size from the oldest one, the rest stays for the next read.
// OUT (host → console): a byte stream; how a host write completes depends on
// the write mode.
class FakeConsole final
{
public:
    enum class WriteMode {
        buffered, // a write completes at once; the console receives later
        blocking, // a write completes when the console has received all of it,
                  // or times out having moved what the console took
        discard, // a write completes at once and is only counted
    };

    FakeConsole();
    ~FakeConsole();
    FakeConsole(const FakeConsole&) = delete;
    FakeConsole& operator=(const FakeConsole&) = delete;

    std::shared_ptr<UsbBackend> backend();

    // --- the cable ---
    void plug();
    // Pending and later transfers of every opened device fail with
    // `no_device`; the next open finds nothing until plug().
    void unplug();
    // Found, but reset or configuration fails.
    void set_open_fails(bool fails);
    // Found, but opening fails this way (`opened` lets it open again).
    void set_open_failure(UsbBackend::OpenStatus status, const QString& message);
    void set_write_mode(WriteMode mode);
    // A cable of a chosen speed: every host write first takes this long per
    // MiB, one after another. A write whose time limit runs out first moves
    // the share of its bytes that the time allowed and times out.
    void set_write_delay_per_mib(std::chrono::microseconds per_mib);
    int open_attempts() const;
    int opened_count() const;
    // Waits until the host has opened the console `count` times in all.
    bool wait_for_opened(int count, int timeout_ms = 5000);
    // Waits until the host sits in a read with nothing left to take.
    bool wait_for_host_read(int timeout_ms = 5000);
    // Waits until the host sits in a write the console has not taken.
    bool wait_for_host_write(int timeout_ms = 5000);

    // --- DBI's side ---
    void send(const QByteArray& bytes);
    // Up to `max_len` bytes the host wrote; empty when none came in time.
    QByteArray receive(qsizetype max_len, int timeout_ms = 5000);
    // `len` bytes, or fewer when nothing new came for `idle_timeout_ms`.
    QByteArray receive_exactly(qsizetype len, int idle_timeout_ms = 5000);

    // DBI's exchanges. Each returns what the host wrote, in order.
    void send_command(std::uint32_t command_id, std::uint32_t data_size, std::uint32_t command_type = 0);
    struct ListReply
    {
        QByteArray header;
        QByteArray payload;
    };
    ListReply list();
    struct RangeReply
    {
        QByteArray ack;
        QByteArray response;
        QByteArray data;
    };
    // `expect_data` < 0 waits for the whole range; fewer is collected with a
    // short idle time out (for files that end early or unknown names).
    RangeReply file_range(const QString& name, std::uint64_t offset, std::uint32_t size, qint64 expect_data = -1);
    QByteArray exit();

    // --- what the host did ---
    QByteArray host_bytes() const;
    std::vector<std::size_t> host_write_sizes() const;
    std::uint64_t discarded_bytes() const;
    // The largest buffer the host offered for one read.
    std::size_t largest_read_request() const;
    // Bytes the host wrote that the console has not received yet.
    qsizetype pending_out() const;

private:
    class Backend;
    class Device;
    friend class Backend;
    friend class Device;

    UsbBackend::OpenResult open(const std::function<void()>& sleep_after_reset);
    UsbTransferResult host_read(std::uint64_t generation, std::byte* buffer, std::size_t max_len, int timeout_ms);
    UsbTransferResult host_write(std::uint64_t generation, const std::byte* data, std::size_t len, int timeout_ms);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_plugged = false;
    UsbBackend::OpenStatus m_open_failure = UsbBackend::OpenStatus::opened;
    QString m_open_failure_message;
    WriteMode m_mode = WriteMode::buffered;
    std::chrono::microseconds m_write_per_mib{0};
    std::chrono::steady_clock::time_point m_cable_free_at{};
    std::uint64_t m_generation = 0;
    int m_open_attempts = 0;
    int m_opened = 0;
    int m_host_reading = 0;
    int m_host_writing = 0;

    std::deque<QByteArray> m_in;
    QByteArray m_out; // written, not yet received
    std::uint64_t m_out_written = 0; // stream position of m_out's end
    std::uint64_t m_out_received = 0; // stream position of m_out's start
    QByteArray m_log;
    std::vector<std::size_t> m_write_sizes;
    std::uint64_t m_discarded = 0;
    std::size_t m_largest_read = 0;

    std::shared_ptr<UsbBackend> m_backend;
};
