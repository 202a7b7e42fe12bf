// SPDX-License-Identifier: GPL-3.0-or-later
// USB session throughput: the worker serving a large file to a console that
// costs nothing, against a plain read-and-write loop over the same device
// interface, in the same run.
//
//   bench_usb_throughput [file GiB = 0.5] [passes = 16] [range MiB = 8] [rounds = 7]

#include "support/discarding_console.h"
#include "transfer/usb/dbi_protocol.h"
#include "transfer/usb/usb_handler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

using namespace dbi_protocol;

namespace {

double cpu_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Figures
{
    double seconds = 0;
    double cpu = 0;
    std::uint64_t bytes = 0;
    double mib_s() const { return double(bytes) / 1048576.0 / seconds; }
    double cpu_per_gib() const { return cpu / (double(bytes) / 1073741824.0); }
};

Figures read_and_write(const QString& path, std::uint64_t file_size, int passes)
{
    auto written = std::make_shared<std::uint64_t>(0);
    DiscardingConsole console({}, 0, 0, written);
    auto buffer = std::make_unique<std::byte[]>(BUFFER_SEGMENT_DATA_SIZE);
    Figures figures;
    const double cpu0 = cpu_seconds();
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < passes; ++pass) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return figures;
        for (;;) {
            const ssize_t n = ::read(fd, buffer.get(), BUFFER_SEGMENT_DATA_SIZE);
            if (n <= 0)
                break;
            console.write(buffer.get(), std::size_t(n), 0);
        }
        ::close(fd);
    }
    figures.seconds = double(timer.nsecsElapsed()) / 1e9;
    figures.cpu = cpu_seconds() - cpu0;
    figures.bytes = *written;
    if (figures.bytes != file_size * std::uint64_t(passes))
        std::fprintf(stderr, "reference moved %llu bytes\n", static_cast<unsigned long long>(figures.bytes));
    return figures;
}

// On a thread of its own, like the worker.
Figures run_reference(const QString& path, std::uint64_t file_size, int passes)
{
    Figures figures;
    std::thread thread([&] { figures = read_and_write(path, file_size, passes); });
    thread.join();
    return figures;
}

Figures run_worker(const QString& path, std::uint64_t file_size, int passes, std::uint32_t range_size,
                   bool with_receiver, std::uint64_t& reports)
{
    auto written = std::make_shared<std::uint64_t>(0);
    auto device = std::make_unique<DiscardingConsole>(
        std::vector<DiscardingConsole::File>{{QStringLiteral("big.nsp"), file_size}}, passes, range_size, written);
    auto backend = std::make_shared<OneDeviceBackend>(std::move(device));
    USBHandler handler(FileList{{"big.nsp", path}}, backend);
    // Reports go to this thread as queued calls, as they do to the window.
    QObject receiver;
    if (with_receiver)
        QObject::connect(
            &handler, &USBHandler::progress_updated, &receiver, [&reports] { ++reports; }, Qt::QueuedConnection);

    Figures figures;
    const double cpu0 = cpu_seconds();
    QElapsedTimer timer;
    timer.start();
    handler.start();
    handler.wait();
    figures.seconds = double(timer.nsecsElapsed()) / 1e9;
    figures.cpu = cpu_seconds() - cpu0;
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    // Besides the data: an ACK and a RESPONSE header per range, and EXIT's answer.
    const std::uint64_t ranges = std::uint64_t(passes) * ((file_size + range_size - 1) / range_size);
    figures.bytes = file_size * std::uint64_t(passes);
    if (*written != figures.bytes + HEADER_SIZE * (2 * ranges + 1))
        std::fprintf(stderr, "worker moved %llu bytes\n", static_cast<unsigned long long>(*written));
    return figures;
}

Figures median(std::vector<Figures> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.mib_s() < b.mib_s(); });
    return runs[runs.size() / 2];
}

void print(const char* what, const Figures& f)
{
    std::printf("  %-20s %9.1f MiB/s  %6.3f CPU s/GiB  (%.2f s)\n", what, f.mib_s(), f.cpu_per_gib(), f.seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double file_gib = args.size() > 1 ? args[1].toDouble() : 0.5;
    const int passes = args.size() > 2 ? args[2].toInt() : 16;
    const std::uint32_t range_mib = args.size() > 3 ? args[3].toUInt() : 8;
    const int rounds = args.size() > 4 ? args[4].toInt() : 7;
    const auto file_size = std::uint64_t(file_gib * 1073741824.0);

    // A file of real bytes that stays in the page cache: reads copy memory as
    // they would from a warm library, and the disk is not what is measured.
    QTemporaryFile file;
    if (!file.open()) {
        std::fprintf(stderr, "cannot create the test file\n");
        return 2;
    }
    {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((i * 131) ^ (i >> 9));
        for (std::uint64_t written = 0; written < file_size; written += std::uint64_t(block.size())) {
            const qint64 n = qint64(std::min<std::uint64_t>(file_size - written, std::uint64_t(block.size())));
            if (file.write(block.constData(), n) != n) {
                std::fprintf(stderr, "cannot write the %llu-byte test file\n",
                             static_cast<unsigned long long>(file_size));
                return 2;
            }
        }
    }
    file.close();

    std::printf("USB session throughput: %.2f GiB file read %d times, ranges of %u MiB, writes of %zu KiB, %d rounds\n",
                file_gib, passes, range_mib, BUFFER_SEGMENT_DATA_SIZE / 1024, rounds);
    // Warm the page cache so the first round does not pay for it.
    run_reference(file.fileName(), file_size, 1);

    // The worker raises a progress report per 1 MiB write. In the program
    // each is a queued call to the window; at these speeds that is tens of
    // thousands a second, so the worker is measured with such a receiver and
    // without one (its own cost alone).
    enum Kind { reference_kind, worker_kind, bare_worker_kind, kinds };
    const char* names[kinds] = {"reference", "worker", "worker, no receiver"};
    std::vector<Figures> runs[kinds];
    std::uint64_t reports = 0;
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d\n", round + 1);
        // Rotate the order: the machine is shared and noisy.
        for (int i = 0; i < kinds; ++i) {
            const int kind = (i + round) % kinds;
            if (kind == reference_kind)
                runs[kind].push_back(run_reference(file.fileName(), file_size, passes));
            else
                runs[kind].push_back(
                    run_worker(file.fileName(), file_size, passes, range_mib * 1048576u, kind == worker_kind, reports));
            print(names[kind], runs[kind].back());
        }
    }
    std::printf("median of %d rounds:\n", rounds);
    Figures medians[kinds];
    for (int kind = 0; kind < kinds; ++kind) {
        medians[kind] = median(runs[kind]);
        print(names[kind], medians[kind]);
    }
    std::printf("progress reports delivered: %llu\n", static_cast<unsigned long long>(reports));
    for (const int kind : {worker_kind, bare_worker_kind}) {
        const double ratio = medians[kind].mib_s() / medians[reference_kind].mib_s();
        std::printf("%s / reference: throughput %.1f %% (target >= 90 %%: %s), CPU per GiB x%.2f\n", names[kind],
                    ratio * 100.0, ratio >= 0.9 ? "met" : "NOT met",
                    medians[kind].cpu_per_gib() / medians[reference_kind].cpu_per_gib());
    }
    return 0;
}
