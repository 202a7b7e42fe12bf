// SPDX-License-Identifier: GPL-3.0-or-later
// The production worker with its libusb layer against the console emulated
// on umockdev: finding, resetting, configuring and claiming the device, the
// time-limit slices, and telling a time-out from a pulled cable all run the
// real libusb code.

#include "support/umockdev_console.h"
#include "support/usb_session_recorder.h"
#include "transfer/usb/usb_handler.h"
#include "transfer/usb/usb_libusb.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Typed as std::size_t to match the transfer sizes the console records; arithmetic with qint64
// file offsets therefore goes through an explicit cast, as in three_files().
constexpr std::size_t MiB = 1024 * 1024;

// Builds the text under which the recorder files a log message, for whole-string comparison. The
// two-argument arg() substitutes both values in one pass, so a percent sign inside the message is
// not taken for another placeholder.
QString log_line(const char* level, const QString& message)
{
    return QStringLiteral("log %1 %2").arg(QLatin1String(level), message);
}

// The recorder's texts for connection events. wait_for() and count() compare them whole, so they
// have to follow the recorder's format exactly.
const QString CONNECTING = QStringLiteral("connection 1");
const QString CONNECTED = QStringLiteral("connection 2");
const QString DISCONNECTED = QStringLiteral("connection 0");
// Must match the worker's wording to the letter. Several tests check that this line is absent,
// which a reworded message would satisfy for nothing; the tests that pull the cable wait for the
// same text and would then fail.
const QString LOST = log_line("warning", QStringLiteral("USB connection lost. Reconnecting..."));
const QString FAILED_TO_CONNECT = log_line("error", QStringLiteral("Failed to connect to Switch"));
const QString RESET_LOG = log_line("warning", QStringLiteral("Switch reset file selection."));

