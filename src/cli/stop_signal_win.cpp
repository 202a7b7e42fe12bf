#include "cli/stop_signal.h"

#include <windows.h>

#include <utility>

namespace {

std::function<void()> g_on_stop;

BOOL WINAPI on_console_event(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // closing the console window or logging off ends the program as usual
    g_on_stop();
    return TRUE;
}

} // namespace

bool watch_stop_requests(std::function<void()> on_stop)
{
    if (g_on_stop)
        return false;
    g_on_stop = std::move(on_stop);
    return SetConsoleCtrlHandler(on_console_event, TRUE) != 0;
}
