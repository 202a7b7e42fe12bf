// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_console.h"

#include "transfer/usb/dbi_protocol.h"

#include <QtEndian>

#include <chrono>
#include <cstring>

using namespace std::chrono;

// Plays a USB console in memory, so that host code can run against a scripted peer. The host side
// comes through Backend and Device into open(), host_read() and host_write(); the test side calls
// send(), receive() and the helpers built on them. The two sides meet in m_in and m_out, guarded
// by m_mutex, and wake each other through m_changed. A Device carries the generation it was opened
// in; unplug() raises the number, so old devices fail for good, even after plug(). Backend and
// Device hold plain references, so the FakeConsole must outlive both.
class FakeConsole::Device final : public UsbDevice
{
public:
    Device(FakeConsole& console, std::uint64_t generation) : m_console(console), m_generation(generation) { }
    UsbTransferResult read(std::byte* buffer, std::size_t max_len, int timeout_ms) override
    {
        return m_console.host_read(m_generation, buffer, max_len, timeout_ms);
    }
    UsbTransferResult write(const std::byte* data, std::size_t len, int timeout_ms) override
    {
        return m_console.host_write(m_generation, data, len, timeout_ms);
    }

private:
    FakeConsole& m_console;
    std::uint64_t m_generation;
};

class FakeConsole::Backend final : public UsbBackend
{
public:
    explicit Backend(FakeConsole& console) : m_console(console) { }
    OpenResult open_console(const std::function<void()>& sleep_after_reset) override
    {
        return m_console.open(sleep_after_reset);
    }

private:
    FakeConsole& m_console;
};

FakeConsole::FakeConsole() : m_backend(std::make_shared<Backend>(*this)) { }

FakeConsole::~FakeConsole() = default;

std::shared_ptr<UsbBackend> FakeConsole::backend()
{
    return m_backend;
}

void FakeConsole::plug()
{
    const std::lock_guard lock(m_mutex);
    m_plugged = true;
    m_changed.notify_all();
}

void FakeConsole::unplug()
{
    const std::lock_guard lock(m_mutex);
    m_plugged = false;
    ++m_generation;
    m_in.clear();
    m_out.clear();
    // Keeps the rule that m_out_written minus m_out_received is the size of m_out, which has just
    // been emptied.
    m_out_received = m_out_written;
    m_changed.notify_all();
}

// Turning it off stores the status opened, which open() takes as no failure; the message is then
// unused.
void FakeConsole::set_open_fails(bool fails)
{
    set_open_failure(fails ? UsbBackend::OpenStatus::failed : UsbBackend::OpenStatus::opened,
                     QStringLiteral("cannot configure the console"));
}

void FakeConsole::set_open_failure(UsbBackend::OpenStatus status, const QString& message)
{
    const std::lock_guard lock(m_mutex);
    m_open_failure = status;
    m_open_failure_message = message;
}

void FakeConsole::set_write_mode(WriteMode mode)
{
    const std::lock_guard lock(m_mutex);
    m_mode = mode;
}

void FakeConsole::set_write_delay_per_mib(microseconds per_mib)
{
    const std::lock_guard lock(m_mutex);
    m_write_per_mib = per_mib;
}

int FakeConsole::open_attempts() const
{
    const std::lock_guard lock(m_mutex);
    return m_open_attempts;
}

int FakeConsole::opened_count() const
{
    const std::lock_guard lock(m_mutex);
    return m_opened;
}

// The count is cumulative and unplug() does not reset it, so a test waiting for a reconnect asks
// for one more than before.
bool FakeConsole::wait_for_opened(int count, int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return m_opened >= count; });
}

bool FakeConsole::wait_for_host_read(int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    // The empty m_in matters: after send() a reader is still counted until it wakes, though it is
    // about to be served.
    return m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return m_host_reading > 0 && m_in.empty(); });
}

// m_host_writing is raised in blocking mode alone, so in the other modes this runs to its time
// limit and returns false.
bool FakeConsole::wait_for_host_write(int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return m_host_writing > 0; });
}

// The lock is let go during sleep_after_reset, so the test can act meanwhile. An unplug in that
// gap shows as a changed generation and fails the attempt, even if the console is plugged in
// again.
UsbBackend::OpenResult FakeConsole::open(const std::function<void()>& sleep_after_reset)
{
    UsbBackend::OpenResult result;
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(m_mutex);
        ++m_open_attempts;
        if (!m_plugged) {
            result.status = UsbBackend::OpenStatus::not_found;
            return result;
        }
        generation = m_generation;
    }
    // The port reset and the wait after it, as the real console needs.
    if (sleep_after_reset)
        sleep_after_reset();
    const std::lock_guard lock(m_mutex);
    if (m_open_failure != UsbBackend::OpenStatus::opened) {
        result.status = m_open_failure;
        result.message = m_open_failure_message;
        return result;
    }
    if (generation != m_generation) {
        result.status = UsbBackend::OpenStatus::failed;
        result.message = QStringLiteral("cannot configure the console");
        return result;
    }
    ++m_opened;
    m_changed.notify_all();
    result.status = UsbBackend::OpenStatus::opened;
    result.device = std::make_unique<Device>(*this, generation);
    return result;
}

