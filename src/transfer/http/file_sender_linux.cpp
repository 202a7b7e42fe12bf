// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/file_sender.h"

#include "transfer/file_intake.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

FileSender::Piece failed_piece(qint64 bytes)
{
    FileSender::Piece piece;
    piece.bytes = bytes;
    if (errno == EPIPE || errno == ECONNRESET) {
        piece.status = FileSender::Status::peer_gone;
    } else {
        piece.status = FileSender::Status::failed;
        piece.error = QString::fromLocal8Bit(std::strerror(errno));
    }
    return piece;
}

using Clock = std::chrono::steady_clock;

// Tells a peer that accepts nothing from one that is merely slow. The kernel
// paths block in the kernel, as fast as the link allows, in slices of at most
// a second (a send time limit on the socket, made blocking for the rest of its
// life). After a slice that moved nothing, or a call that took a slice or
// more, it asks what the peer has acknowledged: only that counts as progress.
// Room in our own send buffer does not, nor does a send call's own limit,
// which a trickle of a page now and then would restart for ever.
class StallWatch
{
public:
    explicit StallWatch(std::chrono::milliseconds stall) : m_stall(stall) { }

    void prepare(boost::asio::ip::tcp::socket& socket)
    {
        if (std::exchange(m_prepared, true))
            return;
        boost::system::error_code ignored;
        socket.non_blocking(false, ignored);
        const auto slice = std::chrono::duration_cast<std::chrono::microseconds>(std::min(m_stall, SLICE));
        timeval limit{};
        limit.tv_sec = time_t(slice.count() / 1000000);
        limit.tv_usec = suseconds_t(slice.count() % 1000000);
        ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        m_since = Clock::now();
    }

    // After a send call that began at `began` and left `written` bytes in all
    // handed to the socket by this sender: whether the peer has now accepted
    // nothing for the stall limit.
    bool stalled(boost::asio::ip::tcp::socket& socket, qint64 written, Clock::time_point began, bool moved_nothing)
    {
        const Clock::time_point now = Clock::now();
        if (!moved_nothing && now - began < SLICE / 2)
            return false; // flowing: no need to ask
        const Unacknowledged queue = unacknowledged(socket);
        if (queue.gone)
            return false; // the next call says how it ended
        const qint64 acknowledged = written - queue.bytes;
        if (acknowledged > m_acknowledged) {
            m_acknowledged = acknowledged;
            m_since = now;
            return false;
        }
        return now - m_since >= m_stall;
    }

private:
    static constexpr std::chrono::milliseconds SLICE{1000};
    const std::chrono::milliseconds m_stall;
    bool m_prepared = false;
    qint64 m_acknowledged = std::numeric_limits<qint64>::min();
    Clock::time_point m_since{};
};

FileSender::Piece stalled_piece(qint64 bytes)
{
    FileSender::Piece piece;
    piece.bytes = bytes;
    piece.status = FileSender::Status::stalled;
    return piece;
}

// Moves file pages to the socket through a pipe of our own, by reference:
// a megabyte of the file at a time into the pipe, then the piece asked for
// out of it. That takes a fifth less of the sending core than sendfile,
// whose pipe holds 64 KiB, so a link that the core limits (loopback, 10 Gb/s)
// goes faster.
class SpliceSender final : public FileSender
{
public:
    SpliceSender(Descriptor file, qint64 size, std::chrono::milliseconds stall, Descriptor pipe_out, Descriptor pipe_in,
                 qint64 pipe_bytes)
        : m_file(std::move(file)), m_size(size), m_watch(stall), m_pipe_out(std::move(pipe_out)),
          m_pipe_in(std::move(pipe_in)), m_pipe_bytes(pipe_bytes)
    { }

    qint64 size() const override { return m_size; }

    void set_range(qint64 start, qint64 length) override
    {
        m_offset = start;
        m_unread = length;
    }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        m_watch.prepare(socket);
        const int out = socket.native_handle();
        while (piece.bytes < count) {
            if (m_in_pipe == 0) {
                if (m_unread == 0) {
                    piece.status = Status::end_of_file;
                    return piece;
                }
                loff_t offset = loff_t(m_offset);
                const ssize_t n = ::splice(m_file.get(), &offset, m_pipe_in.get(), nullptr,
                                           std::size_t(std::min(m_pipe_bytes, m_unread)), SPLICE_F_MOVE);
                if (n == 0) {
                    piece.status = Status::end_of_file; // the file has become shorter
                    return piece;
                }
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return failed_piece(piece.bytes);
                }
                m_offset += n;
                m_unread -= n;
                m_in_pipe = n;
            }
            const Clock::time_point began = Clock::now();
            const ssize_t n
                = ::splice(m_pipe_out.get(), nullptr, out, nullptr,
                           std::size_t(std::min(m_in_pipe, count - piece.bytes)), SPLICE_F_MOVE | SPLICE_F_MORE);
            if (n > 0) {
                m_in_pipe -= n;
                piece.bytes += n;
                m_written += n;
                if (m_watch.stalled(socket, m_written, began, false))
                    return stalled_piece(piece.bytes);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno == EAGAIN) {
                if (m_watch.stalled(socket, m_written, began, true))
                    return stalled_piece(piece.bytes);
            } else {
                if (n == 0)
                    errno = EPIPE;
                return failed_piece(piece.bytes);
            }
        }
        return piece;
    }

