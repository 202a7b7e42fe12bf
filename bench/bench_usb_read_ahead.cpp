// SPDX-License-Identifier: GPL-3.0-or-later
// USB session throughput when storage and cable both take time: the worker
// serving a file from storage of a chosen speed (a delay per MiB read) to a
// console behind a cable of a chosen speed (a delay per MiB written). Read
// then write would take the sum of both times; reading ahead, the slower of
// the two. The reference is the cable's own speed, the most a session can
// reach.
//
//   bench_usb_read_ahead [storage ms/MiB = 25] [cable ms/MiB = 25] [file MiB = 96] [rounds = 3]
//
// Also: a 2 s storage stall in the middle of a range must cost 2 s and keep
// the link.

#include "support/discarding_console.h"
#include "support/slow_file_source.h"
#include "transfer/usb/dbi_protocol.h"
#include "transfer/usb/usb_handler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

using namespace dbi_protocol;
using namespace std::chrono;

namespace {

constexpr std::uint64_t MiB = 1048576;

struct Run
{
    double seconds = 0;
    std::uint64_t bytes = 0;
    int lost_links = 0;
    double mib_s() const { return double(bytes) / double(MiB) / seconds; }
};

Run serve(const QString& path, std::uint64_t file_size, std::uint32_t range, microseconds storage_per_mib,
          microseconds cable_per_mib, int stall_at_read = -1)
{
    auto data_bytes = std::make_shared<std::uint64_t>(0);
    auto backend = std::make_shared<OneDeviceBackend>(std::make_unique<DiscardingConsole>(
        std::vector<DiscardingConsole::File>{{QStringLiteral("big.nsp"), file_size}}, 1, range,
        std::make_shared<std::uint64_t>(0), cable_per_mib, data_bytes));
    auto storage = std::make_shared<SlowFileSource>(storage_per_mib);
    if (stall_at_read >= 0)
        storage->stall_read(stall_at_read, milliseconds(2000));
    USBHandler handler(FileList{{"big.nsp", path}}, backend, {}, storage);
    auto lost = std::make_shared<std::atomic<int>>(0);
    QObject::connect(
        &handler, &USBHandler::log_message, &handler,
        [lost](const QString& level, const QString&) {
            if (level != QLatin1String("info") && level != QLatin1String("success"))
                ++*lost;
        },
        Qt::DirectConnection);

    Run run;
    QElapsedTimer timer;
    timer.start();
    handler.start();
    handler.wait();
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.bytes = *data_bytes;
    run.lost_links = *lost;
    if (run.bytes != file_size)
        std::fprintf(stderr, "the session moved %llu of %llu bytes\n", static_cast<unsigned long long>(run.bytes),
                     static_cast<unsigned long long>(file_size));
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const microseconds storage(args.size() > 1 ? qint64(args[1].toDouble() * 1000) : 25'000);
    const microseconds cable(args.size() > 2 ? qint64(args[2].toDouble() * 1000) : 25'000);
    const std::uint64_t file_mib = args.size() > 3 ? args[3].toULongLong() : 96;
    const int rounds = args.size() > 4 ? std::max(1, args[4].toInt()) : 3;
    const std::uint64_t file_size = file_mib * MiB;

    QTemporaryFile file;
    if (!file.open()) {
        std::fprintf(stderr, "cannot create the test file\n");
        return 2;
    }
    QByteArray block(qsizetype(MiB), Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) ^ (i >> 9));
    for (std::uint64_t i = 0; i < file_mib; ++i)
        file.write(block);
    file.close();

    // The most a session can reach: the slower of storage and cable.
    const double limit_mib_s = 1e6 / double(std::max(storage, cable).count());
    std::printf("USB read-ahead: storage %.1f ms/MiB, cable %.1f ms/MiB (limit %.1f MiB/s), %llu MiB file, "
                "median of %d rounds\n",
                double(storage.count()) / 1000, double(cable.count()) / 1000, limit_mib_s,
                static_cast<unsigned long long>(file_mib), rounds);
    bool met = true;
    for (const std::uint32_t range_mib : {8u, 16u, 32u}) {
        std::vector<double> rates;
        for (int round = 0; round < rounds; ++round)
            rates.push_back(serve(file.fileName(), file_size, range_mib * std::uint32_t(MiB), storage, cable).mib_s());
        const double ratio = median(rates) / limit_mib_s;
        std::printf("  ranges of %2u MiB: %6.1f MiB/s = %5.1f %% of the limit\n", range_mib, median(rates),
                    ratio * 100);
        met = met && ratio >= 0.9;
    }

    // A stall in the middle of a range: the reads of one range, then half of
    // the next, then 2 s of nothing.
    const std::uint32_t range = 16 * std::uint32_t(MiB);
    std::vector<double> plain, stalled;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        plain.push_back(serve(file.fileName(), file_size, range, storage, cable).seconds);
        const Run run = serve(file.fileName(), file_size, range, storage, cable, 24);
        stalled.push_back(run.seconds);
        lost += run.lost_links;
    }
    const double cost = median(stalled) - median(plain);
    std::printf("  a 2 s storage stall mid-range: %.2f s instead of %.2f s, costs %.2f s; warnings or errors: %d\n",
                median(stalled), median(plain), cost, lost);
    std::printf("target: equal storage and cable, every range size >= 90 %% of the limit: %s; stall costs 2 s "
                "(1.9-2.2) with no lost link: %s\n",
                met ? "met" : "NOT met", cost > 1.9 && cost < 2.2 && lost == 0 ? "met" : "NOT met");
    return 0;
}
