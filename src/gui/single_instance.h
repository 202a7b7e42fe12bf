// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Keeps the program to one instance per user: the first launch listens on a
// local socket; a later launch hands its paths over and ends.
class SingleInstanceManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstanceManager)

public:
    static inline const QString DEFAULT_APP_ID = QStringLiteral("corvane_qt_instance");
    static inline const QString ALREADY_RUNNING_MESSAGE
        = QStringLiteral("Another instance is already running. Files sent to existing instance.");

    explicit SingleInstanceManager(const QString& app_id = DEFAULT_APP_ID, QObject* parent = nullptr);
    ~SingleInstanceManager() override;

    // True when this process is the first instance (listening, or running
    // without a channel when listening failed); false when another instance
    // was reached and `args` were handed to it.
    bool try_start(const QStringList& args);
    void cleanup();

    QString app_id;
    QLocalServer* server = nullptr; // owned through the QObject parent

signals:
    void message_received(const QString& message);

private:
    void _on_new_connection();
    void deliver(const QByteArray& bytes);
};
