#include "transfer/http/file_sender.h"

#include <QFile>

#include <boost/asio/write.hpp>

#include <vector>

namespace {

class BufferedSender final : public FileSender
{
public:
    explicit BufferedSender(std::unique_ptr<QFile> file) : m_file(std::move(file)) { }

    Piece send(boost::asio::ip::tcp::socket& socket, qint64 count) override
    {
        Piece piece;
        m_buffer.resize(std::size_t(count));
        const qint64 n = m_file->read(m_buffer.data(), count);
        if (n < 0) {
            piece.status = Status::failed;
            piece.error = m_file->errorString();
            return piece;
        }
        boost::system::error_code ec;
        piece.bytes = qint64(boost::asio::write(socket, boost::asio::buffer(m_buffer.data(), std::size_t(n)), ec));
        if (ec == boost::asio::error::broken_pipe || ec == boost::asio::error::connection_reset) {
            piece.status = Status::peer_gone;
        } else if (ec) {
            piece.status = Status::failed;
            piece.error = QString::fromStdString(ec.message());
        } else if (n < count) {
            piece.status = Status::end_of_file;
        }
        return piece;
    }

private:
    std::unique_ptr<QFile> m_file;
    std::vector<char> m_buffer;
};

} // namespace

Result<std::shared_ptr<FileSender>> FileSender::open_buffered(const QString& path, qint64 start)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || !file->seek(start))
        return Result<std::shared_ptr<FileSender>>::failure(QStringLiteral("%1: '%2'").arg(file->errorString(), path));
    return std::shared_ptr<FileSender>(std::make_shared<BufferedSender>(std::move(file)));
}
