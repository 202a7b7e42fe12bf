// SPDX-License-Identifier: GPL-3.0-or-later
// Clients that misbehave towards an HTTP server on loopback, for
// bench_http_abuse.sh: connections that send half a request head and wait,
// and clients that ask for a large file and never read it. They come from
// addresses of their own in 127/8 (Linux routes all of it to lo), so the
// server counts them apart from a client on 127.0.0.1.
//
//   bench_http_abuser PORT PATH [half-heads=3000] [non-readers=300] [first=2] [last=9]
//
// Half-heads come from 127.0.0.first up to the middle of the range and
// non-readers from the rest: sharing addresses, whichever kind came first
// would take every place the server allows per address. A connection the
// server closes (a 503, or no reply at all) opens again a second later, as
// the 503's Retry-After asks, so the pressure holds for as long as the abuse
// does.
//
// It starts idle. Signals: USR2 starts the abuse, and the next USR2 ends it
// (every connection closed) until the one after; USR1 stops opening
// connections but keeps those open, so only the server's own time limits end
// them; TERM quits. "ready" is printed once every connection of a start has
// sent its request; a summary per kind at USR1 and at the end.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum class Kind { half_head, non_reader };

struct Slot
{
    Kind kind = Kind::half_head;
    in_addr from{};
    int fd = -1;
    bool request_sent = false;
    bool served = false; // a non-reader whose 200 head came: held unread
    Clock::time_point opened;
};

struct Counts
{
    long connections = 0;
    long refused_503 = 0;
    long served = 0; // non-readers: a 200 head arrived, the body is left unread
    long unanswered = 0; // closed by the server without a reply
    long other_reply = 0;
    long connect_failed = 0;
    double unanswered_min_s = 1e9; // how long an unanswered one was held
    double unanswered_max_s = 0;
};

volatile std::sig_atomic_t g_running = 0; // toggled by USR2
volatile std::sig_atomic_t g_hold = 0;
volatile std::sig_atomic_t g_end = 0;

int g_epoll = -1;
sockaddr_in g_server{};
std::string g_half_request;
std::string g_full_request;
std::vector<Slot> g_slots;
Counts g_counts[2];
std::deque<std::pair<Clock::time_point, std::size_t>> g_retry; // due in order: every delay is the same

Counts& counts(const Slot& slot)
{
    return g_counts[slot.kind == Kind::half_head ? 0 : 1];
}

void close_slot(Slot& slot)
{
    ::close(slot.fd); // also leaves the epoll set
    slot.fd = -1;
    slot.request_sent = false;
    slot.served = false;
}

// The server is done with this connection: open it again in a second.
void end_slot(std::size_t index)
{
    close_slot(g_slots[index]);
    g_retry.emplace_back(Clock::now() + std::chrono::seconds(1), index);
}

