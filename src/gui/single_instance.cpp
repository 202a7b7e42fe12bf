// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/single_instance.h"

#include "transfer/utility_functions.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

SingleInstanceManager::SingleInstanceManager(const QString& id, QObject* parent) : QObject(parent), app_id(id) { }

SingleInstanceManager::~SingleInstanceManager() = default;

namespace {

// Attempts to reach a running instance that is slow to answer before this
// launch gives up on it (without ever taking its name).
constexpr int CONNECT_ATTEMPTS = 3;
constexpr int CONNECT_WAIT_MS = 500;
// A connection that has not finished its message within this time is
// handed on with what arrived, or dropped when nothing did.
constexpr int RECEIVE_WAIT_MS = 1000;
// Far more than thousands of paths; a sender that goes on is not a launch of ours.
constexpr qsizetype MAX_MESSAGE_BYTES = 64 * 1024 * 1024;

} // namespace

bool SingleInstanceManager::try_start(const QStringList& args)
{
    bool gone = false;
    for (int attempt = 0; attempt < CONNECT_ATTEMPTS && !gone; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(app_id);
        if (socket.waitForConnected(CONNECT_WAIT_MS)) {
            if (!args.isEmpty()) {
                socket.write(args.join(QLatin1Char('\n')).toUtf8());
                socket.waitForBytesWritten(1000);
            }
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return false;
        }
        // Only a name with nobody behind it may be taken over. A time-out
        // means a live instance that is busy: its name stays its own.
        gone = socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError;
    }

    server = new QLocalServer(this);
    if (!gone) {
        print_console_line(QStringLiteral("Warning: Could not start single instance server: another instance "
                                          "holds the name %1 but does not answer")
                               .arg(app_id));
        return true;
    }
    // Another user's process must not be able to feed us paths.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // An instance that died without cleaning up leaves its socket entry behind.
    QLocalServer::removeServer(app_id);
    if (!server->listen(app_id)) {
        print_console_line(
            QStringLiteral("Warning: Could not start single instance server: %1").arg(server->errorString()));
        return true;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstanceManager::_on_new_connection);
    return true;
}

void SingleInstanceManager::_on_new_connection()
{
    // Nothing here waits: each connection collects its bytes as they come and
    // ends when its sender closes or its time is up, so silent connections
    // can neither block the window nor keep later launches out.
    while (server && server->hasPendingConnections()) {
        QLocalSocket* client = server->nextPendingConnection();
        if (!client)
            return;
        auto received = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        auto* timer = new QTimer(client);
        timer->setSingleShot(true);

        const auto finish = [this, client, received, done] {
            if (*done)
                return;
            *done = true;
            received->append(client->readAll());
            client->disconnect(this);
            client->abort();
            client->deleteLater();
            deliver(*received);
        };
        connect(client, &QLocalSocket::readyRead, this, [client, received, done] {
            if (*done)
                return;
            received->append(client->readAll());
            if (received->size() > MAX_MESSAGE_BYTES) {
                *done = true;
                print_console_line(QStringLiteral("Error decoding message: the message is too large"));
                client->abort();
                client->deleteLater();
            }
        });
        connect(client, &QLocalSocket::disconnected, this, finish);
        connect(timer, &QTimer::timeout, this, finish);
        timer->start(RECEIVE_WAIT_MS);
        // A sender that wrote and closed before we looked is finished already.
        if (client->state() != QLocalSocket::ConnectedState)
            QTimer::singleShot(0, this, finish);
    }
}

void SingleInstanceManager::deliver(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        print_console_line(QStringLiteral("Error decoding message: the data is not valid UTF-8"));
    else
        emit message_received(text);
}

void SingleInstanceManager::cleanup()
{
    // Only a name this process listens on is its own to remove.
    if (!server || !server->isListening())
        return;
    server->close();
    QLocalServer::removeServer(app_id);
}
