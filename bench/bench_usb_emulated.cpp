// SPDX-License-Identifier: GPL-3.0-or-later
// USB session throughput through the real libusb code: the worker serving a
// file to the console emulated on umockdev, next to a plain libusb loop of
// 1 MiB bulk writes to the same emulation (of one unchanging buffer, and of
// the file's bytes read into it before each write) and a single-threaded loop
// that speaks the console's protocol, in the same run. The emulation is
// far faster than a USB 2.0 link, so the ratio shows what the worker and its
// libusb layer cost on top of libusb itself, not link speed. The four are
// measured in every round, in turns, and each ratio is the median of the
// rounds' own ratios.
//
//   bench_usb_emulated [file MiB = 256] [passes = 2] [range MiB = 8] [rounds = 5]
//
// Needs libumockdev-preload; the program loads it by starting itself again
// when it is missing. Build without sanitizers.

#include "support/umockdev_console.h"
#include "transfer/usb/dbi_protocol.h"
#include "transfer/usb/libusb_ptr.h"
#include "transfer/usb/usb_handler.h"
#include "transfer/usb/usb_libusb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MiB = 1024 * 1024;

double cpu_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Figure
{
    double mib_per_s = 0;
    double cpu_s_per_gib = 0;
};

struct Measure
{
    Measure()
    {
        timer.start();
        cpu_start = cpu_seconds();
    }
    Figure done(std::uint64_t bytes) const
    {
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double gib = double(bytes) / double(1024 * MiB);
        return {double(bytes) / double(MiB) / seconds, (cpu_seconds() - cpu_start) / gib};
    }
    QElapsedTimer timer;
    double cpu_start = 0;
};

// The console takes `total` bytes in transfers of at most 1 MiB and drops them.
QString drain(UmockdevConsole& console, std::uint64_t total)
{
    std::uint64_t got = 0;
    QByteArray piece;
    while (got < total) {
        if (QString e = console.receive_from_host(std::size_t(std::min<std::uint64_t>(MiB, total - got)), &piece);
            !e.isEmpty())
            return e;
        got += std::uint64_t(piece.size());
    }
    return {};
}

// The emulated console opened and claimed straight through libusb, or
// nothing.
struct PlainConsole
{
    PlainConsole()
    {
        libusb_context* raw = nullptr;
        if (libusb_init(&raw) != LIBUSB_SUCCESS)
            return;
        ctx.reset(raw);
        handle.reset(
            libusb_open_device_with_vid_pid(ctx.get(), UmockdevConsole::vendor_id, UmockdevConsole::product_id));
        claimed = handle && libusb_claim_interface(handle.get(), 0) == LIBUSB_SUCCESS;
    }
    ~PlainConsole()
    {
        if (claimed)
            libusb_release_interface(handle.get(), 0);
    }
    PlainConsole(const PlainConsole&) = delete;
    PlainConsole& operator=(const PlainConsole&) = delete;

    LibusbContextPtr ctx;
    LibusbHandlePtr handle;
    bool claimed = false;
};

// Reference: synchronous 1 MiB bulk writes straight through libusb. With a
// file, each write's bytes are first read from it (front to back, again from
// the start at its end), as a program that serves files must.
Figure plain_libusb(UmockdevConsole& console, std::uint64_t total, const QString& source = {})
{
    const PlainConsole plain;
    if (!plain.claimed)
        return {};
    libusb_device_handle* const handle = plain.handle.get();
    std::vector<unsigned char> buffer(MiB, 0x5a);
    const int fd = source.isEmpty() ? -1 : ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    const off_t file_size = fd >= 0 ? ::lseek(fd, 0, SEEK_END) : 0;
    const auto close_file = qScopeGuard([fd] {
        if (fd >= 0)
            ::close(fd);
    });
    if (!source.isEmpty() && file_size < off_t(MiB))
        return {};

    const Measure measure;
    ConsoleScript console_side([&] { return drain(console, total); });
    for (std::uint64_t sent = 0; sent < total;) {
        const int len = int(std::min<std::uint64_t>(MiB, total - sent));
        if (fd >= 0 && ::pread(fd, buffer.data(), std::size_t(len), off_t(sent % std::uint64_t(file_size))) != len) {
            std::fprintf(stderr, "plain read failed\n");
            return {};
        }
        int transferred = 0;
        const int rc
            = libusb_bulk_transfer(handle, UmockdevConsole::out_endpoint, buffer.data(), len, &transferred, 5000);
        if (rc != LIBUSB_SUCCESS) {
            std::fprintf(stderr, "plain write failed: %s\n", libusb_error_name(rc));
            return {};
        }
        sent += std::uint64_t(transferred);
    }
    if (const QString e = console_side.result(); !e.isEmpty()) {
        std::fprintf(stderr, "plain loop console: %s\n", qPrintable(e));
        return {};
    }
    return measure.done(total);
}

