// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Waiting on one socket with a time limit, which the blocking calls of the
// socket library cannot do. The interface carries no platform types; each
// system has its own file.

enum class SocketReady {
    ready, // the socket can be read from (or written to) now, or has failed
    timed_out,
};

// Waits up to `timeout_ms` until the socket `handle` (its native descriptor)
// can be read from, or written to when `for_writing`. A failed or closed
// connection counts as ready: the next call on it tells what happened.
SocketReady wait_socket(std::uintptr_t handle, bool for_writing, int timeout_ms);
