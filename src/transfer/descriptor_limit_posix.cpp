// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/descriptor_limit.h"

#include <sys/resource.h>

#ifdef __APPLE__
#include <sys/syslimits.h>
#endif

// Reads and raises the process's soft RLIMIT_NOFILE; both functions return -1 alike for a failed
// query and for an unlimited soft limit.
long descriptor_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return long(limit.rlim_cur);
}

long raise_descriptor_limit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    rlim_t wanted = limit.rlim_max;
#ifdef __APPLE__
    // macOS refuses a soft limit above OPEN_MAX, whatever the hard limit says.
    if (wanted == RLIM_INFINITY || wanted > rlim_t(OPEN_MAX))
        wanted = OPEN_MAX;
#endif
    // Only ever raises: a soft limit of 1,024 under a hard limit of 4,096 becomes 4,096.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        rlimit raised = limit;
        raised.rlim_cur = wanted;
        // On refusal `limit` keeps the old values, so the return still tells what is in force.
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? -1 : long(limit.rlim_cur);
}
