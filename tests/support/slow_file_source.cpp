// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/slow_file_source.h"

#include <thread>

using namespace std::chrono;

// Wraps another file source so that opens and reads can be slowed, stalled or made to fail on
// demand. open() hands out a Reader that sends its reads back to the shared source, where one
// mutex guards the counters, the stall flags and the storage clock; seek and stamp go straight to
// the inner reader. One condition variable announces stalls, releases and finished reads. Arming a
// stall clears the released flag, so release_stall() has to come after it.
class SlowFileSource::Reader final : public FileReader
{
public:
    Reader(std::shared_ptr<SlowFileSource> owner, std::unique_ptr<FileReader> inner)
        : m_owner(std::move(owner)), m_inner(std::move(inner))
    { }
    Result<std::size_t> read(std::byte* buffer, std::size_t len) override
    {
        return m_owner->read(*m_inner, buffer, len);
    }
    bool seek(std::uint64_t offset) override { return m_inner->seek(offset); }
    std::optional<FileStamp> stamp() const override { return m_inner->stamp(); }

private:
    // A worker may leave a stalled read to finish after the test let go of
    // the source.
    std::shared_ptr<SlowFileSource> m_owner;
    std::unique_ptr<FileReader> m_inner;
};

SlowFileSource::SlowFileSource(microseconds per_mib, std::shared_ptr<FileSource> inner)
    : m_inner(std::move(inner)), m_per_mib(per_mib)
{ }

SlowFileSource::~SlowFileSource() = default;

Result<std::unique_ptr<FileReader>> SlowFileSource::open(const QString& path, std::uint64_t offset)
{
    {
        std::unique_lock lock(m_mutex);
        if (m_stall_open) {
            // Clearing the flag before waiting makes the stall apply to one open. The open counts
            // as in progress meanwhile, so wait_until_quiet() waits for it too, but it is not
            // added to the completed reads.
            m_stall_open = false;
            ++m_reads_in_progress;
            m_stalled = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released; });
            m_stalled = false;
            --m_reads_in_progress;
            m_changed.notify_all();
        }
    }
    Result<std::unique_ptr<FileReader>> opened = m_inner->open(path, offset);
    if (!opened)
        return opened;
    // shared_from_this() throws when no shared_ptr owns the source.
    return std::unique_ptr<FileReader>(std::make_unique<Reader>(shared_from_this(), std::move(*opened)));
}

std::optional<FileStamp> SlowFileSource::stamp(const QString& path)
{
    return m_inner->stamp(path);
}

void SlowFileSource::set_delay_per_mib(microseconds per_mib)
{
    const std::lock_guard lock(m_mutex);
    m_per_mib = per_mib;
}

void SlowFileSource::stall_read(int reads, milliseconds stall)
{
    // The count runs from construction, not from this call: 2 stalls the third read ever begun.
    const std::lock_guard lock(m_mutex);
    m_stall_at = reads;
    m_stall = stall;
    m_released = false;
}

void SlowFileSource::stall_open()
{
    const std::lock_guard lock(m_mutex);
    m_stall_open = true;
    m_released = false;
}

void SlowFileSource::release_stall()
{
    const std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

void SlowFileSource::fail_read(int reads, const QString& message)
{
    const std::lock_guard lock(m_mutex);
    m_fail_at = reads;
    m_fail_message = message;
}

int SlowFileSource::reads_completed() const
{
    const std::lock_guard lock(m_mutex);
    return m_reads_completed;
}

bool SlowFileSource::read_in_progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_reads_in_progress > 0;
}

bool SlowFileSource::wait_for_stalled_read(int timeout_ms) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return m_stalled; });
}

bool SlowFileSource::wait_until_quiet(int timeout_ms) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return m_reads_in_progress == 0; });
}

Result<std::size_t> SlowFileSource::read(FileReader& inner, std::byte* buffer, std::size_t len)
{
    std::unique_lock lock(m_mutex);
    // Reads under way count as well, so with 3 completed and 1 still running a new read gets index
    // 4.
    const int index = m_reads_completed + m_reads_in_progress;
    ++m_reads_in_progress;
    if (index == m_stall_at) {
        m_stalled = true;
        m_changed.notify_all();
        if (m_stall == milliseconds::max())
            m_changed.wait(lock, [&] { return m_released; });
        else
            m_changed.wait_for(lock, m_stall, [&] { return m_released; });
        m_stalled = false;
    }
    // The storage reads one request after another at its own speed; sleeping
    // until a deadline keeps oversleeping from adding up.
    const auto cost = duration_cast<steady_clock::duration>(m_per_mib * double(len) / 1048576.0);
    const auto now = steady_clock::now();
    // At 500 µs per MiB, two 1 MiB reads begun together end after 500 and 1000 µs. Taking the
    // later of the two times keeps an idle spell from being saved up as credit.
    m_free_at = std::max(m_free_at, now) + cost;
    const auto until = m_free_at;
    const bool fails = index == m_fail_at;
    const QString message = m_fail_message;
    // The slot is reserved by now, so others can queue behind it or query the counters during the
    // sleep.
    lock.unlock();
    std::this_thread::sleep_until(until);
    Result<std::size_t> got = fails ? Result<std::size_t>::failure(message) : inner.read(buffer, len);
    lock.lock();
    --m_reads_in_progress;
    ++m_reads_completed;
    m_changed.notify_all();
    return got;
}
