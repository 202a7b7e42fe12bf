#include "gui/single_instance.h"

#include "transfer/utility_functions.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTextStream>

SingleInstanceManager::SingleInstanceManager(const QString& id, QObject* parent) : QObject(parent), app_id(id) { }

SingleInstanceManager::~SingleInstanceManager() = default;

bool SingleInstanceManager::try_start(const QStringList& args)
{
    QLocalSocket socket;
    socket.connectToServer(app_id);
    if (socket.waitForConnected(500)) {
        if (!args.isEmpty()) {
            socket.write(args.join(QLatin1Char('\n')).toUtf8());
            socket.waitForBytesWritten(1000);
        }
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(1000);
        return false;
    }

    server = new QLocalServer(this);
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
    QLocalSocket* client = server ? server->nextPendingConnection() : nullptr;
    if (!client)
        return;
    // One read only: the sender writes its whole message at once and closes.
    client->waitForReadyRead(1000);
    const QByteArray bytes = client->readAll();
    if (!bytes.isEmpty()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError())
            print_console_line(QStringLiteral("Error decoding message: the data is not valid UTF-8"));
        else
            emit message_received(text);
    }
    client->disconnectFromServer();
    client->deleteLater();
}

void SingleInstanceManager::cleanup()
{
    if (!server)
        return;
    server->close();
    QLocalServer::removeServer(app_id);
}
