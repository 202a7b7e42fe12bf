// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/usb/usb_handler.h"

#include "transfer/translation.h"

#include "transfer/usb/dbi_protocol.h"
#include "transfer/usb/usb_libusb.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <limits>

using namespace dbi_protocol;

namespace {

// Failures inside the worker's thread; poll_commands and run catch them all.
struct UsbFailure
{
    // Decides what poll_commands does next: `timeout` drops the current exchange and waits for a
    // new header, while any other value leads to a reconnect.
    UsbError error;
    QString message;
};
// Thrown when the console's bytes or the file reading make it impossible to go on. Unlike a
// UsbFailure it is not retried: poll_commands logs it and ends the session.
struct ProtocolFailure
{
    QString message;
};
// Thrown by read_some, write_all and next_piece once `is_running` is false, so that a stop unwinds
// from any depth of an exchange. poll_commands catches it and ends without logging an error.
struct Stopped
{
};

// Any negative limit makes read_some and write_all use a deadline that never expires.
constexpr int NO_TIME_LIMIT = -1;
constexpr double BYTES_PER_MB = 1048576.0;

// Adds without wrapping and caps the sum at the largest qint64. `max - size` cannot underflow
// because `size` has 32 bits. With offset max - 10 and size 100 the result is max; with size 0
// this is just a capped conversion of the offset.
qint64 saturating_end(std::uint64_t offset, std::uint32_t size)
{
    constexpr auto max = std::uint64_t(std::numeric_limits<qint64>::max());
    return qint64(std::min(max, offset > max - size ? max : offset + size));
}

QString open_failure_text(UsbBackend::OpenStatus status, const QString& reason)
{
    if (status == UsbBackend::OpenStatus::no_permission) {
#ifdef Q_OS_WIN
        return ActivityText::tr("No permission to open the console's USB device; the console needs the WinUSB driver "
                                "(install it for the device 057E:3000 with Zadig) (%1)")
            .arg(reason);
#else
        return ActivityText::tr("No permission to open the console's USB device; install the udev rule "
                                "packaging/linux/70-corvane-switch.rules and replug the cable (%1)")
            .arg(reason);
#endif
    }
    // A backend that reports `opened` but hands over no device also ends up here, possibly with an
    // empty reason.
    return ActivityText::tr("Cannot open the console, retrying: %1")
        .arg(reason.isEmpty() ? ActivityText::tr("unknown failure") : reason);
}

// The length of the next transfer: with 5000 ms left it is 200, with 130 left it is 130. An
// expired deadline still gives 1, because UsbDevice does not allow a time-out of 0.
int slice_ms(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return USBHandler::WAIT_SLICE_MS;
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, USBHandler::WAIT_SLICE_MS));
}

} // namespace

// The tracker is built from `this->file_list`, since the parameter of the same name has already
// been moved from. This relies on `file_list` being declared before `progress_tracker` in the
// class.
USBHandler::USBHandler(FileList file_list, std::shared_ptr<UsbBackend> backend, Timing timing,
                       std::shared_ptr<FileSource> files, QObject* parent)
    : SessionWorker(parent), file_list(std::move(file_list)),
      m_backend(backend ? std::move(backend) : make_libusb_backend()), m_timing(std::move(timing)),
      progress_tracker(this->file_list), m_files(files ? std::move(files) : make_disk_file_source())
{ }

// The thread must have ended before the members it uses are destroyed, so the wait cannot be left
// to the base class.
USBHandler::~USBHandler()
{
    stop();
}

void USBHandler::stop()
{
    {
        // Changing the flags under the mutex that sleep_ms holds while testing them keeps the
        // wake-up from falling between its test and its wait. The lock must be gone before wait(),
        // or a sleeping worker could not take it back to finish.
        const std::lock_guard lock(m_sleep_mutex);
        // Nothing clears this again, so a handler that was stopped once ends at once if it is
        // started again.
        m_stop_requested = true;
        is_running = false;
    }
    m_sleep_wake.notify_all();
    wait();
}

