// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/http/http_handler.h"

#include <QString>

#include <memory>

class HttpExchange;

// Answers one GET on the thread of its connection: the index page of the
// session's files, or a download of one of them with an optional single byte
// range, reporting progress through the session's HTTPHandler.
class DBIRequestHandler final
{
public:
    // Pieces a download is streamed and accounted in.
    static constexpr qint64 PIECE_BYTES = 131072;
    // What a download asks of its socket's send buffer (the system may
    // double it for its own bookkeeping).
    static constexpr int STREAM_SEND_BUFFER = 4 << 20;
    static constexpr double REPORT_INTERVAL_S = 0.1;
    static constexpr qint64 DEBUG_LINE_BYTES = 10485760;

    DBIRequestHandler(HttpExchange& exchange, const HttpFileMap& file_map, std::shared_ptr<HTTPHandler> signal_emitter);

    void do_GET();
    void send_directory_listing(const HttpFileMap& file_map);
    void send_file_content(const QString& name, const QString& path, HTTPHandler& handler);
    static QString format_size(qint64 size);

private:
    HttpExchange& m_exchange;
    const HttpFileMap& m_file_map;
    std::shared_ptr<HTTPHandler> m_emitter;
};
