// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/http/http_handler.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>
#include <vector>

// A raw HTTP client over a plain socket, so the exact bytes of a response are
// checked, and a recorder of an HTTPHandler's signals.

// Sends `request` as it is to 127.0.0.1:`port` from the loopback address
// `from` and reads until the server closes the connection or `timeout_ms`
// have passed. Empty when the connection cannot be made.
QByteArray raw_exchange(quint16 port, const QByteArray& request, int timeout_ms = 30000,
                        const char* from = "127.0.0.1");
// "GET {target} HTTP/1.0" with the given extra header lines.
QByteArray get_request(const QByteArray& target, const QList<QByteArray>& header_lines = {});

// A response split into its parts, as received.
struct RawResponse
{
    QByteArray status_line;
    QList<QPair<QByteArray, QByteArray>> headers; // in order, names as sent
    QByteArray body;
    bool complete_head = false;

    QByteArray header(const QByteArray& name) const; // first match, case-insensitive
    QList<QByteArray> header_names() const;
};
RawResponse split_response(const QByteArray& raw);

// Whether something listens on 127.0.0.1:`port`.
bool port_accepts(quint16 port);
// A port that was free a moment ago.
quint16 free_port();

// Records the signals of an HTTPHandler on the thread it lives in (queued
// from the server and connection threads). Lines: "log info Starting
// transfer: a.nsp", "started", "stopped", "progress a.nsp", "file_progress
// a.nsp 50", "complete a.nsp".
class HttpSessionRecorder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpSessionRecorder)

public:
    explicit HttpSessionRecorder(HTTPHandler& handler, QObject* parent = nullptr);

    bool wait_for(const QString& line, int timeout_ms = 10000);
    int count(const QString& line) const { return int(events.count(line)); }
    QStringList logs() const; // the "log ..." lines

    QStringList events;
    std::vector<ProgressReport> reports;
    // "failed a.nsp" lines come from transfer_failed.
    QString started_address;
    int started_port = 0;
};

// Serves `files` on a free loopback port and waits until it is bound.
struct RunningHttpSession
{
    explicit RunningHttpSession(const FileList& files, HttpLimits limits = {});
    ~RunningHttpSession();

    std::shared_ptr<HTTPHandler> handler;
    std::unique_ptr<HttpSessionRecorder> recorder;
    quint16 port = 0;
};