// Three files of known content; one name is not ASCII.
std::unique_ptr<TestFiles> three_files()
{
    auto files = std::make_unique<TestFiles>();
    files->add(QStringLiteral("alpha.nsp"), 2'500'000, 1);
    files->add(QStringLiteral("beta.xci"), 3 * qint64(MiB) + 123, 2);
    files->add(QStringLiteral("gämma ☃.nsz"), 200'000, 3);
    return files;
}

// A worker on the libusb backend with a recorder on the test's thread. Its
// waits between connect attempts and after the port reset are shortened and
// recorded, so a session does not spend seconds in them.
struct Session
{
    explicit Session(const FileList& files, std::chrono::milliseconds sleep_for = 20ms)
    {
        USBHandler::Timing timing;
        // Runs on the worker's thread. It captures a copy of the shared pointer and not the
        // Session, so the record stays valid for as long as the worker holds the callback. The
        // member initialiser of `sleeps` has already run when this body starts, so the pointer is
        // never null here.
        timing.sleep = [sleeps = sleeps, sleep_for](int ms) {
            {
                // Held only for the push, not for the sleep below, so a test reading the list is
                // not kept waiting by a sleeping worker.
                const std::lock_guard lock(sleeps->mutex);
                sleeps->requested.push_back(ms);
            }
            QThread::msleep(std::uint64_t(sleep_for.count()));
        };
        handler = std::make_unique<USBHandler>(files, make_libusb_backend(), timing);
        // Attached before start(), otherwise the first CONNECTING could be emitted with nobody
        // listening, and the tests compare the status list from its first entry.
        recorder = std::make_unique<UsbSessionRecorder>(*handler);
        handler->start();
    }
    // Stops the worker also when a failed check returns early from a test. Tests that already
    // called stop() reach it a second time here, so stop() has to accept repeated calls.
    ~Session() { handler->stop(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Waits for the worker to end of its own accord, after DBI's exit or after giving up; it does
    // not ask it to stop. The last signals may still be queued for the test's thread when the
    // worker ends, hence the flush after the wait and before anyone reads the events. Returns
    // false if the time runs out.
    bool finish(int timeout_ms = 10000)
    {
        const bool ended = handler->wait(QDeadlineTimer(timeout_ms));
        recorder->flush();
        return ended;
    }

    struct Sleeps
    {
        std::mutex mutex;
        std::vector<int> requested;
    };
    // Shared between the Session and the callback handed to the worker; the mutex inside guards
    // the list between the two threads.
    std::shared_ptr<Sleeps> sleeps = std::make_shared<Sleeps>();
    std::unique_ptr<USBHandler> handler;
    std::unique_ptr<UsbSessionRecorder> recorder;
};

// DBI reading `name` from `offset` in ranges of `range` bytes up to `end`,
// comparing every byte with the file.
QString read_ranges(UmockdevConsole& console, const TestFiles& files, const QString& name, qint64 offset, qint64 end,
                    qint64 range)
{
    const QByteArray& expected = files.content.value(name);
    for (qint64 at = offset; at < end; at += range) {
        // The last range is cut to what is left. For alpha.nsp, 2,500,000 bytes in ranges of
        // 1,052,672 gives two full ranges and one of 394,656.
        const auto size = std::uint32_t(std::min(range, end - at));
        QByteArray data;
        if (QString e = console.dbi_file_range(name, std::uint64_t(at), size, &data); !e.isEmpty())
            return QStringLiteral("%1 at %2: %3").arg(name).arg(at).arg(e);
        if (data != expected.mid(at, size))
            return QStringLiteral("%1 at %2: the bytes differ from the file").arg(name).arg(at);
    }
    return {};
}

QString join(const std::vector<std::size_t>& sizes)
{
    QStringList parts;
    for (const std::size_t s : sizes)
        parts.append(QString::number(s));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for its namesake. One emulated console and one set of files serve all tests; each test
// makes its own Session, so no worker state carries over.
class TestUsbLibusb final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<UmockdevConsole> console;
    std::unique_ptr<TestFiles> files;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, so none of them runs against the
        // machine's real USB devices without the preload library.
        QVERIFY2(UmockdevConsole::preload_active(), "run under umockdev-wrapper (LD_PRELOAD=libumockdev-preload.so.0)");
        console = std::make_unique<UmockdevConsole>();
        files = three_files();
        QVERIFY(files->dir.isValid());
    }

    // Runs after each test and each data row, when the test's local Session is already destroyed.
    // It is also called when nothing is plugged in, as after noConsoleGivesUp().
    void cleanup() { console->unplug(); }

    void cleanupTestCase()
    {
        // After every worker (and so every libusb handle) is gone.
        console.reset();
    }

    // The same session must work with either order of the endpoint descriptors, so the worker
    // cannot rely on the position of an endpoint in the list.
    void wholeSessionServesEveryByte_data()
    {
        QTest::addColumn<bool>("in_first");
        QTest::newRow("OUT endpoint listed first") << false;
        QTest::newRow("IN endpoint listed first") << true;
    }

    void wholeSessionServesEveryByte()
    {
        QFETCH(bool, in_first);
        UmockdevConsole::PlugOptions options;
        options.in_endpoint_first = in_first;
        console->plug(options);
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));

        ConsoleScript script([&]() -> QString {
            QStringList names;
            if (QString e = console->dbi_list(&names); !e.isEmpty())
                return e;
            // Compares the order as well as the names, so the worker has to list the files in the
            // order of the list's keys.
            if (names != files->list.keys())
                return QStringLiteral("LIST gave %1").arg(names.join(QLatin1Char('|')));
            // Metadata of every file, then all its data, as DBI installs.
            for (const QString& name : names) {
                if (QString e = read_ranges(*console, *files, name, 0, 0x4000, 0x4000); !e.isEmpty())
                    return e;
            }
            for (const QString& name : names) {
                const qint64 size = files->content.value(name).size();
                // A range 4096 bytes over 1 MiB does not line up with the worker's 1 MiB writes,
                // so a full range has to be split, and later ranges start at offsets that are not
                // multiples of 1 MiB.
                if (QString e = read_ranges(*console, *files, name, 0, size, 0x100000 + 4096); !e.isEmpty())
                    return e;
            }
            return console->dbi_exit();
        });
        QCOMPARE(script.result(), QString());
        QVERIFY(session.finish());

        const QStringList& events = session.recorder->events;
        for (const QString& name : files->list.keys()) {
            // Exactly once, although the first 0x4000 bytes of each file were served twice: once
            // as metadata and again with the data.
            QCOMPARE(events.count(QStringLiteral("complete %1").arg(name)), 1);
            QVERIFY(events.contains(QStringLiteral("file_progress %1 100").arg(name)));
        }
        QCOMPARE(events.last(), QStringLiteral("all_complete"));
        QCOMPARE(events.count(LOST), 0);

        // Port reset, then configuration 1, then interface 0 claimed.
        const QStringList log = console->control_log();
        // indexOf() gives -1 for a missing entry. Requiring reset >= 0 and configured > reset
        // therefore also fails when either of the two never happened.
        const qsizetype reset = log.indexOf(QStringLiteral("RESET -> ok"));
        const qsizetype configured = log.indexOf(QStringLiteral("SETCONFIGURATION 1 -> ok"));
        // libusb may claim with the plain request or with the one that detaches a kernel driver
        // and claims in a single step, depending on what the system supports; either counts.
        const auto claimed = std::find_if(log.begin(), log.end(), [](const QString& entry) {
            return entry == QLatin1String("CLAIMINTERFACE 0 -> ok")
                || entry == QLatin1String("DISCONNECT_CLAIM 0 -> ok");
        });
        QVERIFY2(reset >= 0 && configured > reset && claimed - log.begin() > configured,
                 qPrintable(log.join(QStringLiteral(", "))));
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the commas.
        QCOMPARE(session.recorder->statuses,
                 (std::vector<ConnectionStatus>{ConnectionStatus::CONNECTING, ConnectionStatus::CONNECTED}));
        QVERIFY(!session.handler->is_running);
    }

    // Expected writes are full MiB pieces followed by the remainder: 2,500,000 = 1,048,576 +
    // 1,048,576 + 402,848. An exact multiple must not be followed by an empty write, and the odd
    // offset 5 shows that pieces are counted from the start of the range, not of the file.
    void dataGoesOutInWritesOfOneMiB_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<std::vector<std::size_t>>("writes");
        QTest::newRow("2,500,000 bytes") << QStringLiteral("alpha.nsp") << qint64(0) << qint64(2'500'000)
                                         << std::vector<std::size_t>{MiB, MiB, 402'848};
        QTest::newRow("exactly 1 MiB") << QStringLiteral("beta.xci") << qint64(5) << qint64(MiB)
                                       << std::vector<std::size_t>{MiB};
        QTest::newRow("metadata") << QStringLiteral("beta.xci") << qint64(0) << qint64(0x4000)
                                  << std::vector<std::size_t>{0x4000};
        QTest::newRow("up to the end of the file")
            << QStringLiteral("beta.xci") << qint64(2 * MiB) << qint64(MiB + 123) << std::vector<std::size_t>{MiB, 123};
    }

    void dataGoesOutInWritesOfOneMiB()
    {
        QFETCH(QString, name);
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(std::vector<std::size_t>, writes);
        console->plug();
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));

        QByteArray data;
        ConsoleScript script([&]() -> QString {
            if (QString e = console->dbi_request_range(name, std::uint64_t(offset), std::uint32_t(size)); !e.isEmpty())
                return e;
            // Cleared between the request and the data, so that writes belonging to the request
            // exchange are not counted with the payload.
            console->clear_out_transfer_sizes();
            return console->dbi_receive_range_data(std::size_t(size), &data);
        });
        // result() has to come before `data` is looked at, since the script fills it through a
        // reference. For the same reason the variables a script captures are declared ahead of it.
        QCOMPARE(script.result(), QString());
        QVERIFY(data == files->content.value(name).mid(offset, size));
        const std::vector<std::size_t> sizes = console->out_transfer_sizes();
        QVERIFY2(sizes == writes, qPrintable(join(sizes)));
    }

    void consoleResetRestartsTheAccounting()
    {
        console->plug();
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));
        const QString name = QStringLiteral("alpha.nsp");
        ConsoleScript script([&]() -> QString {
            if (QString e = read_ranges(*console, *files, name, 0, 0x4000, 0x4000); !e.isEmpty())
                return e;
            // One range of 128 KiB, from 0x10000 to 0x30000. It moves the console past the
            // metadata, so that the next read at offset 0 is a step back and not just a repeated
            // look at the header.
            if (QString e = read_ranges(*console, *files, name, 0x10000, 0x10000 + 0x20000, 0x20000); !e.isEmpty())
                return e;
            // DBI going back to the start of a file it already read.
            return read_ranges(*console, *files, name, 0, 0x4000, 0x4000);
        });
        QCOMPARE(script.result(), QString());
        QVERIFY(session.recorder->wait_for(QStringLiteral("reset")));
        const QStringList events = session.recorder->events_without_progress();
        QCOMPARE(events.count(RESET_LOG), 1);
        QCOMPARE(events.count(QStringLiteral("reset")), 1);
        // The reset comes after the data range, not with the first metadata read.
        QVERIFY(events.indexOf(QStringLiteral("file_progress %1 5").arg(name)) < events.indexOf(RESET_LOG));
        // The log line and the reset signal must be neighbours in the recorded list, with the log
        // line first.
        QCOMPARE(events.indexOf(QStringLiteral("reset")), events.indexOf(RESET_LOG) + 1);
    }

    void unplugMidRangeThenReplug()
    {
        console->plug();
        // Long enough between connect attempts for the replug to come first.
        Session session(files->list, 100ms);
        QVERIFY(session.recorder->wait_for(CONNECTED));
        const QString name = QStringLiteral("beta.xci");

        ConsoleScript first_half([&]() -> QString {
            // Asks for 3 MiB but takes only the first below, which leaves the worker with data
            // still to send when the cable is pulled.
            if (QString e = console->dbi_request_range(name, 0, 3 * MiB); !e.isEmpty())
                return e;
            QByteArray data;
            if (QString e = console->dbi_receive_range_data(MiB, &data); !e.isEmpty())
                return e;
            if (data != files->content.value(name).left(qsizetype(MiB)))
                return QStringLiteral("the first MiB differs from the file");
            // The worker is writing the second MiB when the cable goes.
            if (!console->wait_for_host_write())
                return QStringLiteral("the worker did not go on writing");
            console->unplug();
            return QString();
        });
        QCOMPARE(first_half.result(), QString());

        QVERIFY(session.recorder->wait_for(LOST));
        // Replug once the worker is looking for the console again.
        QTRY_VERIFY_WITH_TIMEOUT((session.recorder->flush(), session.recorder->statuses.size() >= 4), 10000);
        QVERIFY(console->plug() > 0);
        QTRY_VERIFY_WITH_TIMEOUT((session.recorder->flush(), session.recorder->statuses.size() >= 5), 10000);

        QCOMPARE(session.recorder->statuses,
                 (std::vector<ConnectionStatus>{ConnectionStatus::CONNECTING, ConnectionStatus::CONNECTED,
                                                ConnectionStatus::DISCONNECTED, ConnectionStatus::CONNECTING,
                                                ConnectionStatus::CONNECTED}));
        const QStringList events = session.recorder->events_without_progress();
        QCOMPARE(events.count(LOST), 1);
        QVERIFY(events.indexOf(LOST) < events.lastIndexOf(DISCONNECTED));

        // DBI starts the range again on the new link and gets the right bytes.
        ConsoleScript second_half([&]() -> QString {
            const qint64 size = files->content.value(name).size();
            // The file is 123 bytes longer than 3 MiB, so this makes two ranges: the interrupted
            // one again in full, then the last 123 bytes.
            if (QString e = read_ranges(*console, *files, name, 0, size, qint64(3 * MiB)); !e.isEmpty())
                return e;
            return console->dbi_exit();
        });
        QCOMPARE(second_half.result(), QString());
        QVERIFY(session.finish());
        QVERIFY(session.recorder->events.contains(QStringLiteral("complete %1").arg(name)));
    }

    void newSessionAfterAPulledCable()
    {
        // The user stops a session that lost its console; the console comes
        // back and the next session must find and claim it as if new.
        console->plug();
        {
            Session first(files->list, 100ms);
            QVERIFY(first.recorder->wait_for(CONNECTED));
            QVERIFY(console->wait_for_host_read());
            console->unplug();
            QVERIFY(first.recorder->wait_for(LOST));
            QTRY_VERIFY_WITH_TIMEOUT((first.recorder->flush(), first.recorder->statuses.size() >= 4), 10000);
            QElapsedTimer timer;
            timer.start();
            first.handler->stop();
            QVERIFY2(timer.elapsed() < 1500, qPrintable(QStringLiteral("stop() took %1 ms").arg(timer.elapsed())));
            first.recorder->flush();
            // Stopping during the search ends with DISCONNECTED. Compare stopReturnsPromptly(),
            // where a stop on a live connection leaves CONNECTED as the last status.
            QCOMPARE(first.recorder->statuses,
                     (std::vector<ConnectionStatus>{ConnectionStatus::CONNECTING, ConnectionStatus::CONNECTED,
                                                    ConnectionStatus::DISCONNECTED, ConnectionStatus::CONNECTING,
                                                    ConnectionStatus::DISCONNECTED}));
        }
        console->plug();
        Session second(files->list);
        QVERIFY(second.recorder->wait_for(CONNECTED));
        ConsoleScript script([&]() -> QString {
            QStringList names;
            if (QString e = console->dbi_list(&names); !e.isEmpty())
                return e;
            const QString name = QStringLiteral("gämma ☃.nsz");
            if (QString e = read_ranges(*console, *files, name, 0, 200'000, 200'000); !e.isEmpty())
                return e;
            return console->dbi_exit();
        });
        QCOMPARE(script.result(), QString());
        QVERIFY(second.finish());
        QCOMPARE(second.recorder->events.last(), QStringLiteral("all_complete"));
    }

    void slowConsoleLosesNoBytes()
    {
        // The console takes each write in pieces with pauses longer than the
        // worker's wait slices: its transfers run out part-way through, and
        // what the console already took must be neither lost nor sent again.
        console->plug();
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));
        const QString name = QStringLiteral("alpha.nsp");
        const std::size_t size = 2'500'000;
        QByteArray data;
        ConsoleScript script([&]() -> QString {
            if (QString e = console->dbi_request_range(name, 0, std::uint32_t(size)); !e.isEmpty())
                return e;
            while (std::size_t(data.size()) < size) {
                QByteArray piece;
                if (QString e = console->receive_from_host(300'000, &piece); !e.isEmpty())
                    return QStringLiteral("%1 after %2 bytes").arg(e).arg(data.size());
                data.append(piece);
                // Pausing longer than one wait slice lets the worker's pending transfer time out
                // while part of it has been taken. At up to 300,000 bytes a piece, the file needs
                // at least nine rounds.
                QThread::msleep(std::uint64_t(USBHandler::WAIT_SLICE_MS + 50));
            }
            return QString();
        });
        QCOMPARE(script.result(), QString());
        // Repeated bytes would shift or lengthen the data and lost ones would leave the loop
        // short, so the size and the content are both checked.
        QCOMPARE(data.size(), qsizetype(size));
        QVERIFY(data == files->content.value(name).left(qsizetype(size)));
        QVERIFY(session.recorder->wait_for(QStringLiteral("file_progress %1 100").arg(name)));
        QCOMPARE(session.recorder->events.count(LOST), 0);
        // Several transfers did run out part-way (otherwise this proves nothing).
        QVERIFY2(console->out_transfer_sizes().size() > 4, qPrintable(join(console->out_transfer_sizes())));
    }

    void stopReturnsPromptly_data()
    {
        QTest::addColumn<bool>("while_writing");
        QTest::newRow("waiting for a header") << false;
        QTest::newRow("writing to a console that stopped reading") << true;
    }

    void stopReturnsPromptly()
    {
        QFETCH(bool, while_writing);
        console->plug();
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));
        if (while_writing) {
            // The request script finishes and nobody reads the data afterwards, so the worker's
            // write stays pending. The other row leaves it in a read instead; stop() has to get
            // out of both.
            ConsoleScript request([&] { return console->dbi_request_range(QStringLiteral("beta.xci"), 0, 3 * MiB); });
            QCOMPARE(request.result(), QString());
            QVERIFY(console->wait_for_host_write());
        } else {
            QVERIFY(console->wait_for_host_read());
        }
        // Let it sit in its wait for a while, past a slice or two.
        QThread::msleep(450);

        QElapsedTimer timer;
        timer.start();
        session.handler->stop();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 1500, qPrintable(QStringLiteral("stop() took %1 ms").arg(elapsed)));
        QVERIFY(session.handler->isFinished());
        session.recorder->flush();
        // A stop is not a lost cable.
        QCOMPARE(session.recorder->events.count(LOST), 0);
        QCOMPARE(session.recorder->statuses.back(), ConnectionStatus::CONNECTED);

        // The worker let go of the console: another session can claim it.
        Session next(files->list);
        QVERIFY(next.recorder->wait_for(CONNECTED));
        QStringList names;
        ConsoleScript list([&] { return console->dbi_list(&names); });
        QCOMPARE(list.result(), QString());
        QCOMPARE(names, files->list.keys());
    }

    void noConsoleGivesUp()
    {
        // Nothing plugged: thirty misses a second apart, without the seconds.
        Session session(files->list, 0ms);
        QVERIFY(session.finish(20000));
        // A single CONNECTING covers all thirty attempts; the status is not repeated for each
        // miss.
        QCOMPARE(session.recorder->statuses,
                 (std::vector<ConnectionStatus>{ConnectionStatus::CONNECTING, ConnectionStatus::DISCONNECTED}));
        QCOMPARE(session.recorder->events.last(), FAILED_TO_CONNECT);
        const std::lock_guard lock(session.sleeps->mutex);
        // Compares the waits the worker asked for, not the time spent: thirty entries of 1000 ms
        // each, and no other wait among them.
        QCOMPARE(session.sleeps->requested, std::vector<int>(30, 1000));
    }

    // Linux refuses to set a configuration while a driver holds one of the device's interfaces, so
    // the detach has to come first in the log.
    void kernelDriverIsDetachedBeforeConfiguring()
    {
        UmockdevConsole::PlugOptions options;
        options.kernel_driver = "usb-storage";
        console->plug(options);
        Session session(files->list);
        QVERIFY(session.recorder->wait_for(CONNECTED));
        QVERIFY(!console->kernel_driver_bound());

        const QStringList log = console->control_log();
        const auto detached = std::find_if(log.begin(), log.end(), [](const QString& entry) {
            return entry == QLatin1String("DISCONNECT 0 -> ok") || entry == QLatin1String("DISCONNECT_CLAIM 0 -> ok");
        });
        const qsizetype configured = log.indexOf(QStringLiteral("SETCONFIGURATION 1 -> ok"));
        // Checked before the positions are compared, since the distance to end() would not be the
        // index of an entry. In the next check a missing SETCONFIGURATION gives -1 and fails.
        QVERIFY2(detached != log.end(), qPrintable(log.join(QStringLiteral(", "))));
        QVERIFY2(configured > detached - log.begin(), qPrintable(log.join(QStringLiteral(", "))));

        QStringList names;
        ConsoleScript list([&] { return console->dbi_list(&names); });
        QCOMPARE(list.result(), QString());
        QCOMPARE(names, files->list.keys());
    }
};

// Creates a QCoreApplication without a GUI, so the test needs no display but still has an event
// loop for the worker's queued signals. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUsbLibusb)
#include "tst_usb_libusb.moc"
