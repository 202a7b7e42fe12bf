// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>

#include <atomic>

// What the window needs of a serving session's worker, USB or HTTP: whether it
// is meant to run, and a way to stop it. Each worker sets `is_running` on its
// own thread and clears it when it ends; `stop()` clears it from the GUI
// thread and returns once the worker's thread has finished.
class SessionWorker : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;
    ~SessionWorker() override = default;

    virtual void stop() = 0;

    std::atomic_bool is_running{false};
};
