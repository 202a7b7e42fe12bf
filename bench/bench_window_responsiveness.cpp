// SPDX-License-Identifier: GPL-3.0-or-later
// Window responsiveness during a USB session that runs flat out: the worker
// serves page-cached files to a console that costs nothing, so progress
// reports arrive as fast as the machine can make them, while a 10 ms timer on
// the GUI thread measures how far the event loop falls behind. The reference
// is the same timer over the same idle window, measured in the same run.
//
//   bench_window_responsiveness [files = 200] [file MiB = 64] [range MiB = 8] [rounds = 3]

#include "support/discarding_console.h"
#include "support/lateness_probe.h"

#include "gui/dialog_provider.h"
#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/server_operations.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

// Answers every dialog at once; the summary box ends the wait for a session.
class BenchDialogs final : public DialogProvider
{
public:
    QStringList get_open_file_names(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString get_open_file_name(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString get_save_file_name(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString get_existing_directory(QWidget*, const QString&, const QString&) override { return {}; }
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString&) override { return QMessageBox::Yes; }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        std::fprintf(stderr, "warning: %s: %s\n", qPrintable(title), qPrintable(text));
    }
    void information(QWidget*, const QString& title, const QString&) override
    {
        summary_title = title;
        summary_ns = clock.nsecsElapsed();
        if (loop)
            loop->quit();
    }
    void about(QWidget*, const QString&, const QString&) override { }

    QElapsedTimer clock;
    QEventLoop* loop = nullptr;
    QString summary_title;
    qint64 summary_ns = -1;
};

struct Round
{
    double seconds = 0;
    double worst_ms = 0;
    double p99_ms = 0;
    double drain_ms = 0;
    double idle_worst_ms = 0;
    std::uint64_t bytes = 0;
    bool completed = false;
};

void idle_for(LatenessProbe& probe, qint64 ms, Round& round)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    probe.start();
    loop.exec();
    round.idle_worst_ms = probe.stop();
}

Round run_round(MainWindow& window, BenchDialogs& dialogs, const std::vector<DiscardingConsole::File>& files,
                std::uint32_t range_size)
{
    Round round;
    auto written = std::make_shared<std::uint64_t>(0);
    ServerManager& server = *window.server_manager;
    server.usb_backend
        = std::make_shared<OneDeviceBackend>(std::make_unique<DiscardingConsole>(files, 1, range_size, written));
    for (const DiscardingConsole::File& file : files)
        window.file_manager->set_checked(file.name, true);

    QEventLoop loop;
    dialogs.loop = &loop;
    dialogs.summary_ns = -1;
    dialogs.clock.start();
    std::atomic<qint64> worker_end_ns{-1};
    LatenessProbe probe;
    probe.start();
    server.toggle_server();
    if (!server.usb_handler) {
        std::fprintf(stderr, "the session did not start\n");
        return round;
    }
    QObject::connect(
        server.usb_handler.get(), &QThread::finished, server.usb_handler.get(),
        [&] { worker_end_ns = dialogs.clock.nsecsElapsed(); }, Qt::DirectConnection);
    QTimer::singleShot(600'000, &loop, &QEventLoop::quit);
    loop.exec();
    round.worst_ms = probe.stop();
    dialogs.loop = nullptr;

    round.completed = dialogs.summary_title == QStringLiteral("Complete");
    round.seconds = double(dialogs.summary_ns) / 1e9;
    round.p99_ms = probe.percentile_ms(0.99);
    // From the worker's end to the summary box: what piled up in the queue.
    round.drain_ms = worker_end_ns >= 0 ? double(dialogs.summary_ns - worker_end_ns) / 1e6 : -1;
    round.bytes = *written;
    server.toggle_server(); // stops the session (answered Yes)
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int file_count = args.size() > 1 ? args[1].toInt() : 200;
    const qint64 file_mib = args.size() > 2 ? args[2].toLongLong() : 64;
    const auto range_size = std::uint32_t((args.size() > 3 ? args[3].toInt() : 8) * 1024 * 1024);
    const int rounds = args.size() > 4 ? args[4].toInt() : 3;

    QTemporaryDir work;
    QTemporaryDir settings;
    // One file of real bytes, kept in the page cache, under many names.
    const QString data_path = work.filePath(QStringLiteral("data.bin"));
    {
        QFile data(data_path);
        if (!data.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < chunk.size(); ++i)
            chunk[i] = char((i * 131 + 7) & 0xff);
        for (qint64 i = 0; i < file_mib; ++i)
            data.write(chunk);
    }
    std::vector<DiscardingConsole::File> files;
    QStringList paths;
    for (int i = 0; i < file_count; ++i) {
        const QString name = QStringLiteral("Game %1.nsp").arg(i, 4, 10, QLatin1Char('0'));
        const QString path = work.filePath(name);
        QFile::link(data_path, path);
        paths.append(path);
        files.push_back({name, std::uint64_t(file_mib) * 1024 * 1024});
    }

    MainWindow window(settings.path());
    auto dialogs_owned = std::make_unique<BenchDialogs>();
    BenchDialogs& dialogs = *dialogs_owned;
    window.dialogs = std::move(dialogs_owned);
    window.show();
    if (window.file_manager->take_in_paths(paths) != file_count) {
        std::fprintf(stderr, "intake failed\n");
        return 1;
    }
    QApplication::processEvents();

    std::printf("Window responsiveness: %d files x %lld MiB through the window, %u MiB ranges, %d rounds\n", file_count,
                static_cast<long long>(file_mib), range_size / (1024 * 1024), rounds);
    std::vector<Round> results;
    for (int i = 0; i < rounds; ++i) {
        Round round = run_round(window, dialogs, files, range_size);
        if (!round.completed) {
            std::fprintf(stderr, "round %d did not reach the summary\n", i + 1);
            return 1;
        }
        LatenessProbe probe;
        idle_for(probe, qint64(round.seconds * 1000), round);
        std::printf("  round %d: %6.2f s  %8.1f MiB/s  worst lateness %6.1f ms  p99 %5.1f ms  "
                    "queue drain %5.1f ms  | idle worst %5.1f ms\n",
                    i + 1, round.seconds, double(round.bytes) / 1048576.0 / round.seconds, round.worst_ms, round.p99_ms,
                    round.drain_ms, round.idle_worst_ms);
        results.push_back(round);
    }
    std::sort(results.begin(), results.end(), [](const Round& a, const Round& b) { return a.worst_ms < b.worst_ms; });
    const Round& median = results[results.size() / 2];
    const Round& worst = results.back();
    std::printf("median worst lateness %.1f ms (idle %.1f ms), worst of all rounds %.1f ms; target: at most 100 ms "
                "-> ratio to target %.2f\n",
                median.worst_ms, median.idle_worst_ms, worst.worst_ms, worst.worst_ms / 100.0);
    return 0;
}
