// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/http_request_handler.h"
#include "transfer/translation.h"

#include "transfer/file_intake.h"
#include "transfer/http/file_sender.h"
#include "transfer/http/http_rules.h"
#include "transfer/http/http_server.h"
#include "transfer/utility_functions.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using tcp_socket = boost::asio::ip::tcp::socket;

double seconds_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

int percent_of(qint64 part, qint64 whole)
{
    return whole > 0 ? int(std::trunc(double(part) / double(whole) * 100.0)) : 0;
}

} // namespace

DBIRequestHandler::DBIRequestHandler(HttpExchange& exchange, const HttpFileMap& file_map,
                                     std::shared_ptr<HTTPHandler> signal_emitter)
    : m_exchange(exchange), m_file_map(file_map), m_emitter(std::move(signal_emitter))
{ }

void DBIRequestHandler::do_GET()
{
    try {
        const RequestRoute route = route_target(m_exchange.target());
        if (route.listing) {
            send_directory_listing(m_file_map);
            return;
        }
        const HttpFileMap::Record* record = m_file_map.find(route);
        if (!record) {
            m_exchange.send_error(404, QStringLiteral("File not found"));
            return;
        }
        send_file_content(record->orig_name, record->path, *m_emitter);
    } catch (const std::exception& e) {
        const QString failure = QString::fromStdString(e.what());
        print_console_line(QStringLiteral("Server Error: %1").arg(failure));
        // Once a response has begun, an error reply would only corrupt it.
        if (m_exchange.head_sent())
            return;
        try {
            m_exchange.send_error(500, QStringLiteral("Internal Server Error: %1").arg(failure));
        } catch (...) {
            // The connection is gone; nothing more to tell.
        }
    }
}

void DBIRequestHandler::send_directory_listing(const HttpFileMap& file_map)
{
    std::vector<ListingEntry> entries;
    for (const QString& name : file_map.names) {
        // Sizes are asked for on every listing; a file that cannot be
        // asked is left out.
        const QFileInfo info(file_map.records.value(name).path);
        if (!info.exists())
            continue;
        entries.push_back({name, info.size()});
    }
    const QByteArray page = listing_page(std::move(entries));
    m_exchange.send_head(
        200, QStringLiteral("OK"),
        {{"Content-type", "text/html; charset=utf-8"}, {"Content-Length", std::to_string(page.size())}});
    m_exchange.send_body(page);
}

