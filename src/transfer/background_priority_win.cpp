// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/background_priority.h"

#include <windows.h>

void lower_current_thread_priority()
{
    // Below every ordinary thread, yet above idle-only work, so the checks
    // still end on a busy machine.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
}
