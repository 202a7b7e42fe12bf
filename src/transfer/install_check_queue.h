// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/install_checks.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Checks the headers of files in the background, a few at a time, for the
// queue: files are handed in as they are taken in, and the results come back
// on the owner's thread in batches, one event per batch whatever the number
// of files, so tens of thousands of checks never flood the window. A file
// forgotten before its check ends (its row went away) is not reported.
class InstallCheckQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstallCheckQueue)

public:
    explicit InstallCheckQueue(int threads = 2, QObject* parent = nullptr);
    // Stops the checks; a check under way finishes first.
    ~InstallCheckQueue() override;

    // Checks these files (name, path), after those handed in before. A path
    // already waiting is not checked twice.
    void enqueue(const QList<std::pair<QString, QString>>& files);
    // These paths' checks are no longer wanted.
    void forget(const QSet<QString>& paths);
    void forget_all();
    // Whether every file handed in has been checked and reported.
    bool idle() const;

    // How a file is checked: check_install_file() unless replaced (tests).
    using Checker = std::function<InstallCheck(const QString& path)>;
    void set_checker(Checker checker);

signals:
    // Results in the order they were made.
    void checked(const QList<CheckedFile>& results);

private:
    void work(const std::stop_token& stop);
    void deliver();

    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    struct Pending
    {
        QString name;
        QString path;
        quint64 ticket; // which handing-in of the path this is
    };
    std::deque<Pending> m_pending;
    QHash<QString, quint64> m_wanted; // path to the ticket of its check waiting or under way
    quint64 m_next_ticket = 0;
    QList<CheckedFile> m_outbox;
    bool m_delivery_posted = false;
    int m_in_flight = 0;
    Checker m_checker = check_install_file;
    std::vector<std::jthread> m_threads;
};