void DBIRequestHandler::send_file_content(const QString& name, const QString& path, HTTPHandler& handler)
{
    if (!QFileInfo::exists(path)) {
        m_exchange.send_error(404, QStringLiteral("File not found on disk"));
        return;
    }
    // Opened before anything is answered, without waiting, and only when it
    // is a regular file: a FIFO or a folder swapped in under the name is no
    // file to serve, and must not hold this connection's thread.
    const auto opened = FileSender::open(path, FileSender::Route::fastest, m_exchange.stall_time());
    if (!opened) {
        if (opened.error() == not_regular_reason() || !QFileInfo::exists(path)) {
            m_exchange.send_error(404, QStringLiteral("File not found on disk"));
            return;
        }
        emit handler.log_message(LogLevel::error, ActivityText::tr("Error serving %1: %2").arg(name, opened.error()));
        m_exchange.send_error(500, QStringLiteral("Internal Server Error: %1").arg(opened.error()));
        return;
    }
    FileSender& sender = **opened;
    const qint64 size = sender.size();
    const std::string size_text = std::to_string(size);

    const RangeDecision range = decide_range(m_exchange.header("Range"), size);
    HeaderList headers;
    switch (range.kind) {
    case RangeDecision::Kind::invalid:
        m_exchange.send_error(400, QStringLiteral("Invalid Range Header"));
        return;
    case RangeDecision::Kind::unsatisfiable:
        m_exchange.send_error(416, QStringLiteral("Requested Range Not Satisfiable"),
                              {{"Content-Range", "bytes */" + size_text}});
        return;
    case RangeDecision::Kind::partial:
        headers.push_back({"Content-Range",
                           "bytes " + std::to_string(range.start) + "-" + std::to_string(range.end) + "/" + size_text});
        break;
    case RangeDecision::Kind::whole:
        break;
    }
    const qint64 start = range.start;
    const qint64 length = range.end - range.start + 1;
    sender.set_range(start, length);
    headers.insert(headers.end(),
                   {
                       {"Content-type", "application/octet-stream"},
                       {"Content-Length", std::to_string(length)},
                       {"Accept-Ranges", "bytes"},
                       {"Cache-Control", "no-cache, no-store, must-revalidate"},
                   });
    tcp_socket& socket = m_exchange.socket();
    std::optional<SocketCork> cork(std::in_place, socket);
    widen_send_buffer(socket, STREAM_SEND_BUFFER);
    m_exchange.send_head(
        range.kind == RangeDecision::Kind::partial ? 206 : 200,
        range.kind == RangeDecision::Kind::partial ? QStringLiteral("Partial Content") : QStringLiteral("OK"), headers);
    handler.register_file_request(name, size);
    if (start == 0)
        emit handler.log_message(LogLevel::info, ActivityText::tr("Starting transfer: %1").arg(name));

    // Bytes count once the console has them, not when the system took them:
    // a send buffer of megabytes would otherwise count what a console that
    // went away never received. The head went first, so whatever is still
    // unacknowledged is the end of what was sent. Counted in whole pieces.
    qint64 sent = 0;
    const auto delivered = [&](const Unacknowledged& queue) {
        const qint64 got = std::clamp<qint64>(sent - queue.bytes, 0, sent);
        return got == sent ? got : got / PIECE_BYTES * PIECE_BYTES;
    };
    qint64 counted = 0;
    const auto account = [&](qint64 bytes) {
        counted = std::max(counted, bytes);
        return handler.update_progress(name, start, start + counted);
    };
    // Debug lines leave with the next report rather than one by one: a fast
    // download passes 10 MiB every few milliseconds.
    QStringList held_lines;
    const auto release_lines = [&] {
        if (!held_lines.isEmpty())
            handler.post_report({std::exchange(held_lines, {}), std::nullopt, {}, 0});
    };
    const auto fail = [&](const QString& failure) {
        release_lines();
        emit handler.log_message(LogLevel::error, ActivityText::tr("Error serving %1: %2").arg(name, failure));
        emit handler.transfer_failed(name);
    };
    const auto stall_text = [&] {
        return ActivityText::tr("the client accepted no data for %1 s")
            .arg(double(m_exchange.stall_time().count()) / 1000.0);
    };

    qint64 remaining = length;
    qint64 since_log = 0;
    const Clock::time_point started = Clock::now();
    Clock::time_point last_report = started;
    bool reported = false;
    const auto report = [&](const HttpProgressTotals& totals, double speed) {
        return ProgressReport{name,
                              totals.unique_bytes_transferred,
                              speed,
                              totals.total_requested_size,
                              totals.requested_files,
                              totals.file_unique_bytes,
                              size,
                              totals.unique_bytes_transferred};
    };
    const auto speed_now = [&](qint64 bytes) {
        const double elapsed = seconds_between(started, Clock::now());
        return elapsed > 0 ? double(bytes) / elapsed / 1048576.0 : 0.0;
    };
    while (remaining > 0) {
        const FileSender::Piece piece = sender.send(socket, std::min(PIECE_BYTES, remaining));
        sent += piece.bytes;
        since_log += piece.bytes;
        remaining -= piece.bytes;
        switch (piece.status) {
        case FileSender::Status::peer_gone:
            release_lines();
            return; // the console went away: nothing more to account or report
        case FileSender::Status::stalled:
            fail(stall_text());
            return;
        case FileSender::Status::failed:
            fail(piece.error);
            return;
        case FileSender::Status::end_of_file:
        case FileSender::Status::ok:
            break;
        }
        if (piece.status == FileSender::Status::end_of_file)
            break;

        if (since_log >= DEBUG_LINE_BYTES) {
            held_lines.append(
                ActivityText::tr("Sending %1: %2 MB session...").arg(name).arg(double(sent) / 1048576.0, 0, 'f', 1));
            since_log = 0;
        }
        const Clock::time_point now = Clock::now();
        if (seconds_between(last_report, now) > REPORT_INTERVAL_S) {
            const Unacknowledged queue = unacknowledged(socket);
            if (queue.gone) {
                release_lines();
                return;
            }
            const qint64 got = delivered(queue);
            const HttpProgressTotals totals = account(got);
            handler.post_report({std::exchange(held_lines, {}), report(totals, speed_now(got)), name,
                                 percent_of(totals.file_unique_bytes, size)});
            last_report = now;
            reported = true;
        }
    }

    // The last bytes count once the console has acknowledged them; a console
    // that goes away meanwhile is gone like one that went away sooner. A
    // corked socket would hold the tail back meanwhile.
    cork.reset();
    Clock::time_point last_progress = Clock::now();
    qint64 last_waiting = -1;
    for (auto pause = std::chrono::microseconds(200);; pause = std::min(pause * 2, std::chrono::microseconds(10000))) {
        const Unacknowledged queue = unacknowledged(socket);
        if (queue.gone) {
            release_lines();
            return;
        }
        if (delivered(queue) >= sent)
            break;
        const Clock::time_point now = Clock::now();
        if (queue.bytes != last_waiting) {
            last_waiting = queue.bytes;
            last_progress = now;
        } else if (now - last_progress >= m_exchange.stall_time()) {
            fail(stall_text());
            return;
        }
        std::this_thread::sleep_for(pause);
    }

    const HttpProgressTotals totals = account(sent);
    // A download that was shown in progress is shown at its end too;
    // otherwise the panel would keep its last figures (98 %, an ETA)
    // for a file already complete.
    std::optional<ProgressReport> last;
    if (reported)
        last = report(totals, speed_now(sent));
    handler.post_report(
        {std::exchange(held_lines, {}), std::move(last), name, percent_of(totals.file_unique_bytes, size)});
    if (double(totals.file_unique_bytes) >= double(size) * 0.99) {
        emit handler.transfer_complete(name);
        emit handler.log_message(LogLevel::success, ActivityText::tr("Finished sending: %1").arg(name));
    }
}

QString DBIRequestHandler::format_size(qint64 size)
{
    return listing_size_text(size);
}