private:
    Descriptor m_file;
    const qint64 m_size;
    StallWatch m_watch;
    Descriptor m_pipe_out;
    Descriptor m_pipe_in;
    qint64 m_offset = 0;
    qint64 m_unread = 0; // of the range, not yet in the pipe
    qint64 m_pipe_bytes; // what the pipe holds at most
    qint64 m_in_pipe = 0;
    qint64 m_written = 0; // handed to the socket
};

// Where no pipe of a useful size can be had (descriptors or the user's pipe
// allowance run out under many connections): the kernel's own path.
class SendfileSender final : public FileSender
{
public:
    SendfileSender(Descriptor file, qint64 size, std::chrono::milliseconds stall)
        : m_file(std::move(file)), m_size(size), m_watch(stall)
    { }

    qint64 size() const override { return m_size; }

    void set_range(qint64 start, qint64 /*length*/) override { m_offset = start; }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        m_watch.prepare(socket);
        const int out = socket.native_handle();
        while (piece.bytes < count) {
            off_t offset = off_t(m_offset);
            const Clock::time_point began = Clock::now();
            const ssize_t n = ::sendfile(out, m_file.get(), &offset, std::size_t(count - piece.bytes));
            if (n > 0) {
                m_offset += n;
                piece.bytes += n;
                m_written += n;
                if (m_watch.stalled(socket, m_written, began, false))
                    return stalled_piece(piece.bytes);
            } else if (n == 0) {
                piece.status = Status::end_of_file;
                return piece;
            } else if (errno == EINTR) {
                continue;
            } else if (errno == EAGAIN) {
                if (m_watch.stalled(socket, m_written, began, true))
                    return stalled_piece(piece.bytes);
            } else {
                return failed_piece(piece.bytes);
            }
        }
        return piece;
    }

private:
    Descriptor m_file;
    const qint64 m_size;
    StallWatch m_watch;
    qint64 m_offset = 0;
    qint64 m_written = 0; // handed to the socket
};

// The largest send buffer a socket may ask for; 0 when unknown.
int send_buffer_limit()
{
    static const int limit = [] {
        QFile file(QStringLiteral("/proc/sys/net/core/wmem_max"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return file.readAll().trimmed().toInt();
    }();
    return limit;
}

void set_cork(boost::asio::ip::tcp::socket& socket, int on)
{
    // Best effort: without it the bytes are the same, only more segments.
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_CORK, &on, sizeof on);
}

} // namespace

void widen_send_buffer(boost::asio::ip::tcp::socket& socket, int bytes)
{
    if (send_buffer_limit() < bytes)
        return;
    boost::system::error_code ignored;
    socket.set_option(boost::asio::socket_base::send_buffer_size(bytes), ignored);
}

SocketCork::SocketCork(boost::asio::ip::tcp::socket& socket) : m_socket(socket)
{
    set_cork(m_socket, 1);
}

SocketCork::~SocketCork()
{
    set_cork(m_socket, 0);
}

Unacknowledged unacknowledged(boost::asio::ip::tcp::socket& socket)
{
    const int fd = socket.native_handle();
    int queued = 0;
    if (::ioctl(fd, SIOCOUTQ, &queued) != 0)
        return {0, true};
    // A reset empties the queue: zero bytes waiting then means nothing.
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || info.tcpi_state == TCP_CLOSE)
        return {0, true};
    return {qint64(queued), false};
}

Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, Route route, std::chrono::milliseconds stall)
{
    using R = Result<std::shared_ptr<FileSender>>;
    if (route == Route::buffered)
        return open_buffered(path, stall);
    // Without waiting: a FIFO put in place of the file would hold the open
    // until a writer came. What was opened is checked, not the name.
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return R::failure(
            QStringLiteral("[Errno %1] %2: '%3'").arg(errno).arg(QString::fromLocal8Bit(std::strerror(errno)), path));
    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return R::failure(not_regular_reason());
    // No read-ahead advice: the kernel sees a front-to-back stream by itself,
    // and the advice costs time on every piece of a file already in memory.

    constexpr int wanted_pipe = 1 << 20;
    constexpr int least_pipe = 64 << 10;
    int ends[2];
    if (route == Route::fastest && ::pipe2(ends, O_CLOEXEC) == 0) {
        Descriptor pipe_out(ends[0]);
        Descriptor pipe_in(ends[1]);
        // The system may allow less than a megabyte per pipe; take what it gives.
        ::fcntl(pipe_in.get(), F_SETPIPE_SZ, wanted_pipe);
        const int size = ::fcntl(pipe_in.get(), F_GETPIPE_SZ);
        if (size >= least_pipe)
            return std::shared_ptr<FileSender>(std::make_shared<SpliceSender>(
                std::move(file), qint64(st.st_size), stall, std::move(pipe_out), std::move(pipe_in), qint64(size)));
    }
    return std::shared_ptr<FileSender>(std::make_shared<SendfileSender>(std::move(file), qint64(st.st_size), stall));
}
