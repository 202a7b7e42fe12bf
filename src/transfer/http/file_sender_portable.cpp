// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/file_sender.h"

// Without a kernel path every route reads into a buffer of one piece.
Result<std::shared_ptr<FileSender>> FileSender::open(const QString& path, Route, std::chrono::milliseconds stall)
{
    return open_buffered(path, stall);
}

// Elsewhere every piece is one large write, which fills its segments anyway.
SocketCork::SocketCork(boost::asio::ip::tcp::socket& socket) : m_socket(socket) { }

SocketCork::~SocketCork() = default;

void widen_send_buffer(boost::asio::ip::tcp::socket& socket, int bytes)
{
    boost::system::error_code ignored;
    socket.set_option(boost::asio::socket_base::send_buffer_size(bytes), ignored);
}

// These systems do not say what is still unacknowledged: what was handed over
// counts, except what a failed write handed over.
Unacknowledged unacknowledged(boost::asio::ip::tcp::socket&)
{
    return {};
}
