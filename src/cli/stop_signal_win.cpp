// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_signal.h"

#include <windows.h>

#include <utility>

namespace {

// The handler runs on a thread of the system's; the lock keeps the callback
// from being called while the watch goes away. (A system lock: MinGW's
// default thread model has no std::mutex.)
SRWLOCK g_lock = SRWLOCK_INIT;
std::function<void()> g_on_stop;

class Guard
{
public:
    Guard() { AcquireSRWLockExclusive(&g_lock); }
    ~Guard() { ReleaseSRWLockExclusive(&g_lock); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

BOOL WINAPI on_console_event(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // closing the console window or logging off ends the program as usual
    const Guard guard;
    if (!g_on_stop)
        return FALSE;
    g_on_stop();
    return TRUE;
}

} // namespace

StopRequestWatch::StopRequestWatch(std::function<void()> on_stop)
{
    {
        const Guard guard;
        if (g_on_stop)
            return;
        g_on_stop = std::move(on_stop);
    }
    m_watching = SetConsoleCtrlHandler(on_console_event, TRUE) != 0;
    if (!m_watching)
        unwatch();
}

void StopRequestWatch::unwatch()
{
    SetConsoleCtrlHandler(on_console_event, FALSE);
    const Guard guard;
    g_on_stop = nullptr;
}
