// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/result.h"

#include <QString>

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <memory>

// Streams one open file from a position to a connected socket, one piece at
// a time, so the caller can account and report between pieces. Linux hands
// the bytes to the kernel (splice, or sendfile); elsewhere they pass through a
// buffer of one piece.
class FileSender
{
public:
    enum class Status {
        ok, // the whole piece went out
        end_of_file, // the file ended first (it has become shorter)
        peer_gone, // the peer closed the connection (broken pipe, reset)
        stalled, // the peer accepted nothing for the stall limit
        failed, // a read error or another failure of the connection
    };
    struct Piece
    {
        Status status = Status::ok;
        qint64 bytes = 0; // handed to the socket, also when the piece ended early
        QString error; // for `failed`
    };

    // How the bytes travel: the fastest way the system offers, the one it
    // falls back to when that cannot be had, or through a buffer of one piece
    // (what systems without a kernel path always do). Tests choose; the
    // program takes the fastest.
    enum class Route { fastest, fallback, buffered };

    // The file opened for reading, or why it could not be. Only a regular file
    // (after following links) is opened, and opening never waits: a FIFO or a
    // folder swapped in under a served name fails with not_regular_reason().
    // A send that moves nothing for `stall` fails as stalled.
    static Result<std::shared_ptr<FileSender>> open(const QString& path, Route route = Route::fastest,
                                                    std::chrono::milliseconds stall = std::chrono::seconds(60));
    virtual ~FileSender() = default;

    // The file's size when it was opened.
    virtual qint64 size() const = 0;
    // Sends `length` bytes from `start` on; call once, before send().
    virtual void set_range(qint64 start, qint64 length) = 0;
    // Sends up to `count` bytes, the next ones of the range.
    virtual Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) = 0;

private:
    static Result<std::shared_ptr<FileSender>> open_buffered(const QString& path, std::chrono::milliseconds stall);
};

// Writes all of `data` to a socket in non-blocking mode, waiting for room
// between writes up to `stall` each time: boost::asio::error::timed_out when
// the peer accepts nothing for that long. Returns what was written.
std::size_t write_within(boost::asio::ip::tcp::socket& socket, const void* data, std::size_t len,
                         std::chrono::milliseconds stall, boost::system::error_code& ec);

// What the peer has not acknowledged yet of what was written to a socket:
// the bytes still in its send queue. Bytes handed to the system are not
// delivered until then. Where the system cannot tell, 0; `gone` when the
// connection has been reset or closed under us, which empties the queue.
struct Unacknowledged
{
    qint64 bytes = 0;
    bool gone = false;
};
Unacknowledged unacknowledged(boost::asio::ip::tcp::socket& socket);

// Gives a download's socket a send buffer of `bytes`, so the sending thread
// sleeps and wakes less often per megabyte (about 5 % of a fast link's
// throughput on loopback). Where the system would cap it lower (Linux's
// net.core.wmem_max is 208 KiB unless raised), the socket keeps the buffer the
// system grows by itself, which a fixed, capped one would only hold back.
// Best effort.
void widen_send_buffer(boost::asio::ip::tcp::socket& socket, int bytes);

// While it lives, the socket holds back segments that are not yet full, so a
// download's head and body leave in full segments instead of a short one
// after every piece (about a fifth of a fast link's throughput on loopback).
// Leaving sends whatever is still held.
class SocketCork
{
public:
    explicit SocketCork(boost::asio::ip::tcp::socket& socket);
    ~SocketCork();
    SocketCork(const SocketCork&) = delete;
    SocketCork& operator=(const SocketCork&) = delete;

private:
    [[maybe_unused]] boost::asio::ip::tcp::socket& m_socket; // unused where nothing is held back
};
