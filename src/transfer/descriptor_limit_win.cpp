// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/descriptor_limit.h"

// Windows has no per-process limit on sockets and file handles to raise.
long raise_descriptor_limit()
{
    return -1;
}

long descriptor_limit()
{
    return -1;
}
