// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_signal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// A socket pair: the signal handler writes to one end, the event loop
// watches the other.
int g_wake_fd = -1;
int g_watched_fd = -1;
std::unique_ptr<QSocketNotifier> g_notifier;
// What the signals did before the watch, given back when it ends.
struct sigaction g_previous_int = {};
struct sigaction g_previous_term = {};

extern "C" void on_stop_signal(int)
{
    // Only async-signal-safe calls here: one byte wakes the event loop.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wake_fd, &byte, 1);
    errno = saved;
}

bool set_handler()
{
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, &g_previous_int) == 0 && ::sigaction(SIGTERM, &action, &g_previous_term) == 0;
}

void restore_handlers()
{
    ::sigaction(SIGINT, &g_previous_int, nullptr);
    ::sigaction(SIGTERM, &g_previous_term, nullptr);
}

} // namespace

StopRequestWatch::StopRequestWatch(std::function<void()> on_stop)
{
    int ends[2];
    if (g_notifier || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    g_watched_fd = ends[0];
    g_wake_fd = ends[1];
    g_notifier = std::make_unique<QSocketNotifier>(g_watched_fd, QSocketNotifier::Read);
    QObject::connect(g_notifier.get(), &QSocketNotifier::activated, g_notifier.get(), [on_stop = std::move(on_stop)] {
        char bytes[16];
        while (::read(g_watched_fd, bytes, sizeof bytes) > 0) { }
        on_stop();
    });
    m_watching = set_handler();
    if (!m_watching)
        unwatch();
}

void StopRequestWatch::unwatch()
{
    // The handler goes first, so no signal writes to a closed descriptor.
    restore_handlers();
    g_notifier.reset();
    ::close(std::exchange(g_wake_fd, -1));
    ::close(std::exchange(g_watched_fd, -1));
}
