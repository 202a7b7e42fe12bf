#pragma once

#include <functional>

// How the user stops a session from outside: Ctrl+C at a terminal, or
// SIGTERM from a service manager. The interface carries no Qt or platform
// types; each platform has its own file.

// From now on a stop request calls `on_stop` instead of ending the program.
// It may be called on another thread (Windows runs console handlers on a
// thread of their own), so it should only post to the event loop. Between
// requests the program is not woken. Returns false when the requests could
// not be watched; they then end the program as usual.
bool watch_stop_requests(std::function<void()> on_stop);
