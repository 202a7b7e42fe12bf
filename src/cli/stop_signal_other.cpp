#include "cli/stop_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler's end of a socket pair; the event loop watches the other.
int g_wake_fd = -1;

extern "C" void on_stop_signal(int)
{
    // Only async-signal-safe calls here: one byte wakes the event loop.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wake_fd, &byte, 1);
    errno = saved;
}

} // namespace

bool watch_stop_requests(std::function<void()> on_stop)
{
    int ends[2];
    if (g_wake_fd >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    g_wake_fd = ends[1];
    const int watched = ends[0];
    auto* notifier = new QSocketNotifier(watched, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [watched, on_stop = std::move(on_stop)] {
        char bytes[16];
        while (::read(watched, bytes, sizeof bytes) > 0) { }
        on_stop();
    });

    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}
