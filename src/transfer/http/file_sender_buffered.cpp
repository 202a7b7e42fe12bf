// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/file_sender.h"

#include "transfer/file_source.h"
#include "transfer/http/socket_wait.h"

#include <boost/asio/error.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Sends a file to a socket through a buffer in memory. open_buffered() opens the file and fixes
// its size, set_range() moves the reader, and each send() then reads one piece and hands it to
// write_within(), which alternates non-blocking writes with timed waits. The error code that comes
// back decides the status of the piece; the three codes tested here mean that the connection was
// ended.
bool peer_went_away(const boost::system::error_code& ec)
{
    return ec == boost::asio::error::broken_pipe || ec == boost::asio::error::connection_reset
        || ec == boost::asio::error::connection_aborted;
}

class BufferedSender final : public FileSender
{
public:
    BufferedSender(std::unique_ptr<FileReader> file, qint64 size, std::chrono::milliseconds stall)
        : m_file(std::move(file)), m_size(size), m_stall(stall)
    { }

    qint64 size() const override { return m_size; }

    // Has no way to report a failure, so a failed seek is remembered and each send() returns it
    // without reading or writing.
    void set_range(qint64 start, qint64 length) override
    {
        m_seek_failed = !m_file->seek(std::uint64_t(start));
        m_unread = length;
    }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        if (m_seek_failed) {
            piece.status = Status::failed;
            piece.error = QStringLiteral("cannot move to the start of the range");
            return piece;
        }
        // Clipped before the read, so the later test for a short read compares with what was
        // really asked for: with 100 bytes unread and a count of 256, reading 100 is ok and
        // reading 60 is end_of_file.
        count = std::min(count, m_unread);
        m_buffer.resize(std::size_t(count));
        const Result<std::size_t> got = m_file->read(m_buffer.data(), std::size_t(count));
        if (!got) {
            piece.status = Status::failed;
            piece.error = got.error();
            return piece;
        }
        boost::system::error_code ec;
        // Done on the first send only. Without it a full send buffer would block the write instead
        // of giving would_block, and the stall limit could not act.
        if (!std::exchange(m_prepared, true))
            socket.non_blocking(true, ec);
        piece.bytes = qint64(write_within(socket, m_buffer.data(), *got, m_stall, ec));
        m_unread -= piece.bytes;
        if (peer_went_away(ec)) {
            piece.status = Status::peer_gone;
        } else if (ec == boost::asio::error::timed_out) {
            piece.status = Status::stalled;
        } else if (ec) {
            piece.status = Status::failed;
            piece.error = QString::fromStdString(ec.message());
        } else if (qint64(*got) < count) {
            piece.status = Status::end_of_file;
        }
        return piece;
    }

private:
    std::unique_ptr<FileReader> m_file;
    const qint64 m_size;
    const std::chrono::milliseconds m_stall;
    qint64 m_unread = 0;
    bool m_seek_failed = false;
    bool m_prepared = false;
    std::vector<std::byte> m_buffer;
};

} // namespace

Result<std::shared_ptr<FileSender>> FileSender::open_buffered(const QString& path, std::chrono::milliseconds stall)
{
    using R = Result<std::shared_ptr<FileSender>>;
    auto opened = make_disk_file_source()->open(path, 0);
    if (!opened)
        return R::failure(opened.error());
    // Taken from the open file, not from the path, so a file put under the same name later does
    // not change the size.
    const std::optional<FileStamp> stamp = (*opened)->stamp();
    if (!stamp)
        return R::failure(QStringLiteral("cannot tell the size"));
    return std::shared_ptr<FileSender>(std::make_shared<BufferedSender>(std::move(*opened), stamp->size, stall));
}

std::size_t write_within(boost::asio::ip::tcp::socket& socket, const void* data, std::size_t len,
                         std::chrono::milliseconds stall, boost::system::error_code& ec)
{
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < len) {
        const std::size_t n = socket.write_some(boost::asio::buffer(bytes + done, len - done), ec);
        done += n;
        if (ec == boost::asio::error::would_block || ec == boost::asio::error::try_again) {
            // Each wait gets the whole limit anew. After a result other than a timeout the write
            // is tried again, and that reports a broken connection.
            if (wait_socket(std::uintptr_t(socket.native_handle()), true, int(stall.count()))
                == SocketReady::timed_out) {
                ec = boost::asio::error::timed_out;
                return done;
            }
            continue;
        }
        if (ec)
            return done;
    }
    // With len 0 no write has set ec, so a value left in it by the caller is cleared here.
    ec = {};
    return done;
}
