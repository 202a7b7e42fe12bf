// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/slow_file_source.h"
#include "support/usb_session_recorder.h"
#include "transfer/usb/dbi_protocol.h"

#include <QTest>

using namespace dbi_protocol;
using namespace std::chrono;

// The worker reads a range's file ahead of its writes. Against storage and a
// cable of chosen speeds, nothing on the wire may change: the same bytes, in
// the same writes, with the same reports, and a stop, a failed read or a lost
// link ends a range as it always did.

namespace {

const QString A = QStringLiteral("a.nsp");
constexpr qint64 MiB = 1'048'576;

QString log_line(const char* level, const QString& message)
{
    return QStringLiteral("log %1 %2").arg(QLatin1String(level), message);
}

const QString LOST = log_line("warning", QStringLiteral("USB connection lost. Reconnecting..."));
const QString DISCONNECTED = QStringLiteral("connection 0");

// The writes a range goes out in: ACK, RESPONSE, then pieces of at most 1 MiB.
std::vector<std::size_t> range_writes(qint64 size)
{
    std::vector<std::size_t> writes{16, 16};
    for (qint64 left = size; left > 0; left -= MiB)
        writes.push_back(std::size_t(std::min(left, MiB)));
    return writes;
}

// Sends the FILE_RANGE command, body and acknowledgement, leaving the data to
// the caller.
void request_range(FakeConsole& console, const QString& name, quint64 offset, quint32 size)
{
    const QByteArray body = build_file_range_body(size, offset, name);
    console.send_command(CMD_ID_FILE_RANGE, quint32(body.size()));
    console.receive_exactly(16);
    console.send(body);
    console.receive_exactly(16);
    console.send(QByteArray(16, '\0'));
}

} // namespace

class TestUsbReadAhead final : public QObject
{
    Q_OBJECT

private slots:
    // Every byte exactly, in order, in the writes and with the reports of
    // read-then-write, whichever side is the slower.
    void slowStorageChangesNothingOnTheWire_data()
    {
        QTest::addColumn<int>("storageMs");
        QTest::addColumn<int>("cableMs");
        QTest::newRow("slow storage") << 30 << 0;
        QTest::newRow("slow cable") << 0 << 30;
        QTest::newRow("storage as slow as the cable") << 20 << 20;
    }

    void slowStorageChangesNothingOnTheWire()
    {
        QFETCH(int, storageMs);
        QFETCH(int, cableMs);
        TestFiles files;
        files.add(A, 5'000'000, 1);
        auto storage = std::make_shared<SlowFileSource>(milliseconds(storageMs));
        UsbTestSession session(files.list, true, false, USBHandler::DEFAULT_TIMEOUT_MS, storage);
        FakeConsole& console = session.console;
        console.set_write_delay_per_mib(milliseconds(cableMs));

        // A metadata read, whole pieces, a range ending mid-piece, and a range
        // that runs past the end of the file.
        struct Range
        {
            qint64 offset;
            qint64 size;
        };
        const std::vector<Range> ranges{{0, 0x4000}, {0, 2 * MiB}, {2 * MiB, 1'500'000}, {3'597'152, 2'000'000}};
        std::vector<std::size_t> writes;
        for (const Range& range : ranges) {
            const qint64 available = std::min(range.size, files.bytes(A).size() - range.offset);
            const auto reply = console.file_range(A, quint64(range.offset), quint32(range.size), available);
            QVERIFY(reply.data == files.bytes(A).mid(range.offset, available));
            const auto expected = range_writes(available);
            writes.insert(writes.end(), expected.begin(), expected.end());
        }
        QCOMPARE(console.exit(), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_EXIT, 0));
        writes.push_back(16);
        QVERIFY(session.finish());
        QCOMPARE(console.host_write_sizes(), writes);