UsbTransferResult FakeConsole::host_read(std::uint64_t generation, std::byte* buffer, std::size_t max_len,
                                         int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    UsbTransferResult result;
    m_largest_read = std::max(m_largest_read, max_len);
    ++m_host_reading;
    m_changed.notify_all();
    // An unplug ends the wait too and also makes ready true, which is why the generation is
    // checked first.
    const bool ready = m_changed.wait_for(lock, milliseconds(timeout_ms),
                                          [&] { return generation != m_generation || !m_in.empty(); });
    --m_host_reading;
    if (generation != m_generation) {
        result.error = UsbError::no_device;
        result.message = QStringLiteral("console unplugged");
        return result;
    }
    if (!ready) {
        result.error = UsbError::timeout;
        result.message = QStringLiteral("read timed out");
        return result;
    }
    QByteArray& front = m_in.front();
    // One read takes from a single send() and does not join two. Of 32 queued bytes a read of 16
    // takes the first half, and the rest stays at the front for the next read.
    const std::size_t n = std::min(max_len, std::size_t(front.size()));
    std::memcpy(buffer, front.constData(), n);
    if (n < std::size_t(front.size()))
        front.remove(0, qsizetype(n));
    else
        m_in.pop_front();
    result.transferred = n;
    m_changed.notify_all();
    return result;
}

UsbTransferResult FakeConsole::host_write(std::uint64_t generation, const std::byte* data, std::size_t len,
                                          int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    UsbTransferResult result;
    if (generation != m_generation) {
        result.error = UsbError::no_device;
        result.message = QStringLiteral("console unplugged");
        return result;
    }
    bool cut_short = false;
    if (m_write_per_mib.count() > 0 && len > 0) {
        // The cable moves one write after another at its speed; a write
        // whose time limit ends first moves only what fitted in it.
        const auto cost = duration_cast<steady_clock::duration>(m_write_per_mib * double(len) / 1048576.0);
        const auto now = steady_clock::now();
        const auto start = std::max(now, m_cable_free_at);
        const auto limit = now + milliseconds(timeout_ms);
        const auto end = std::min(start + cost, limit);
        // At 10000 microseconds per MiB, 4 MiB cost 40 ms. With a free cable and a limit of 30 ms,
        // the write ends after 30 ms and len shrinks to 3 MiB.
        if (start + cost > limit) {
            cut_short = true;
            len = end > start ? std::size_t(double(len) * double((end - start).count()) / double(cost.count())) : 0;
        }
        m_cable_free_at = end;
        // Waiting lets the mutex go, so the generation has to be looked at again before any bytes
        // are stored. Other notifications do not end the wait.
        m_changed.wait_until(lock, end, [&] { return generation != m_generation; });
        if (generation != m_generation) {
            result.error = UsbError::no_device;
            result.message = QStringLiteral("console unplugged");
            return result;
        }
    }
    if (cut_short) {
        // Only the share that fitted: taken, then reported as a time-out.
        if (m_mode == WriteMode::discard) {
            m_discarded += len;
        } else {
            m_out.append(reinterpret_cast<const char*>(data), qsizetype(len));
            m_out_written += len;
            m_log.append(reinterpret_cast<const char*>(data), qsizetype(len));
            if (len > 0)
                m_write_sizes.push_back(len);
        }
        m_changed.notify_all();
        result.error = UsbError::timeout;
        result.message = QStringLiteral("write timed out");
        result.transferred = len;
        return result;
    }
    // Discarded bytes are counted but stay out of m_out and m_log, so receive() and host_bytes()
    // do not show them.
    if (m_mode == WriteMode::discard) {
        m_discarded += len;
        result.transferred = len;
        return result;
    }

    const std::uint64_t start = m_out_written;
    const std::uint64_t end = start + len;
    m_out.append(reinterpret_cast<const char*>(data), qsizetype(len));
    m_out_written = end;
    m_changed.notify_all();

    if (m_mode == WriteMode::blocking) {
        ++m_host_writing;
        m_changed.notify_all();
        m_changed.wait_for(lock, milliseconds(timeout_ms),
                           [&] { return generation != m_generation || m_out_received >= end; });
        --m_host_writing;
        // Checked before the counters: unplug() sets m_out_received level with m_out_written,
        // which would otherwise look like a completed write.
        if (generation != m_generation) {
            result.error = UsbError::no_device;
            result.message = QStringLiteral("console unplugged");
            result.transferred = 0;
            return result;
        }
        if (m_out_received < end) {
            // What the console has not taken never left the host.
            const std::uint64_t taken = m_out_received > start ? m_out_received - start : 0;
            // With start 100 and len 64, a console that has taken up to 140 gives taken 40: 24
            // bytes are chopped off and m_out_written goes back to 140. Chopping the tail relies
            // on this write's bytes being the last in m_out.
            m_out.chop(qsizetype(len - taken));
            m_out_written = start + taken;
            result.error = UsbError::timeout;
            result.message = QStringLiteral("write timed out");
            result.transferred = std::size_t(taken);
        } else {
            result.transferred = len;
        }
    } else {
        result.transferred = len;
    }
    // Logged after the outcome is known, so bytes taken back are left out. In blocking mode
    // receive() can therefore return bytes that host_bytes() does not show yet.
    m_log.append(reinterpret_cast<const char*>(data), qsizetype(result.transferred));
    m_write_sizes.push_back(result.transferred);
    return result;
}

