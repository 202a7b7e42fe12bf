// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal.h"

#include <windows.h>

namespace {

HANDLE error_handle()
{
    return GetStdHandle(STD_ERROR_HANDLE);
}

} // namespace

bool prepare_progress_terminal()
{
    // Names and the activity lines are UTF-8.
    SetConsoleOutputCP(CP_UTF8);
    const HANDLE handle = error_handle();
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return false; // redirected to a file or a pipe
    // The live line redraws itself with "\r" and an erase sequence; consoles
    // before Windows 10 do not understand the latter, so they get plain lines.
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING | ENABLE_PROCESSED_OUTPUT) != 0;
}

int progress_terminal_columns()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(error_handle(), &info))
        return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}