        // One report per data write, each after its write, counting what went out.
        std::vector<qint64> transferred;
        qint64 total = 0;
        for (const Range& range : ranges) {
            if (range.size < qint64(METADATA_THRESHOLD))
                continue;
            const qint64 available = std::min(range.size, files.bytes(A).size() - range.offset);
            for (qint64 left = available; left > 0; left -= MiB) {
                total += std::min(left, MiB);
                transferred.push_back(total);
            }
        }
        std::vector<qint64> reported;
        for (const ProgressReport& report : session.recorder->reports)
            reported.push_back(report.transferred_bytes);
        QCOMPARE(reported, transferred);
        QCOMPARE(session.recorder->events_without_progress().filter(QStringLiteral("file_progress")),
                 (QStringList{"file_progress a.nsp 41", "file_progress a.nsp 71", "file_progress a.nsp 100"}));
        QVERIFY(!session.recorder->events.contains(LOST));
    }

    // A read that fails inside a range: what was read before it goes out,
    // then the same error as always ends the worker, and nothing follows.
    void readFailureMidRange()
    {
        TestFiles files;
        files.add(A, 4 * MiB, 1);
        auto storage = std::make_shared<SlowFileSource>(milliseconds(5));
        storage->fail_read(2, QStringLiteral("Input/output error"));
        UsbTestSession session(files.list, true, false, USBHandler::DEFAULT_TIMEOUT_MS, storage);
        FakeConsole& console = session.console;

        const auto reply = console.file_range(A, 0, quint32(4 * MiB), 2 * MiB);
        QVERIFY(reply.data == files.bytes(A).left(2 * MiB));
        QVERIFY(session.finish());
        const QStringList events = session.recorder->events_without_progress();
        QCOMPARE(events.last(),
                 log_line("error",
                          QStringLiteral("Command loop error: Cannot read %1: Input/output error").arg(files.path(A))));
        QVERIFY(!events.contains(DISCONNECTED));
        QCOMPARE(session.recorder->reports.size(), std::size_t(2));
        QCOMPARE(session.recorder->reports.back().transferred_bytes, 2 * MiB);
        std::vector<std::size_t> writes = range_writes(2 * MiB);
        QCOMPARE(console.host_write_sizes(), writes);
    }

    // stop() returns promptly whatever the range waits on: an open or a read
    // of stalled storage, or a write to a slow cable.
    void stopIsPromptDuringARange_data()
    {
        QTest::addColumn<QString>("waitsOn");
        QTest::newRow("an open that stalls") << "open";
        QTest::newRow("a read that stalls") << "read";
        QTest::newRow("a slow write") << "write";
    }

    void stopIsPromptDuringARange()
    {
        QFETCH(QString, waitsOn);
        TestFiles files;
        files.add(A, 4 * MiB, 1);
        auto storage = std::make_shared<SlowFileSource>();
        UsbTestSession session(files.list, true, true, USBHandler::DEFAULT_TIMEOUT_MS, storage);
        FakeConsole& console = session.console;
        if (waitsOn == QLatin1String("open"))
            storage->stall_open();
        else if (waitsOn == QLatin1String("read"))
            storage->stall_read(1);
        else
            console.set_write_delay_per_mib(seconds(10));

        request_range(console, A, 0, quint32(4 * MiB));
        if (waitsOn == QLatin1String("write"))
            QTest::qWait(USBHandler::WAIT_SLICE_MS * 2);
        else
            QVERIFY(storage->wait_for_stalled_read());
        QTest::qWait(USBHandler::WAIT_SLICE_MS * 2);
        const qint64 elapsed = session.stop_ms();
        QVERIFY2(elapsed < 1500, qPrintable(QStringLiteral("stop() took %1 ms").arg(elapsed)));
        QVERIFY(session.handler->isFinished());
        QVERIFY(!session.recorder->events.contains(LOST));
        // Whatever went out is the start of the range, in order.
        const QByteArray got = console.receive_exactly(4 * MiB, 100);
        QVERIFY(files.bytes(A).startsWith(got));
        if (waitsOn == QLatin1String("read"))
            QCOMPARE(got, files.bytes(A).left(MiB));
        // The stalled storage finishes on its own once it may.
        storage->release_stall();
        QVERIFY(storage->wait_until_quiet());
    }

    // A storage stall in the middle of a range keeps the console waiting: the
    // link stays up and the range completes.
    void storageStallIsNoLostLink()
    {
        TestFiles files;
        files.add(A, 4 * MiB, 1);
        auto storage = std::make_shared<SlowFileSource>(milliseconds(5));
        storage->stall_read(2, milliseconds(2000));
        UsbTestSession session(files.list, true, false, 500, storage);
        FakeConsole& console = session.console;
        console.set_write_mode(FakeConsole::WriteMode::blocking);

        QElapsedTimer timer;
        timer.start();
        const auto reply = console.file_range(A, 0, quint32(4 * MiB));
        QVERIFY(timer.elapsed() >= 1900);
        QVERIFY(reply.data == files.bytes(A));
        QCOMPARE(console.list().payload, QByteArray("a.nsp\n"));
        console.exit();
        QVERIFY(session.finish());
        QVERIFY(!session.recorder->events.contains(LOST));
        QCOMPARE(session.recorder->events.last(), QStringLiteral("all_complete"));
        QCOMPARE(session.recorder->reports.size(), std::size_t(4));
    }

    // The console is unplugged while pieces are read ahead; after the replug
    // it asks for what it lacks and gets exactly that: the pieces read for
    // the lost range are never sent, nothing twice, nothing skipped.
    void unplugWithReadAheadInFlight_data()
    {
        QTest::addColumn<bool>("duringStalledRead");
        QTest::newRow("during a write") << false;
        QTest::newRow("during a stalled read") << true;
    }

    void unplugWithReadAheadInFlight()
    {
        QFETCH(bool, duringStalledRead);
        TestFiles files;
        files.add(A, 6 * MiB + 1234, 1);
        auto storage = std::make_shared<SlowFileSource>(milliseconds(2));
        UsbTestSession session(files.list, true, false, USBHandler::DEFAULT_TIMEOUT_MS, storage);
        FakeConsole& console = session.console;
        console.set_write_mode(FakeConsole::WriteMode::blocking);
        if (duringStalledRead)
            storage->stall_read(3);

        request_range(console, A, 0, quint32(6 * MiB));
        QByteArray received = console.receive_exactly(2 * MiB);
        QCOMPARE(received, files.bytes(A).left(2 * MiB));
        if (duringStalledRead) {
            // The third piece is out, the fourth read stalls.
            received += console.receive_exactly(MiB);
            QVERIFY(storage->wait_for_stalled_read());
        } else {
            // The third write waits for the console while pieces are read ahead.
            QVERIFY(console.wait_for_host_write());
            QTRY_VERIFY(storage->reads_completed() >= 5);
        }
        console.unplug();
        if (duringStalledRead)
            storage->release_stall();
        QVERIFY(session.recorder->wait_for(LOST));
        console.plug();
        QVERIFY(console.wait_for_opened(2));

        const qint64 have = received.size();
        const auto rest = console.file_range(A, quint64(have), quint32(files.bytes(A).size() - have));
        received += rest.data;
        QVERIFY(received == files.bytes(A));
        console.exit();
        QVERIFY(session.finish());
        // After the replug the rest went out once, in whole pieces.
        const auto sizes = console.host_write_sizes();
        const auto tail = range_writes(files.bytes(A).size() - have);
        QVERIFY(sizes.size() >= tail.size() + 1);
        QCOMPARE(std::vector<std::size_t>(sizes.end() - qsizetype(tail.size()) - 1, sizes.end() - 1), tail);
        QCOMPARE(session.recorder->count(LOST), 1);
    }
};

QTEST_GUILESS_MAIN(TestUsbReadAhead)
#include "tst_usb_read_ahead.moc"
