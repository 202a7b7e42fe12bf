// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/socket_wait.h"

#include <winsock2.h>

SocketReady wait_socket(std::uintptr_t handle, bool for_writing, int timeout_ms)
{
    WSAPOLLFD waiting{};
    waiting.fd = SOCKET(handle);
    waiting.events = for_writing ? POLLWRNORM : POLLRDNORM;
    const int n = ::WSAPoll(&waiting, 1, timeout_ms);
    if (n == 0)
        return SocketReady::timed_out;
    return SocketReady::ready; // readiness, or a failure the next call on the socket reports
}
