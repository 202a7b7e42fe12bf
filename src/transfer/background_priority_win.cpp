// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/background_priority.h"

#include <windows.h>

void lower_current_thread_priority()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
}