// The console's side of a session: `passes` readings of the file in ranges,
// as DBI reads, each range's data taken and dropped.
QString read_in_ranges(UmockdevConsole& console, const QString& name, std::uint64_t file_size, int passes,
                       std::uint32_t range)
{
    for (int pass = 0; pass < passes; ++pass) {
        for (std::uint64_t offset = 0; offset < file_size; offset += range) {
            const auto size = std::uint32_t(std::min<std::uint64_t>(range, file_size - offset));
            if (QString e = console.dbi_request_range(name, offset, size); !e.isEmpty())
                return e;
            if (QString e = drain(console, size); !e.isEmpty())
                return e;
        }
    }
    return QString();
}

// Second reference: the least a program can do to serve the same session, on
// one thread, through libusb: per range the command exchange, then the file
// read and written 1 MiB at a time. Its gap to the plain loop is what the
// console's protocol costs on the emulation; the worker's gap to it is what
// the worker adds.
Figure plain_protocol(UmockdevConsole& console, const QString& path, const QString& name, std::uint64_t file_size,
                      int passes, std::uint32_t range)
{
    const PlainConsole plain;
    if (!plain.claimed)
        return {};
    libusb_device_handle* const handle = plain.handle.get();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::vector<unsigned char> buffer(MiB);
    const auto transfer = [&](std::uint8_t endpoint, unsigned char* data, int len) {
        int done = 0;
        return libusb_bulk_transfer(handle, endpoint, data, len, &done, 5000) == LIBUSB_SUCCESS ? done : -1;
    };
    const auto send_header = [&](std::uint32_t type, std::uint32_t size) {
        QByteArray header = dbi_protocol::header_bytes(type, dbi_protocol::CMD_ID_FILE_RANGE, size);
        return transfer(UmockdevConsole::out_endpoint, reinterpret_cast<unsigned char*>(header.data()),
                        int(header.size()))
            == int(header.size());
    };

    const Measure measure;
    ConsoleScript console_side([&] { return read_in_ranges(console, name, file_size, passes, range); });
    const std::uint64_t ranges = std::uint64_t(passes) * ((file_size + range - 1) / range);
    bool ok = true;
    for (std::uint64_t i = 0; ok && i < ranges; ++i) {
        unsigned char header[dbi_protocol::HEADER_SIZE];
        ok = transfer(UmockdevConsole::in_endpoint, header, int(sizeof header)) == int(sizeof header);
        const auto command = dbi_protocol::decode_header(reinterpret_cast<const std::byte*>(header), sizeof header);
        ok = ok && command.status == dbi_protocol::HeaderStatus::command
            && send_header(dbi_protocol::CMD_TYPE_ACK, command.header.data_size);
        unsigned char body[1024];
        const int got = ok ? transfer(UmockdevConsole::in_endpoint, body, int(sizeof body)) : -1;
        const auto request = got > 0
            ? dbi_protocol::decode_file_range_body(reinterpret_cast<const std::byte*>(body), std::size_t(got))
            : Result<dbi_protocol::FileRangeRequest>::failure(QString());
        ok = request && send_header(dbi_protocol::CMD_TYPE_RESPONSE, request->range_size)
            && transfer(UmockdevConsole::in_endpoint, header, int(sizeof header)) == int(sizeof header);
        for (std::uint64_t sent = 0; ok && sent < request->range_size;) {
            const auto want = std::size_t(std::min<std::uint64_t>(MiB, request->range_size - sent));
            const ssize_t n = ::pread(fd, buffer.data(), want, off_t(request->range_offset + sent));
            ok = n > 0 && transfer(UmockdevConsole::out_endpoint, buffer.data(), int(n)) == int(n);
            sent += std::uint64_t(std::max<ssize_t>(n, 0));
        }
    }
    ::close(fd);
    const QString error = console_side.result();
    if (!ok || !error.isEmpty()) {
        std::fprintf(stderr, "protocol loop failed: %s\n", qPrintable(error));
        return {};
    }
    return measure.done(file_size * std::uint64_t(passes));
}

// The worker serving `passes` readings of the file in ranges, as DBI reads.
Figure worker_session(UmockdevConsole& console, const FileList& files, std::uint64_t file_size, int passes,
                      std::uint32_t range)
{
    USBHandler::Timing timing;
    timing.sleep = [](int) {}; // the wait after the port reset is not what is measured
    USBHandler handler(files, make_libusb_backend(), timing);
    handler.start();
    const QString name = files.keys().first();

    // The first header read shows the worker connected and polling.
    if (!console.wait_for_host_read(std::chrono::milliseconds(10000))) {
        std::fprintf(stderr, "the worker did not connect\n");
        return {};
    }
    const Measure measure;
    ConsoleScript console_side([&] { return read_in_ranges(console, name, file_size, passes, range); });
    const QString error = console_side.result();
    const Figure figure = measure.done(file_size * std::uint64_t(passes));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "worker session console: %s\n", qPrintable(error));
        return {};
    }
    if (const QString e = console.dbi_exit(); !e.isEmpty())
        std::fprintf(stderr, "EXIT: %s\n", qPrintable(e));
    handler.wait();
    return figure;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of a[i] / b[i]: figures of the same round against each other.
double median_ratio(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return median(ratios);
}

