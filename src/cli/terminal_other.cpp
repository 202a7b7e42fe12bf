// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

// Both functions query standard error itself, through isatty and TIOCGWINSZ, so redirecting only
// standard output changes neither answer.
bool prepare_progress_terminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}

int progress_terminal_columns()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}
