#pragma once

#include "transfer/result.h"

#include <QString>

#include <boost/asio/ip/tcp.hpp>

#include <memory>

// Streams one open file from a position to a connected socket, one piece at
// a time, so the caller can account and report between pieces. Linux hands
// the bytes to the kernel (sendfile); elsewhere they pass through a buffer of
// one piece.
class FileSender
{
public:
    enum class Status {
        ok, // the whole piece went out
        end_of_file, // the file ended first (it has become shorter)
        peer_gone, // the peer closed the connection (broken pipe, reset)
        failed, // a read error or another failure of the connection
    };
    struct Piece
    {
        Status status = Status::ok;
        qint64 bytes = 0; // sent, also when the piece ended early
        QString error; // for `failed`
    };

    // The file opened for reading at `start`, or why it could not be.
    static Result<std::shared_ptr<FileSender>> open(const QString& path, qint64 start);
    virtual ~FileSender() = default;

    // Sends up to `count` bytes, the next ones of the file.
    virtual Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) = 0;
};