int arg(int argc, char** argv, int index, int fallback)
{
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    if (!UmockdevConsole::preload_active()) {
        const char* old = std::getenv("LD_PRELOAD");
        const std::string preload
            = old && *old ? std::string(old) + ":libumockdev-preload.so.0" : std::string("libumockdev-preload.so.0");
        setenv("LD_PRELOAD", preload.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("cannot start again with libumockdev-preload");
        return 1;
    }
    QCoreApplication app(argc, argv);
    const int file_mib = arg(argc, argv, 1, 256);
    const int passes = arg(argc, argv, 2, 2);
    const auto range = std::uint32_t(arg(argc, argv, 3, 8)) * std::uint32_t(MiB);
    const int rounds = arg(argc, argv, 4, 5);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.nsp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(qsizetype(MiB), Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((i * 131) >> 3);
        for (int i = 0; i < file_mib; ++i)
            file.write(block);
    }
    FileList files;
    files.insert(QStringLiteral("bench.nsp"), path);
    const std::uint64_t file_size = std::uint64_t(file_mib) * MiB;
    const std::uint64_t total = file_size * std::uint64_t(passes);

    UmockdevConsole console;
    console.plug();

    std::vector<double> plain_rate, plain_cpu, reading_rate, reading_cpu, protocol_rate, protocol_cpu, worker_rate,
        worker_cpu;
    for (int round = 0; round < rounds; ++round) {
        // Each round measures all four, the worker last in one round and
        // first in the next, and the ratios are taken per round: this
        // machine's speed drifts more between rounds than within one.
        Figure plain, reading, protocol, worker;
        std::vector<std::function<void()>> steps = {
            [&] { plain = plain_libusb(console, total); },
            [&] { reading = plain_libusb(console, total, path); },
            [&] { protocol = plain_protocol(console, path, QStringLiteral("bench.nsp"), file_size, passes, range); },
            [&] { worker = worker_session(console, files, file_size, passes, range); },
        };
        if (round % 2 == 1)
            std::reverse(steps.begin(), steps.end());
        for (const auto& step : steps)
            step();
        if (plain.mib_per_s <= 0 || reading.mib_per_s <= 0 || protocol.mib_per_s <= 0 || worker.mib_per_s <= 0)
            return 1;
        plain_rate.push_back(plain.mib_per_s);
        plain_cpu.push_back(plain.cpu_s_per_gib);
        reading_rate.push_back(reading.mib_per_s);
        reading_cpu.push_back(reading.cpu_s_per_gib);
        protocol_rate.push_back(protocol.mib_per_s);
        protocol_cpu.push_back(protocol.cpu_s_per_gib);
        worker_rate.push_back(worker.mib_per_s);
        worker_cpu.push_back(worker.cpu_s_per_gib);
        std::printf("round %d: plain libusb %.0f MiB/s, reading the file %.0f MiB/s, protocol loop %.0f MiB/s, "
                    "worker %.0f MiB/s\n",
                    round + 1, plain.mib_per_s, reading.mib_per_s, protocol.mib_per_s, worker.mib_per_s);
    }
    std::printf("USB through libusb against the emulated console, %d MiB x %d passes, %u MiB ranges, "
                "median of %d rounds:\n",
                file_mib, passes, unsigned(range / MiB), rounds);
    std::printf("  plain libusb 1 MiB writes: %8.1f MiB/s  %6.2f CPU s/GiB\n", median(plain_rate), median(plain_cpu));
    std::printf("  the same, file read first: %8.1f MiB/s  %6.2f CPU s/GiB\n", median(reading_rate),
                median(reading_cpu));
    std::printf("  plain protocol loop:       %8.1f MiB/s  %6.2f CPU s/GiB\n", median(protocol_rate),
                median(protocol_cpu));
    std::printf("  USBHandler session:        %8.1f MiB/s  %6.2f CPU s/GiB\n", median(worker_rate), median(worker_cpu));
    std::printf("ratios: the median of the rounds' own ratios\n");
    // The plain loop knows no exchange: the target compares the two with the
    // exchange out of the way, one range per pass.
    const bool whole = std::uint64_t(range) >= file_size;
    std::printf("  worker / plain libusb:     %8.2f throughput, CPU per GiB x%.2f (%s)\n",
                median_ratio(worker_rate, plain_rate), median_ratio(worker_cpu, plain_cpu),
                whole ? "target >= 0.95, <= 1.1"
                      : "the target is measured with ranges as large as the file: `256 2 256 9`");
    std::printf("  worker / file-reading loop:%8.2f throughput, CPU per GiB x%.2f\n",
                median_ratio(worker_rate, reading_rate), median_ratio(worker_cpu, reading_cpu));
    std::printf("  worker / protocol loop:    %8.2f throughput, CPU per GiB x%.2f\n",
                median_ratio(worker_rate, protocol_rate), median_ratio(worker_cpu, protocol_cpu));
    std::printf("  file-reading loop / plain: %8.2f throughput (what reading the file costs here)\n",
                median_ratio(reading_rate, plain_rate));
    std::printf(
        "  protocol loop / plain:     %8.2f throughput (what reading the file and the exchange per range cost)\n",
        median_ratio(protocol_rate, plain_rate));
    console.unplug();
    return 0;
}
