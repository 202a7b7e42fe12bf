// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/background_priority.h"

#include <pthread.h>
#include <sched.h>

void lower_current_thread_priority()
{
#ifdef SCHED_IDLE
    // Linux: runs only when no ordinary thread wants the processor.
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
#endif
}
