#include "transfer/http/file_sender.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <unistd.h>

namespace {

class SendfileSender final : public FileSender
{
public:
    SendfileSender(int fd, qint64 start) : m_fd(fd), m_offset(start) { }
    ~SendfileSender() override { ::close(m_fd); }
    SendfileSender(const SendfileSender&) = delete;
    SendfileSender& operator=(const SendfileSender&) = delete;

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        const int out = socket.native_handle();
        while (piece.bytes < count) {
            off_t offset = off_t(m_offset);
            const ssize_t n = ::sendfile(out, m_fd, &offset, std::size_t(count - piece.bytes));
            if (n > 0) {
                m_offset += n;
                piece.bytes += n;
                continue;
            }
            if (n == 0) {
                piece.status = Status::end_of_file;
                return piece;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd waiting{out, POLLOUT, 0};
                ::poll(&waiting, 1, -1);
                continue;
            }
            if (errno == EPIPE || errno == ECONNRESET) {
                piece.status = Status::peer_gone;
                return piece;
            }
            piece.status = Status::failed;
            piece.error = QString::fromLocal8Bit(std::strerror(errno));
            return piece;
        }
        return piece;
    }

private:
    int m_fd;
    qint64 m_offset;
};

} // namespace

Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, qint64 start)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result<std::shared_ptr<FileSender>>::failure(
            QStringLiteral("[Errno %1] %2: '%3'").arg(errno).arg(QString::fromLocal8Bit(std::strerror(errno)), path));
    // The kernel reads ahead for a front-to-back stream; tell it so.
    ::posix_fadvise(fd, off_t(start), 0, POSIX_FADV_SEQUENTIAL);
    return std::shared_ptr<FileSender>(std::make_shared<SendfileSender>(fd, start));
}