// An empty array is queued as well and completes one host read with 0 bytes.
void FakeConsole::send(const QByteArray& bytes)
{
    const std::lock_guard lock(m_mutex);
    m_in.push_back(bytes);
    m_changed.notify_all();
}

// Returns as soon as there is anything, which may be less than max_len; with a positive max_len an
// empty result means the time ran out. The notification lets a blocking write see that its bytes
// were taken.
QByteArray FakeConsole::receive(qsizetype max_len, int timeout_ms)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, milliseconds(timeout_ms), [&] { return !m_out.isEmpty(); });
    const QByteArray taken = m_out.left(max_len);
    m_out.remove(0, taken.size());
    m_out_received += std::uint64_t(taken.size());
    m_changed.notify_all();
    return taken;
}

// The limit applies to the wait for each piece and starts afresh with the next, so the whole call
// may take longer. If a wait runs out, the result is shorter than len.
QByteArray FakeConsole::receive_exactly(qsizetype len, int idle_timeout_ms)
{
    QByteArray out;
    while (out.size() < len) {
        const QByteArray piece = receive(len - out.size(), idle_timeout_ms);
        if (piece.isEmpty())
            break;
        out.append(piece);
    }
    return out;
}

void FakeConsole::send_command(std::uint32_t command_id, std::uint32_t data_size, std::uint32_t command_type)
{
    send(dbi_protocol::header_bytes(command_type, command_id, data_size));
}

// The payload, as long as the header's data_size says, is read after the sixteen zero bytes go
// out. If the header does not decode as a command, they are not sent and payload stays empty.
FakeConsole::ListReply FakeConsole::list()
{
    ListReply reply;
    send_command(dbi_protocol::CMD_ID_LIST, 0);
    reply.header = receive_exactly(16);
    const auto decoded = dbi_protocol::decode_header(reply.header);
    if (decoded.status != dbi_protocol::HeaderStatus::command)
        return reply;
    send(QByteArray(16, '\0'));
    reply.payload = receive_exactly(qsizetype(decoded.header.data_size));
    return reply;
}

// Runs the whole exchange without checking ack or response, which are left for the test to judge.
// A negative expect_data asks for all size bytes.
FakeConsole::RangeReply FakeConsole::file_range(const QString& name, std::uint64_t offset, std::uint32_t size,
                                                qint64 expect_data)
{
    RangeReply reply;
    const QByteArray body = dbi_protocol::build_file_range_body(size, offset, name);
    send_command(dbi_protocol::CMD_ID_FILE_RANGE, std::uint32_t(body.size()));
    reply.ack = receive_exactly(16);
    send(body);
    reply.response = receive_exactly(16);
    send(QByteArray(16, '\0'));
    // With size 1000 and expect_data 400, this collects 400 bytes, then up to 600 more until a
    // wait of 300 ms brings nothing, so surplus data shows up. An expect_data of 0 goes straight
    // to that second step.
    if (expect_data < 0)
        reply.data = receive_exactly(qsizetype(size));
    else if (expect_data > 0)
        reply.data = receive_exactly(qsizetype(expect_data));
    // Whatever else the host writes for this range comes within a short while.
    reply.data.append(receive_exactly(qsizetype(size) - reply.data.size(), expect_data < 0 ? 0 : 300));
    return reply;
}

QByteArray FakeConsole::exit()
{
    send_command(dbi_protocol::CMD_ID_EXIT, 0);
    return receive_exactly(16);
}

QByteArray FakeConsole::host_bytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_log;
}

std::vector<std::size_t> FakeConsole::host_write_sizes() const
{
    const std::lock_guard lock(m_mutex);
    return m_write_sizes;
}

std::uint64_t FakeConsole::discarded_bytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_discarded;
}

qsizetype FakeConsole::pending_out() const
{
    const std::lock_guard lock(m_mutex);
    return m_out.size();
}

// Covers reads that timed out or came from an old device too, since host_read() notes max_len
// before it waits.
std::size_t FakeConsole::largest_read_request() const
{
    const std::lock_guard lock(m_mutex);
    return m_largest_read;
}