void USBHandler::run()
{
    // Set first and checked against `m_stop_requested` after. stop() writes in the opposite order,
    // request first, so whichever way the two threads interleave, `is_running` ends up false.
    is_running = true;
    // A stop() that came before the thread got here must still win.
    if (m_stop_requested)
        is_running = false;

    // An exception leaving run() would terminate the process. UsbFailure and ProtocolFailure do
    // not derive from std::exception and therefore need handlers of their own.
    try {
        emit log_message(LogLevel::info, ActivityText::tr("Starting USB handler..."));
        if (!connect_to_switch()) {
            emit log_message(LogLevel::error, ActivityText::tr("Failed to connect to Switch"));
        } else {
            poll_commands();
        }
    } catch (const std::exception& e) {
        emit log_message(LogLevel::error,
                         ActivityText::tr("Critical error in USB thread: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (const UsbFailure& failure) {
        emit log_message(LogLevel::error, ActivityText::tr("Critical error in USB thread: %1").arg(failure.message));
    } catch (const ProtocolFailure& failure) {
        emit log_message(LogLevel::error, ActivityText::tr("Critical error in USB thread: %1").arg(failure.message));
    } catch (...) {
        emit log_message(LogLevel::error, ActivityText::tr("Critical error in USB thread: unknown failure"));
    }
    is_running = false;
    // A reader stalled in slow storage is left to finish on its own.
    m_read_ahead.reset();
    // The device belongs to the worker and is released when it ends.
    dev.reset();
}

// Tries until a console is open, the misses run out or a stop arrives. Only `not_found` counts as
// a miss, so with the default 30 misses and one second between looks it gives up after about 30
// seconds. Each reconnect starts the count afresh.
bool USBHandler::connect_to_switch()
{
    emit connection_changed(ConnectionStatus::CONNECTING);
    int misses = 0;
    QSet<int> reported_failures;
    while (is_running && (m_timing.connect_misses <= 0 || misses < m_timing.connect_misses)) {
        // After a lost link the old device still holds its interface and handle; they are released
        // before the console is opened anew.
        dev.reset();
        UsbBackend::OpenResult opened = m_backend->open_console([this] { sleep_ms(CONNECT_RETRY_MS); });
        if (opened.status == UsbBackend::OpenStatus::not_found) {
            ++misses;
            sleep_ms(CONNECT_RETRY_MS);
            continue;
        }
        // A console that is there but will not open is retried until stopped,
        // saying once per kind of failure why; a stop during the wait after
        // its reset counts as stopped.
        if (opened.status != UsbBackend::OpenStatus::opened || !opened.device || !is_running) {
            // Let go before the sleep below, so a half-usable device is not held during the wait.
            opened.device.reset();
            if (is_running && !reported_failures.contains(int(opened.status))) {
                reported_failures.insert(int(opened.status));
                emit log_message(LogLevel::error, open_failure_text(opened.status, opened.message));
            }
            if (is_running)
                sleep_ms(CONNECT_RETRY_MS);
            continue;
        }
        dev = std::move(opened.device);
        emit connection_changed(ConnectionStatus::CONNECTED);
        emit log_message(LogLevel::success, ActivityText::tr("Connected to Switch via USB"));
        return true;
    }
    emit connection_changed(ConnectionStatus::DISCONNECTED);
    return false;
}

// Handles one command per pass and decides how each failure ends: a time-out returns to waiting
// for a header, another USB failure reconnects, and a stop or protocol failure leaves the loop.
// Transfer progress is kept across a reconnect. A std::exception passes through to run().
void USBHandler::poll_commands()
{
    emit log_message(LogLevel::info, ActivityText::tr("Waiting for DBI commands..."));
    while (is_running) {
        try {
            const std::size_t got = read_some(m_small_buffer.data(), HEADER_SIZE, NO_TIME_LIMIT);
            const HeaderDecode decoded = decode_header(m_small_buffer.data(), got);
            if (decoded.status == HeaderStatus::not_dbi0)
                continue;
            if (decoded.status == HeaderStatus::truncated)
                throw ProtocolFailure{decoded.error};

            const CommandHeader& header = decoded.header;
            if (header.command_id == CMD_ID_EXIT) {
                process_exit_command();
                break;
            }
            if (header.command_id == CMD_ID_FILE_RANGE)
                process_file_range_command(header.data_size);
            else if (header.command_id == CMD_ID_LIST)
                process_list_command();
            // Any other id, the old LIST included, gets no answer.
        } catch (const Stopped&) {
            break;
        } catch (const UsbFailure& failure) {
            // Comes from an exchange with a limit, such as a header write or a body read; the
            // header read above has none and cannot expire.
            if (failure.error == UsbError::timeout)
                continue;
            if (!is_running)
                break;
            emit log_message(LogLevel::warning, ActivityText::tr("USB connection lost. Reconnecting..."));
            emit connection_changed(ConnectionStatus::DISCONNECTED);
            if (!connect_to_switch())
                break;
        } catch (const ProtocolFailure& failure) {
            emit log_message(LogLevel::error, ActivityText::tr("Command loop error: %1").arg(failure.message));
            break;
        }
    }
    is_running = false;
}

// The answer goes out before the signal, so a failed write means all_transfers_complete is not
// emitted for this request.
void USBHandler::process_exit_command()
{
    emit log_message(LogLevel::info, ActivityText::tr("DBI requested exit."));
    write_header(CMD_TYPE_RESPONSE, CMD_ID_EXIT, 0);
    emit all_transfers_complete();
}

void USBHandler::process_list_command()
{
    emit log_message(LogLevel::info, ActivityText::tr("Sending list of %n files...", nullptr, int(file_list.size())));
    // Built once, so that the size announced in the header is exactly the number of bytes sent
    // after the acknowledgement.
    const QByteArray payload = build_list_payload(file_list);
    write_header(CMD_TYPE_RESPONSE, CMD_ID_LIST, std::uint32_t(payload.size()));
    read_acknowledgement();
    write_all(reinterpret_cast<const std::byte*>(payload.constData()), std::size_t(payload.size()),
              m_timing.default_timeout_ms);
}

// Serves one range in a fixed order: acknowledge the command, read the body, answer with the range
// size, wait for the console's acknowledgement, then send the data. Progress is counted last, from
// what was really sent.
void USBHandler::process_file_range_command(std::uint32_t data_size)
{
    write_header(CMD_TYPE_ACK, CMD_ID_FILE_RANGE, data_size);

    // The body length is the console's number: read at most a bounded amount;
    // anything beyond it meets the header check like any stray bytes.
    const std::size_t want = std::min<std::size_t>(data_size, MAX_FILE_RANGE_BODY_SIZE);
    // Grows when needed and is kept for later requests, up to 64 KiB.
    if (m_body_buffer.size() < want)
        m_body_buffer.resize(want);
    // An empty body skips the read; the decoder then rejects it for holding fewer than 12 bytes,
    // which ends the session.
    const std::size_t got = want == 0 ? 0 : read_some(m_body_buffer.data(), want, m_timing.default_timeout_ms);
    const Result<FileRangeRequest> request = decode_file_range_body(m_body_buffer.data(), got);
    if (!request)
        throw ProtocolFailure{request.error()};
    const QString& name = request->file_name;

    // The file is read while the answer and the console's acknowledgement go
    // back and forth. A range served in full keeps what was read past it for
    // the next one; whatever else ends this exchange drops it.
    const bool known = file_list.contains(name);
    // Size alone separates file data from metadata: a range of 102400 bytes or more is data, and a
    // smaller one registers the file without moving the progress figures.
    const bool is_data = request->range_size >= METADATA_THRESHOLD;
    if (known)
        begin_reading(file_list.value(name), request->range_offset, request->range_size, is_data);
    // Covers the early return and every exception thrown from here on. The pointer is still null
    // if no listed file has been requested yet.
    auto cancel_reading = qScopeGuard([this] {
        if (m_read_ahead)
            m_read_ahead->cancel();
    });

    write_header(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, request->range_size);
    read_acknowledgement();

    if (!known) {
        emit log_message(LogLevel::error, ActivityText::tr("Requested file not found in list: %1").arg(name));
        return;
    }

    // The console re-reads a file's start when it restarts its selection.
    if (!is_data && request->range_offset == 0 && progress_tracker.requested_files.contains(name)) {
        // This check has to come before register_file_request below, or a file's very first
        // request would look like a repeated one.
        emit log_message(LogLevel::warning, ActivityText::tr("Switch reset file selection."));
        progress_tracker.reset();
        emit transfer_reset();
    }

    if (!is_data) {
        progress_tracker.register_file_request(name);
    } else {
        // Set by the first data range and kept, so the reported speed is an average that includes
        // pauses between ranges.
        if (!transfer_start_time)
            transfer_start_time = now();
        // An empty optional differs from every name, so the first data range also takes this
        // branch. Returning to an earlier file starts its sent count at 0 again.
        if (current_transfer_file != name) {
            current_transfer_file = name;
            current_file_size = progress_tracker.get_file_size(name);
            current_file_bytes_sent = 0;
            emit log_message(LogLevel::info, ActivityText::tr("Sending: %1").arg(name));
        }
    }

    const std::uint64_t sent = stream_range(name, is_data);
    cancel_reading.dismiss();

    if (!is_data)
        return;

    // Only what went out counts: a file that ends before the range does (shrunk
    // on disk, or an offset past its end) must not turn its row Done while the
    // console got less than it asked for.
    const qint64 start = saturating_end(request->range_offset, 0);
    // `sent` never exceeds the 32-bit range size.
    const qint64 total
        = progress_tracker.add_interval(name, start, saturating_end(request->range_offset, std::uint32_t(sent)));
    // Stays 0 when the size is 0, which avoids the division. With 1048576 of 4194304 bytes it
    // becomes 25. The cap is needed because converting a double too large for int is undefined.
    int percent = 0;
    if (current_file_size > 0) {
        const double quotient = double(total) / double(current_file_size) * 100.0;
        percent = quotient >= double(INT_MAX) ? INT_MAX : int(quotient);
    }
    emit file_progress(name, percent);

    // 99% is enough: a file of 1000 bytes is finished at 990. The set keeps later ranges of the
    // same file from announcing it again.
    if (!progress_tracker.completed_files_set.contains(name) && double(total) >= double(current_file_size) * 0.99) {
        progress_tracker.completed_files_set.insert(name);
        emit transfer_complete(name);
        emit log_message(LogLevel::success, ActivityText::tr("Finished: %1").arg(name));
    }
}

void USBHandler::begin_reading(const QString& path, std::uint64_t offset, std::uint32_t size, bool is_data)
{
    // Kept between ranges, because what was read past one range is meant to serve the next.
    if (!m_read_ahead)
        m_read_ahead = std::make_unique<ReadAhead>(m_files, BUFFER_SEGMENT_DATA_SIZE, READ_AHEAD_PIECES);
    m_read_ahead->begin(path, offset, size, is_data);
}

// Blocks until there is a piece, the end or a failure, looking at `is_running` between waits of
// 200 ms.
ReadAhead::Next USBHandler::next_piece()
{
    // Storage that stalls keeps the console waiting, never the stop.
    for (;;) {
        if (!is_running)
            throw Stopped{};
        ReadAhead::Next next = m_read_ahead->next(WAIT_SLICE_MS);
        if (next.status != ReadAhead::Status::waiting)
            return next;
    }
}

// Passes pieces from the reader to the cable until the reader reports the end, and returns the
// bytes sent, which is less than the range size if the file ended early.
std::uint64_t USBHandler::stream_range(const QString& name, bool is_data)
{
    std::uint64_t sent = 0;
    for (;;) {
        const ReadAhead::Next piece = next_piece();
        if (piece.status == ReadAhead::Status::end)
            break; // the range is complete, or the file ended before it
        if (piece.status == ReadAhead::Status::failed)
            throw ProtocolFailure{piece.error};
        write_all(piece.data, piece.len, NO_TIME_LIMIT);
        // Only after write_all has returned, since it sends straight from the piece's memory.
        // Afterwards `piece.data` must not be touched; `piece.len` is a local copy.
        m_read_ahead->release();
        const auto n = qint64(piece.len);
        sent += piece.len;

        if (!is_data)
            continue;
        progress_tracker.transferred_bytes += n;
        current_file_bytes_sent += n;
        // The caller sets the start time before streaming any data range, so the optional holds a
        // value here.
        const double elapsed = now() - *transfer_start_time;
        ProgressReport report;
        report.file_name = name;
        report.transferred_bytes = progress_tracker.transferred_bytes;
        // 10485760 bytes in 4 seconds give 2.5. A wall clock that was set back can make `elapsed`
        // negative, which is reported as 0.
        report.speed_mb_s = elapsed > 0.0 ? double(progress_tracker.transferred_bytes) / elapsed / BYTES_PER_MB : 0.0;
        report.total_requested_bytes = progress_tracker.total_requested_size;
        report.requested_files = int(progress_tracker.requested_files.size());
        report.current_file_bytes = current_file_bytes_sent;
        report.current_file_size = current_file_size;
        // The current range is added only after streaming ends, so this figure does not yet
        // include it.
        report.unique_bytes_transferred = progress_tracker.unique_bytes_transferred;
        emit progress_updated(report);
    }
    return sent;
}

void USBHandler::write_header(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size)
{
    const Header header = build_header(command_type, command_id, data_size);
    write_all(header.data(), header.size(), m_timing.default_timeout_ms);
}

void USBHandler::read_acknowledgement()
{
    // Its content means nothing to us; only that the console is ready.
    read_some(m_small_buffer.data(), m_small_buffer.size(), NO_TIME_LIMIT);
}

// Returns after the first read that succeeds or brings bytes, so the result may be shorter than
// `max_len`, or even 0. Callers must check the length.
std::size_t USBHandler::read_some(std::byte* buffer, std::size_t max_len, int timeout_ms)
{
    const QDeadlineTimer deadline
        = timeout_ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeout_ms);
    for (;;) {
        if (!is_running)
            throw Stopped{};
        const int slice = slice_ms(deadline);
        const UsbTransferResult result = dev->read(buffer, max_len, slice);
        if (result.ok())
            return result.transferred;
        if (result.error != UsbError::timeout)
            throw UsbFailure{result.error, result.message};
        // Bytes that came before the slice ran out are this read's answer.
        if (result.transferred > 0)
            return result.transferred;
        if (deadline.hasExpired())
            throw UsbFailure{result.error, result.message};
    }
}

// Returns only when all `len` bytes are out. The limit covers the whole buffer, not each slice.
void USBHandler::write_all(const std::byte* data, std::size_t len, int timeout_ms)
{
    const QDeadlineTimer deadline
        = timeout_ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeout_ms);
    std::size_t done = 0;
    while (done < len) {
        if (!is_running)
            throw Stopped{};
        const int slice = slice_ms(deadline);
        const UsbTransferResult result = dev->write(data + done, len - done, slice);
        // A slice that ran out still moved `transferred` bytes: go on after them.
        done += std::min(result.transferred, len - done);
        if (result.ok()) {
            // Without this, a device that reports success but takes nothing would keep the loop
            // spinning forever.
            if (result.transferred == 0)
                throw UsbFailure{UsbError::other, QStringLiteral("bulk write moved no bytes")};
            continue;
        }
        if (result.error != UsbError::timeout)
            throw UsbFailure{result.error, result.message};
        // If the last bytes went out in the very slice that timed out, the write is complete and
        // not a failure.
        if (deadline.hasExpired() && done < len)
            throw UsbFailure{result.error, result.message};
    }
}

// Returns at once if the worker is already stopped, as the condition is tested before waiting. A
// replacement from `m_timing` is not woken by stop() and has to return by itself.
void USBHandler::sleep_ms(int ms)
{
    if (m_timing.sleep) {
        m_timing.sleep(ms);
        return;
    }
    std::unique_lock lock(m_sleep_mutex);
    m_sleep_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !is_running; });
}

double USBHandler::now() const
{
    if (m_timing.now)
        return m_timing.now();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
