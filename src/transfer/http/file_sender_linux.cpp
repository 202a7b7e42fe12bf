#include "transfer/http/file_sender.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/sendfile.h>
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

void wait_writable(int socket)
{
    pollfd waiting{socket, POLLOUT, 0};
    ::poll(&waiting, 1, -1);
}

// Moves file pages to the socket through a pipe of our own, by reference:
// a megabyte of the file at a time into the pipe, then the piece asked for
// out of it. That takes a fifth less of the sending core than sendfile,
// whose pipe holds 64 KiB, so a link that the core limits (loopback, 10 Gb/s)
// goes faster.
class SpliceSender final : public FileSender
{
public:
    SpliceSender(Descriptor file, Descriptor pipe_out, Descriptor pipe_in, qint64 start, qint64 length,
                 qint64 pipe_bytes)
        : m_file(std::move(file)), m_pipe_out(std::move(pipe_out)), m_pipe_in(std::move(pipe_in)), m_offset(start),
          m_unread(length), m_pipe_bytes(pipe_bytes)
    { }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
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
            const ssize_t n
                = ::splice(m_pipe_out.get(), nullptr, out, nullptr,
                           std::size_t(std::min(m_in_pipe, count - piece.bytes)), SPLICE_F_MOVE | SPLICE_F_MORE);
            if (n > 0) {
                m_in_pipe -= n;
                piece.bytes += n;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno == EAGAIN) {
                wait_writable(out);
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
    Descriptor m_pipe_out;
    Descriptor m_pipe_in;
    qint64 m_offset;
    qint64 m_unread; // of the range, not yet in the pipe
    qint64 m_pipe_bytes; // what the pipe holds at most
    qint64 m_in_pipe = 0;
};

// Where no pipe of a useful size can be had (descriptors or the user's pipe
// allowance run out under many connections): the kernel's own path.
class SendfileSender final : public FileSender
{
public:
    SendfileSender(Descriptor file, qint64 start) : m_file(std::move(file)), m_offset(start) { }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        const int out = socket.native_handle();
        while (piece.bytes < count) {
            off_t offset = off_t(m_offset);
            const ssize_t n = ::sendfile(out, m_file.get(), &offset, std::size_t(count - piece.bytes));
            if (n > 0) {
                m_offset += n;
                piece.bytes += n;
            } else if (n == 0) {
                piece.status = Status::end_of_file;
                return piece;
            } else if (errno == EINTR) {
                continue;
            } else if (errno == EAGAIN) {
                wait_writable(out);
            } else {
                return failed_piece(piece.bytes);
            }
        }
        return piece;
    }

private:
    Descriptor m_file;
    qint64 m_offset;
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

Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, qint64 start, qint64 length, Route route)
{
    if (route == Route::buffered)
        return open_buffered(path, start);
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return Result<std::shared_ptr<FileSender>>::failure(
            QStringLiteral("[Errno %1] %2: '%3'").arg(errno).arg(QString::fromLocal8Bit(std::strerror(errno)), path));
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
                std::move(file), std::move(pipe_out), std::move(pipe_in), start, length, qint64(size)));
    }
    return std::shared_ptr<FileSender>(std::make_shared<SendfileSender>(std::move(file), start));
}
