#include "transfer/http/file_sender.h"

// Without a kernel path every route reads into a buffer of one piece.
Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, qint64 start, qint64, Route)
{
    return open_buffered(path, start);
}

// Elsewhere every piece is one large write, which fills its segments anyway.
SocketCork::SocketCork(boost::asio::ip::tcp::socket& socket) : m_socket(socket) { }

SocketCork::~SocketCork() = default;

void widen_send_buffer(boost::asio::ip::tcp::socket& socket, int bytes)
{
    boost::system::error_code ignored;
    socket.set_option(boost::asio::socket_base::send_buffer_size(bytes), ignored);
}
