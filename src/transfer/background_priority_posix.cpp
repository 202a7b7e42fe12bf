// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/background_priority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

void lower_current_thread_priority()
{
#ifdef __linux__
    // On Linux a thread has a niceness of its own. At 10 it gets about a
    // tenth of a processor that an ordinary thread also wants: the window
    // stays quick, and the checks still end on a busy machine (an idle-only
    // thread could wait for minutes there). Elsewhere this call would set
    // the whole process's niceness, so it is left alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}
