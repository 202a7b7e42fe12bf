// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/socket_wait.h"

#include <cerrno>
#include <chrono>
#include <poll.h>

// Waits with poll() against a deadline fixed at the start, so interrupting signals cannot stretch
// the time limit.
SocketReady wait_socket(std::uintptr_t handle, bool for_writing, int timeout_ms)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // With a 1000 ms limit and a signal after 300 ms, the next round waits about 700. A
        // negative value would make poll() wait forever.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{int(handle), short(for_writing ? POLLOUT : POLLIN), 0};
        const int n = ::poll(&waiting, 1, int(left > 0 ? left : 0));
        if (n > 0)
            return SocketReady::ready;
        if (n == 0)
            return SocketReady::timed_out;
        if (errno != EINTR)
            return SocketReady::ready; // let the call on the socket report it
    }
}
