// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

// How the user stops a session from outside: Ctrl+C at a terminal, or
// SIGTERM from a service manager. The interface carries no Qt or platform
// types; each platform has its own file.

// While it lives, a stop request calls `on_stop` instead of ending the
// program, and between requests nothing wakes the program. `on_stop` may be
// called on another thread (Windows runs console handlers on a thread of
// their own), so it should only post to the event loop. One at a time.
class StopRequestWatch
{
public:
    explicit StopRequestWatch(std::function<void()> on_stop);
    ~StopRequestWatch() // requests end the program again
    {
        if (std::exchange(m_watching, false))
            unwatch();
    }
    StopRequestWatch(const StopRequestWatch&) = delete;
    StopRequestWatch& operator=(const StopRequestWatch&) = delete;

    // False when the requests could not be watched; they then end the
    // program as usual.
    bool watching() const { return m_watching; }

private:
    void unwatch(); // undoes what the constructor set up, on each system its own way
    bool m_watching = false;
};
