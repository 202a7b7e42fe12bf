// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/install_check_queue.h"

#include "transfer/background_priority.h"

#include <QMetaObject>

// Runs checks on worker threads and hands the results to the owner's thread. A path goes from the
// pending list through a worker to the outbox, which a queued call to deliver() empties in one
// signal. One mutex guards all of this state but is released during a check and during the signal.
// A ticket for each path tells whether a finished check is still wanted.
InstallCheckQueue::InstallCheckQueue(int threads, QObject* parent) : QObject(parent)
{
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_threads.emplace_back([this](std::stop_token stop) {
            // Nobody waits for a check: the window and the transfers come first.
            lower_current_thread_priority();
            work(stop);
        });
}

InstallCheckQueue::~InstallCheckQueue()
{
    // All are asked to stop before any is joined, so the wait is for checks running side by side,
    // not one after another.
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_wake.notify_all();
    m_threads.clear(); // joins
}

void InstallCheckQueue::enqueue(const QList<std::pair<QString, QString>>& files)
{
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [name, path] : files) {
            // Covers checks under way too, as a path leaves m_wanted only when its check ends or
            // it is forgotten.
            if (m_wanted.contains(path))
                continue;
            m_wanted.insert(path, ++m_next_ticket);
            m_pending.push_back({name, path, m_next_ticket});
        }
    }
    m_wake.notify_all();
}

void InstallCheckQueue::forget(const QSet<QString>& paths)
{
    const std::lock_guard lock(m_mutex);
    for (const QString& path : paths)
        m_wanted.remove(path);
    std::erase_if(m_pending, [&](const Pending& file) { return paths.contains(file.path); });
    m_outbox.removeIf([&](const CheckedFile& file) { return paths.contains(file.path); });
}

void InstallCheckQueue::forget_all()
{
    const std::lock_guard lock(m_mutex);
    m_wanted.clear();
    m_pending.clear();
    m_outbox.clear();
}

bool InstallCheckQueue::idle() const
{
    const std::lock_guard lock(m_mutex);
    // A posted delivery counts as work even if forget() has emptied the outbox since.
    return m_pending.empty() && m_in_flight == 0 && m_outbox.isEmpty() && !m_delivery_posted;
}

void InstallCheckQueue::set_checker(Checker checker)
{
    const std::lock_guard lock(m_mutex);
    m_checker = std::move(checker);
}

void InstallCheckQueue::work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, stop, [this] { return !m_pending.empty(); });
        if (stop.stop_requested())
            return;
        const Pending next = m_pending.front();
        m_pending.pop_front();
        ++m_in_flight;
        // Copied under the lock, so set_checker() can replace the checker while this one runs.
        const Checker check = m_checker;
        lock.unlock();
        CheckedFile result{next.name, next.path, check(next.path)};
        lock.lock();
        --m_in_flight;
        // Forgotten meanwhile, or forgotten and handed in again: only the
        // check still wanted is reported.
        const auto wanted = m_wanted.constFind(next.path);
        // A path queued as ticket 5, forgotten and queued again as 9 has its first result dropped
        // here.
        if (wanted == m_wanted.constEnd() || *wanted != next.ticket)
            continue;
        m_wanted.erase(wanted);
        m_outbox.append(std::move(result));
        if (!std::exchange(m_delivery_posted, true))
            QMetaObject::invokeMethod(this, &InstallCheckQueue::deliver, Qt::QueuedConnection);
    }
}

void InstallCheckQueue::deliver()
{
    QList<CheckedFile> batch;
    {
        const std::lock_guard lock(m_mutex);
        batch.swap(m_outbox);
        // Cleared under the same lock as the swap, so a later result posts a new event.
        m_delivery_posted = false;
    }
    if (!batch.isEmpty())
        emit checked(batch);
}
