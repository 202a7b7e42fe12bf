#include "transfer/http/file_sender.h"

// Without a kernel path every route reads into a buffer of one piece.
Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, qint64 start, qint64, Route)
{
    return open_buffered(path, start);
}

// Elsewhere every piece is one large write, which fills its segments anyway.
SocketCork::SocketCork(boost::asio::ip::tcp::socket& socket) : m_socket(socket) { }

SocketCork::~SocketCork() = default;