bool open_slot(std::size_t index)
{
    Slot& slot = g_slots[index];
    slot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (slot.fd < 0) {
        std::perror("socket");
        return false;
    }
    const int one = 1;
    // The port is chosen at connect(), by the whole address pair: with a
    // port bound up front, one address would run out of ports early.
    ::setsockopt(slot.fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
    if (slot.kind == Kind::non_reader) {
        // A small window: the server's buffers fill at once and then it waits.
        const int small = 4096;
        ::setsockopt(slot.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = slot.from;
    if (::bind(slot.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::perror("bind");
        return false;
    }
    ++counts(slot).connections;
    slot.opened = Clock::now();
    if (::connect(slot.fd, reinterpret_cast<sockaddr*>(&g_server), sizeof g_server) != 0 && errno != EINPROGRESS) {
        ++counts(slot).connect_failed;
        end_slot(index);
        return true;
    }
    epoll_event event{};
    event.events = EPOLLOUT;
    event.data.u64 = index;
    ::epoll_ctl(g_epoll, EPOLL_CTL_ADD, slot.fd, &event);
    return true;
}

void on_event(std::size_t index, std::uint32_t events)
{
    Slot& slot = g_slots[index];
    Counts& c = counts(slot);
    if (!slot.request_sent) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(slot.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        const std::string& request = slot.kind == Kind::half_head ? g_half_request : g_full_request;
        // A few dozen bytes into an empty send buffer go in one piece.
        if (error != 0 || (events & EPOLLERR)
            || ::send(slot.fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) {
            ++c.connect_failed;
            end_slot(index);
            return;
        }
        slot.request_sent = true;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = index;
        ::epoll_ctl(g_epoll, EPOLL_CTL_MOD, slot.fd, &event);
        return;
    }
    // A non-reader only peeks at the status line and leaves every byte in
    // its receive buffer, so the server's window stays shut.
    char head[64];
    const ssize_t n = ::recv(slot.fd, head, sizeof head, slot.kind == Kind::non_reader ? MSG_PEEK : 0);
    const double since_open_ms = std::chrono::duration<double, std::milli>(Clock::now() - slot.opened).count();
    if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        ++c.unanswered;
        c.unanswered_min_s = std::min(c.unanswered_min_s, since_open_ms / 1000);
        c.unanswered_max_s = std::max(c.unanswered_max_s, since_open_ms / 1000);
        end_slot(index);
        return;
    }
    if (n < 12)
        return; // the rest of the status line is on its way (the server writes it whole)
    const std::string status(head + 9, 3);
    if (status == "503") {
        ++c.refused_503;
        end_slot(index);
    } else if (slot.kind == Kind::non_reader && status == "200") {
        ++c.served;
        slot.served = true;
        ::epoll_ctl(g_epoll, EPOLL_CTL_DEL, slot.fd, nullptr); // held, never read
    } else {
        ++c.other_reply;
        end_slot(index);
    }
}

void print_summary(const char* when, int first, int middle, int last)
{
    const auto line = [&](const char* what, const Counts& c, int from, int to) {
        long open = 0;
        long held_unread = 0;
        for (const Slot& slot : g_slots) {
            if (&counts(slot) == &c) {
                open += slot.fd >= 0;
                held_unread += slot.served;
            }
        }
        std::printf("%s: %-11s from 127.0.0.%d-%d: %ld connections, %ld got 503, %ld served, %ld closed unanswered",
                    when, what, from, to, c.connections, c.refused_503, c.served, c.unanswered);
        if (c.unanswered > 0)
            std::printf(" (after %.1f-%.1f s)", c.unanswered_min_s, c.unanswered_max_s);
        std::printf(", %ld other replies, %ld failed to connect, %ld open now", c.other_reply, c.connect_failed, open);
        if (c.served > 0)
            std::printf(", %ld held unread", held_unread);
        std::printf("\n");
    };
    line("half-heads", g_counts[0], first, middle);
    line("non-readers", g_counts[1], middle + 1, last);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PORT PATH [half-heads=3000] [non-readers=300] [first=2] [last=9]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const std::string path = argv[2];
    const int half_heads = argc > 3 ? std::atoi(argv[3]) : 3000;
    const int non_readers = argc > 4 ? std::atoi(argv[4]) : 300;
    const int first = argc > 5 ? std::atoi(argv[5]) : 2;
    const int last = argc > 6 ? std::atoi(argv[6]) : 9;
    const int middle = first + (last - first + 1) / 2 - 1;
    if (first < 2 || last <= first || last > 254) {
        std::fprintf(stderr, "needs at least two addresses in 127.0.0.2-254\n");
        return 2;
    }

    // Every connection is a descriptor: raise the soft limit as far as allowed.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < rlim_t(half_heads + non_readers + 16)) {
        std::fprintf(stderr, "only %llu descriptors allowed\n", static_cast<unsigned long long>(limit.rlim_cur));
        return 1;
    }

    g_half_request = "GET " + path + " HTTP/1.0\r\nHost: a";
    g_full_request = "GET " + path + " HTTP/1.0\r\nHost: a\r\n\r\n";
    g_server.sin_family = AF_INET;
    g_server.sin_port = htons(std::uint16_t(port));
    g_server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    const auto add = [](Kind kind, int last_byte) {
        Slot slot;
        slot.kind = kind;
        slot.from.s_addr = htonl((127u << 24) | unsigned(last_byte));
        g_slots.push_back(slot);
    };
    // Non-readers first: the half-heads' flood must not keep them from
    // getting their places.
    for (int i = 0; i < non_readers; ++i)
        add(Kind::non_reader, middle + 1 + i % (last - middle));
    for (int i = 0; i < half_heads; ++i)
        add(Kind::half_head, first + i % (middle - first + 1));

    std::signal(SIGUSR2, [](int) { g_running = !g_running; });
    std::signal(SIGUSR1, [](int) { g_hold = 1; });
    std::signal(SIGTERM, [](int) { g_end = 1; });
    std::signal(SIGINT, [](int) { g_end = 1; });
    g_epoll = ::epoll_create1(EPOLL_CLOEXEC);

    bool running = false;
    bool holding = false;
    bool ready = true;
    std::vector<epoll_event> events(1024);
    while (!g_end) {
        if (g_hold && !holding) {
            holding = true;
            print_summary("abuse", first, middle, last);
        }
        if (!holding && bool(g_running) != running) {
            running = g_running;
            g_retry.clear();
            for (std::size_t i = 0; i < g_slots.size(); ++i) {
                if (g_slots[i].fd >= 0)
                    close_slot(g_slots[i]);
                if (running && !open_slot(i))
                    return 1;
            }
            ready = !running;
        }
        int timeout = 100; // wakes for the signals' flags
        if (!holding && !g_retry.empty()) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(g_retry.front().first - Clock::now());
            timeout = int(std::clamp<long long>(wait.count(), 0, timeout));
        }
        const int n = ::epoll_wait(g_epoll, events.data(), int(events.size()), timeout);
        for (int i = 0; i < n; ++i)
            on_event(std::size_t(events[std::size_t(i)].data.u64), events[std::size_t(i)].events);
        while (running && !holding && !g_retry.empty() && g_retry.front().first <= Clock::now()) {
            const std::size_t index = g_retry.front().second;
            g_retry.pop_front();
            if (!open_slot(index))
                return 1;
        }
        if (!ready
            && std::all_of(g_slots.begin(), g_slots.end(), [](const Slot& s) { return s.request_sent || s.fd < 0; })) {
            ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    print_summary(holding ? "held" : "abuse", first, middle, last);
    return 0;
}
