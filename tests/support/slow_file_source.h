// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_source.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// Storage for a serving worker with a chosen speed: real files, read through
// the file system's source, but every read first waits a chosen time per
// MiB it asks for, on a clock of its own, so one slow read after another
// runs at exactly that speed. A read can be made to stall until released, or
// to fail. Shared by the tests and the benchmarks. Create it with
// std::make_shared: its readers hold on to it.
class SlowFileSource final : public FileSource, public std::enable_shared_from_this<SlowFileSource>
{
public:
    explicit SlowFileSource(std::chrono::microseconds per_mib = {},
                            std::shared_ptr<FileSource> inner = make_disk_file_source());
    ~SlowFileSource() override;

    Result<std::unique_ptr<FileReader>> open(const QString& path, std::uint64_t offset) override;
    std::optional<FileStamp> stamp(const QString& path) override;

    void set_delay_per_mib(std::chrono::microseconds per_mib);
    // The read that begins once `reads` reads have completed waits until
    // release_stall() (or `stall` has passed, when given).
    void stall_read(int reads, std::chrono::milliseconds stall = std::chrono::milliseconds::max());
    // The next open waits until release_stall().
    void stall_open();
    void release_stall();
    // The read that begins once `reads` reads have completed fails with `message`.
    void fail_read(int reads, const QString& message);

    int reads_completed() const;
    bool read_in_progress() const;
    // Waits until a read or an open is stalled (true) or `timeout_ms` has passed.
    bool wait_for_stalled_read(int timeout_ms = 5000) const;
    // Waits until no read is in progress.
    bool wait_until_quiet(int timeout_ms = 5000) const;

private:
    class Reader;
    Result<std::size_t> read(FileReader& inner, std::byte* buffer, std::size_t len);

    std::shared_ptr<FileSource> m_inner;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::chrono::microseconds m_per_mib;
    std::chrono::steady_clock::time_point m_free_at{}; // when the storage is done with earlier reads
    int m_reads_completed = 0;
    int m_reads_in_progress = 0;
    int m_stall_at = -1;
    bool m_stall_open = false;
    std::chrono::milliseconds m_stall{};
    bool m_stalled = false;
    bool m_released = false;
    int m_fail_at = -1;
    QString m_fail_message;
};
