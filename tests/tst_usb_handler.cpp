// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/usb_session_recorder.h"
#include "transfer/usb/dbi_protocol.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace dbi_protocol;

namespace {

// Plays the console's side of a USB file session against the worker under test, then checks the
// bytes that crossed the link and the ordered events the worker reported. A test puts files of
// known content in place, starts a session on their list and issues commands through the session's
// console. It then ends the session, by an EXIT command, a stop or a failure, and reads the
// recorder. The recorder belongs to the running session too, so tests that look at it before the
// end first wait for a particular event. Events are compared as plain text lines, byte counters
// through the separate list of progress reports.
const QString A = QStringLiteral("a.nsp");
const QString B = QStringLiteral("b.nsp");

QString log_line(const char* level, const QString& message)
{
    // Both arguments go in with one arg() call, so a percent sign in the message, such as one from
    // a file name, is not taken for a placeholder.
    return QStringLiteral("log %1 %2").arg(QLatin1String(level), message);
}

const QString STARTING = log_line("info", QStringLiteral("Starting USB handler..."));
const QString CONNECTED_LOG = log_line("success", QStringLiteral("Connected to Switch via USB"));
const QString WAITING = log_line("info", QStringLiteral("Waiting for DBI commands..."));
const QString FAILED_TO_CONNECT = log_line("error", QStringLiteral("Failed to connect to Switch"));
const QString LOST = log_line("warning", QStringLiteral("USB connection lost. Reconnecting..."));
// Connection events carry the status as a number. They are separate from the log lines above: a
// successful connect yields both "connection 2" and the success line, in that order.
const QString CONNECTING = QStringLiteral("connection 1");
const QString CONNECTED = QStringLiteral("connection 2");
const QString DISCONNECTED = QStringLiteral("connection 0");

// Two files of known content in a temporary folder.

QStringList session_start()
{
    // The exact prefix of events for a session that finds its console at the first try. The
    // waiting line comes last and appears once per session: a reconnect repeats the connection
    // events and the success line but not this one, as unplugAndReplugMidRange() shows.
    return {STARTING, CONNECTING, CONNECTED, CONNECTED_LOG, WAITING};
}

} // namespace

// Qt Test calls each private slot as a test. A slot named like another plus "_data" is not a test
// itself: it runs first and fills a table, and the test then runs once per row, reading its
// columns with QFETCH. Column names and types must match between the two, or the fetch fails at
// run time.
class TestUsbHandler final : public QObject
{
    Q_OBJECT

private slots:
    // Covers the normal path from LIST to EXIT with two files served in turns, so that counters
    // kept per file, per selection and per session can be told apart. Small reads announce the
    // files, larger ones move the data, and the totals reported with the data are built from what
    // was announced.
    void wholeSession()
    {
        TestFiles files;
        files.add(A, 3'000'000, 1);
        files.add(B, 2'500'000, 2);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;

        // The list is one name per line in the order of the session's files, and the last name
        // ends with a newline too.
        QCOMPARE(console.list().payload, QByteArray("a.nsp\nb.nsp\n"));
        // Metadata reads register both files.
        QVERIFY(console.file_range(A, 0, 0x4000).data == files.bytes(A).left(0x4000));
        QVERIFY(console.file_range(B, 0, 0x4000).data == files.bytes(B).left(0x4000));
        // A second small read of b at another offset must not count b twice: the reports below
        // still expect 2 files and 5,500,000 requested bytes.
        QVERIFY(console.file_range(B, 0x4000, 0x8000).data == files.bytes(B).mid(0x4000, 0x8000));

        struct Range
        {
            QString name;
            qint64 offset;
            qint64 size;
        };
        // Alternating files; a reaches 99 % exactly with its second range,
        // b only with its last, which runs past its end.
        const std::vector<Range> ranges{
            {A, 0, 1'500'000},         {B, 0, 1'200'000},         {A, 1'500'000, 1'470'000},
            {B, 1'200'000, 1'274'999}, {A, 1'900'000, 1'100'000}, {B, 2'400'000, 102'400},
        };
        for (const Range& range : ranges) {
            const QByteArray& content = range.name == A ? files.bytes(A) : files.bytes(B);
            // Only b's last range is cut here: it asks for 102,400 bytes at 2,400,000 of
            // 2,500,000, so 100,000 are left. For the others this equals the requested size.
            const qint64 available = std::min(range.size, qint64(content.size()) - range.offset);
            const auto reply = console.file_range(range.name, quint64(range.offset), quint32(range.size), available);
            // The response header repeats the size that was asked for, even when fewer bytes
            // follow. For b's last range it says 102,400 while 100,000 bytes are sent.
            QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, quint32(range.size)));
            QVERIFY2(reply.data == content.mid(range.offset, available), qPrintable(range.name));
        }
        QCOMPARE(console.exit(), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_EXIT, 0));
        QVERIFY(session.finish());
        QVERIFY(!session.handler->is_running);

        // Percentages are of the file's distinct bytes sent, rounded down. After two ranges a has
        // 2,970,000 of 3,000,000, exactly 99, and is complete; b has 2,474,999 of 2,500,000, or
        // 98.99, so it shows 98 and is not. The third range of a raises it to 100 without a second
        // completion. The "Sending" line returns at every switch between files.
        QStringList expected = session_start();
        expected << log_line("info", QStringLiteral("Sending list of 2 files...")) << log_line("info", "Sending: a.nsp")
                 << "file_progress a.nsp 50" << log_line("info", "Sending: b.nsp") << "file_progress b.nsp 48"
                 << log_line("info", "Sending: a.nsp") << "file_progress a.nsp 99"
                 << "complete a.nsp" << log_line("success", "Finished: a.nsp") << log_line("info", "Sending: b.nsp")
                 << "file_progress b.nsp 98" << log_line("info", "Sending: a.nsp") << "file_progress a.nsp 100"
                 << log_line("info", "Sending: b.nsp") << "file_progress b.nsp 100"
                 << "complete b.nsp" << log_line("success", "Finished: b.nsp")
                 << log_line("info", "DBI requested exit.") << "all_complete";
        QCOMPARE(session.recorder->events_without_progress(), expected);

        // One report per segment: 2 + 2 + 2 + 2 + 2 + 1.
        const auto& reports = session.recorder->reports;
        QCOMPARE(reports.size(), std::size_t(11));
        qint64 transferred = 0;
        // Data goes out in pieces of at most 1,048,576 bytes, with one report after each. The
        // first range of 1,500,000 thus gives 1,048,576 and 451,424, while b's last 100,000 bytes
        // fit in one piece.
        const std::vector<qint64> segment{1'048'576, 451'424, 1'048'576, 151'424, 1'048'576, 421'424,
                                          1'048'576, 226'423, 1'048'576, 51'424,  100'000};
        // This count restarts whenever the current file changes: a's second range begins again at
        // 1,048,576 instead of going on from 1,500,000.
        const std::vector<qint64> current{1'048'576, 1'500'000, 1'048'576, 1'200'000, 1'048'576, 1'470'000,
                                          1'048'576, 1'274'999, 1'048'576, 1'100'000, 100'000};
        // Distinct bytes are counted after each range's last write only.
        const std::vector<qint64> unique{0,         0,         1'500'000, 1'500'000, 2'700'000, 2'700'000,
                                         4'170'000, 4'170'000, 5'444'999, 5'444'999, 5'474'999};
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const ProgressReport& report = reports[i];
            transferred += segment[i];
            // Each of the first five ranges gives two reports, so i / 2 is the range number and
            // even ranges belong to a. Report 10 is b's single last one.
            QCOMPARE(report.file_name, (i / 2) % 2 == 0 && i != 10 ? A : B);
            QCOMPARE(report.transferred_bytes, transferred);
            // The sum of both announced file sizes, 3,000,000 + 2,500,000. It does not follow the
            // ranges asked for, which add up to more because they overlap.
            QCOMPARE(report.total_requested_bytes, qint64(5'500'000));
            QCOMPARE(report.requested_files, 2);
            QCOMPARE(report.current_file_bytes, current[i]);
            QCOMPARE(report.current_file_size, report.file_name == A ? qint64(3'000'000) : qint64(2'500'000));
            QCOMPARE(report.unique_bytes_transferred, unique[i]);
            // The clock ticks a second per reading and started at the first
            // data range: report i is read at second i + 1 after it.
            QCOMPARE(report.speed_mb_s, double(transferred) / double(i + 1) / 1048576.0);
        }
        // No DISCONNECTED after EXIT: the last report stays CONNECTED.
        QCOMPARE(session.recorder->statuses.back(), ConnectionStatus::CONNECTED);
    }

    // A small read that repeats a file's first offset after its data has been sent means that the
    // user began a new selection on the console. The worker then forgets which files were
    // announced and completed, so a is counted and completed a second time, and b, announced only
    // before the restart, no longer counts.
    void consoleResetsSelection()
    {
        TestFiles files;
        files.add(A, 200'000, 1);
        files.add(B, 300'000, 2);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;

        // Both files are announced with small reads, b first, which makes the first report show 2
        // files and 500,000 bytes. No data of b is ever requested.
        console.file_range(B, 0, 0x4000);
        console.file_range(A, 0, 0x4000);
        console.file_range(A, 0, 200'000);
        console.file_range(A, 0x4000, 0x100); // another offset: nothing happens
        // Puts the first completion on record before the restart, so the two passes cannot be
        // mixed up.
        QVERIFY(session.recorder->wait_for(QStringLiteral("complete a.nsp")));
        console.file_range(A, 0, 0x4000); // a's start again: the selection restarted
        const auto again = console.file_range(A, 0, 200'000);
        QVERIFY(again.data == files.bytes(A));
        console.exit();
        QVERIFY(session.finish());

        // The second completion of a shows that the restart cleared the completed state. Without
        // that, the repeated range would give a progress line only.
        QStringList expected = session_start();
        expected << log_line("info", "Sending: a.nsp") << "file_progress a.nsp 100"
                 << "complete a.nsp" << log_line("success", "Finished: a.nsp")
                 << log_line("warning", "Switch reset file selection.")
                 << "reset"
                 // Same current file: no new "Sending:" line.
                 << "file_progress a.nsp 100"
                 << "complete a.nsp" << log_line("success", "Finished: a.nsp")
                 << log_line("info", "DBI requested exit.") << "all_complete";
        QCOMPARE(session.recorder->events_without_progress(), expected);

        const auto& reports = session.recorder->reports;
        QCOMPARE(reports.size(), std::size_t(2));
        QCOMPARE(reports[0].total_requested_bytes, qint64(500'000));
        QCOMPARE(reports[0].requested_files, 2);
        // After the reset only a is registered; the byte count restarts but
        // the current file's count goes on.
        QCOMPARE(reports[1].transferred_bytes, qint64(200'000));
        QCOMPARE(reports[1].total_requested_bytes, qint64(200'000));
        QCOMPARE(reports[1].requested_files, 1);
        // The current file never changed, so its count runs on across the restart: 200,000 +
        // 200,000. The transferred total above went back to 200,000.
        QCOMPARE(reports[1].current_file_bytes, qint64(400'000));
        // Zero again, because distinct bytes are added only after a range's last report and the
        // restart dropped those of the first pass.
        QCOMPARE(reports[1].unique_bytes_transferred, qint64(0));
    }

    // The size of a read decides its role: below 102,400 bytes it announces the file, from 102,400
    // on it counts as data. The two rows sit on either side of that limit.
    void metadataThreshold_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<bool>("isData");
        QTest::newRow("102,399 is metadata") << 102'399u << false;
        QTest::newRow("102,400 is data") << 102'400u << true;
    }

    // The role of the first read is seen from what it leaves behind. As metadata it registers a
    // and produces no event or report; as data it produces both but registers nothing.
    void metadataThreshold()
    {
        QFETCH(quint32, size);
        QFETCH(bool, isData);
        TestFiles files;
        files.add(A, 400'000, 1);
        files.add(B, 300'000, 2);
        UsbTestSession session(files.list);

        // The read starts at 1000, so registering a file does not depend on reading it from its
        // beginning.
        QVERIFY(session.console.file_range(A, 1000, size).data == files.bytes(A).mid(1000, size));
        // A data range of b shows in its report whether a got registered.
        QVERIFY(session.console.file_range(B, 0, 200'000).data == files.bytes(B).left(200'000));
        session.console.exit();
        QVERIFY(session.finish());

        QStringList expected = session_start();
        if (isData)
            expected << log_line("info", "Sending: a.nsp") << "file_progress a.nsp 25";
        // 200,000 of 300,000 bytes are 66.67 percent, shown as 66, and too few for b to be
        // complete.
        expected << log_line("info", "Sending: b.nsp") << "file_progress b.nsp 66"
                 << log_line("info", "DBI requested exit.") << "all_complete";
        QCOMPARE(session.recorder->events_without_progress(), expected);
        const ProgressReport& last = session.recorder->reports.back();
        QCOMPARE(session.recorder->reports.size(), std::size_t(isData ? 2 : 1));
        // The data range of b does not register b, so the number is 1 when a was announced and 0
        // when nothing was. The requested total follows it: 400,000 or 0.
        QCOMPARE(last.requested_files, isData ? 0 : 1);
        QCOMPARE(last.total_requested_bytes, isData ? 0 : qint64(400'000));
        // Metadata bytes are left out of the transferred total: 200,000 after a metadata read, but
        // 302,400 when a's 102,400 bytes counted as data.
        QCOMPARE(last.transferred_bytes, 200'000 + (isData ? qint64(size) : 0));
    }

    // Each row lists the events expected between the "Sending" line and the exit. Percentages are
    // cut, not rounded, so 989,999 of 1,000,000 shows 98 and stays incomplete, while one byte more
    // reaches 99 and completes the file.
    void percentAndCompletion_data()
    {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<quint32>("rangeSize");
        QTest::addColumn<QStringList>("events");
        // 0.29 * 100 is a little below 29 in floating point.
        QTest::newRow("290,000 of 1,000,000") << qint64(1'000'000) << 290'000u << QStringList{"file_progress a.nsp 28"};
        QTest::newRow("just below 99 %") << qint64(1'000'000) << 989'999u << QStringList{"file_progress a.nsp 98"};
        QTest::newRow("99 % exactly") << qint64(1'000'000) << 990'000u
                                      << QStringList{"file_progress a.nsp 99", "complete a.nsp",
                                                     log_line("success", "Finished: a.nsp")};
        // An empty file sends nothing, shows 0 % and is complete at once.
        QTest::newRow("empty file") << qint64(0) << 200'000u
                                    << QStringList{"file_progress a.nsp 0", "complete a.nsp",
                                                   log_line("success", "Finished: a.nsp")};
    }

    void percentAndCompletion()
    {
        QFETCH(qint64, fileSize);
        QFETCH(quint32, rangeSize);
        QFETCH(QStringList, events);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(A);
        const QByteArray content = pattern_bytes(fileSize, 9);
        QVERIFY(write_file(path, content));
        UsbTestSession session(FileList{{A, path}});

        // For the empty file this is 0: the console still asks for 200,000 bytes and gets a
        // response header, but must not wait for data.
        const qint64 available = std::min<qint64>(rangeSize, fileSize);
        QVERIFY(session.console.file_range(A, 0, rangeSize, available).data == content.left(available));
        session.console.exit();
        QVERIFY(session.finish());
        QStringList expected = session_start();
        expected << log_line("info", "Sending: a.nsp") << events << log_line("info", "DBI requested exit.")
                 << "all_complete";
        QCOMPARE(session.recorder->events_without_progress(), expected);
    }

    // A console that misses a limited wait loses that exchange only: no
    // report, no reconnect, and the next command is served.
    void timedOutExchangeIsDropped_data()
    {
        QTest::addColumn<QString>("stall");
        QTest::newRow("FILE_RANGE body never sent") << "body";
        QTest::newRow("LIST answer never taken") << "list header";
        QTest::newRow("LIST payload never taken") << "list payload";
    }

    // Stalls one exchange beyond the worker's limited wait, then runs a normal transfer on the
    // same connection. The transfer has to succeed without a reconnect, and nothing of the dropped
    // exchange may be mistaken for its answer.
    void timedOutExchangeIsDropped()
    {
        QFETCH(QString, stall);
        TestFiles files;
        files.add(A, 200'000, 1);
        // The last argument shortens the wait limit to 300, which the 600 ms pause further down
        // has to outlast.
        UsbTestSession session(files.list, true, false, 300);
        FakeConsole& console = session.console;
        // In blocking mode a write by the worker stays pending until the console takes the bytes.
        // An answer that is never taken therefore holds the worker in its write, which the two
        // LIST rows need.
        console.set_write_mode(FakeConsole::WriteMode::blocking);

        if (stall == QLatin1String("body")) {
            // Announces a body of 30 bytes and takes the acknowledgement, but never sends the
            // body, so the worker waits in its read.
            console.send_command(CMD_ID_FILE_RANGE, 30);
            QCOMPARE(console.receive_exactly(16), header_bytes(CMD_TYPE_ACK, CMD_ID_FILE_RANGE, 30));
        } else {
            console.send_command(CMD_ID_LIST, 0);
            if (stall == QLatin1String("list payload")) {
                // The payload is 6 bytes long, "a.nsp" and its newline. The 16 bytes sent next
                // acknowledge the header and let the worker go on to the payload write, where it
                // then gets stuck.
                QCOMPARE(console.receive_exactly(16), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_LIST, 6));
                console.send(QByteArray(16, '\0'));
                QVERIFY(console.wait_for_host_write());
            }
        }
        // Past the limit, the worker is back at reading headers.
        QTest::qWait(600);
        QVERIFY(console.wait_for_host_read());
        // No bytes of the abandoned answer may remain to be picked up. The next command would
        // otherwise read them as the start of its own reply.
        QCOMPARE(console.pending_out(), qsizetype(0));

        QVERIFY(console.file_range(A, 0, 200'000).data == files.bytes(A));
        console.exit();
        QVERIFY(session.finish());
        const QStringList events = session.recorder->events_without_progress();
        QVERIFY(!events.contains(LOST));
        QVERIFY(!events.contains(DISCONNECTED));
        QCOMPARE(events.filter(QStringLiteral("log error")), QStringList());
        QCOMPARE(events.last(), QStringLiteral("all_complete"));
        // The one report comes from the 200,000-byte range after the stall. The dropped exchange
        // adds none.
        QCOMPARE(session.recorder->reports.size(), std::size_t(1));
    }

    // An unknown name is no reason to end the session. The console gets a response header with the
    // size it asked for and no data after it, the failure is logged, and the next command is
    // served.
    void unknownName()
    {
        TestFiles files;
        files.add(A, 1000, 1);
        UsbTestSession session(files.list);
        const auto reply = session.console.file_range(QStringLiteral("missing.nsp"), 0, 200'000, 0);
        QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 200'000));
        QVERIFY(reply.data.isEmpty());
        // Polling goes on.
        QCOMPARE(session.console.list().payload, QByteArray("a.nsp\n"));
        // The worker is still running here, so the list line is awaited first. Commands are
        // handled in order, which means that the error of the earlier request is on record once
        // this line is.
        QVERIFY(session.recorder->wait_for(log_line("info", "Sending list of 1 files...")));
        QVERIFY(session.recorder->events.contains(log_line("error", "Requested file not found in list: missing.nsp")));
        QVERIFY(session.recorder->reports.empty());
    }

    // A requested name is served only when it is exactly one of the
    // session's names: a byte-order mark in front, another letter case or a
    // trailing NUL names another file, never the one it resembles.
    void requestedNameMatchedExactly_data()
    {
        QTest::addColumn<bool>("bomFileQueued");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("served");
        const QString bom_a = QStringLiteral("\uFEFFa.nsp");
        QTest::newRow("byte-order mark, only the plain name queued") << false << bom_a << QString();
        QTest::newRow("byte-order mark, both queued") << true << bom_a << bom_a;
        QTest::newRow("plain name, both queued") << true << A << A;
        QTest::newRow("two byte-order marks") << true << QStringLiteral("\uFEFF\uFEFFa.nsp") << QString();
        QTest::newRow("other letter case") << false << QStringLiteral("A.nsp") << QString();
        // The length 6 is given explicitly because a plain C string would end at the NUL and turn
        // this row into the valid name.
        QTest::newRow("trailing NUL") << false << QString::fromUtf8("a.nsp\0", 6) << QString();
    }

    // An empty served column means that the request must be refused; otherwise it names the file
    // whose content must come back.
    void requestedNameMatchedExactly()
    {
        QFETCH(bool, bomFileQueued);
        QFETCH(QString, requested);
        QFETCH(QString, served);
        TestFiles files;
        files.add(A, 300'000, 1);
        // The two files have the same size but are built from different seeds, 3 and 1, so the
        // data shows which of them was really served.
        if (bomFileQueued)
            files.add(QStringLiteral("\uFEFFa.nsp"), 300'000, 3);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;

        const auto reply = console.file_range(requested, 0, 200'000, served.isEmpty() ? 0 : 200'000);
        QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 200'000));
        if (served.isEmpty()) {
            QCOMPARE(reply.data.size(), qsizetype(0));
            QVERIFY(session.recorder->wait_for(
                log_line("error", QStringLiteral("Requested file not found in list: ") + requested)));
        } else {
            QVERIFY(reply.data == files.bytes(served).left(200'000));
        }
        // Polling goes on either way.
        QCOMPARE(console.exit(), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_EXIT, 0));
        QVERIFY(session.finish());
        QCOMPARE(session.recorder->reports.size(), std::size_t(served.isEmpty() ? 0 : 1));
        QCOMPARE(session.recorder->events.last(), QStringLiteral("all_complete"));
    }

    // Input that cannot be decoded ends the worker with a clear error, after
    // everything before it went out intact, and nothing more is written.
    void undecodableInput_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("10-byte DBI0 header")
            << QByteArray("DBI0\x00\x00\x00\x00\x03\x00", 10) << QByteArray() << "command header holds 10 of 16 bytes";
        // Eight bytes are too few for the fixed fields at the front of a body, so it is refused
        // before a name is looked for.
        QTest::newRow("8-byte body") << header_bytes(0, CMD_ID_FILE_RANGE, 8) << QByteArray(8, '\0')
                                     << "FILE_RANGE body holds 8 bytes, at least 12 are needed";
        // The name starts after 16 fixed bytes, so 16 + 3 makes the announced 19. The bytes FF and
        // FE cannot occur in UTF-8.
        QTest::newRow("name not UTF-8") << header_bytes(0, CMD_ID_FILE_RANGE, 19)
                                        << QByteArray(16, '\0') + QByteArray("a\xff\xfe", 3)
                                        << "file name in FILE_RANGE body is not valid UTF-8";
    }

    void undecodableInput()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        TestFiles files;
        files.add(A, 300'000, 1);
        UsbTestSession session(files.list);
        QVERIFY(session.console.file_range(A, 0, 300'000).data == files.bytes(A));
        // Everything the worker wrote up to the end of the good range. The comparison at the end
        // uses it to prove that the range stayed intact and that nothing but an acknowledgement
        // followed.
        const QByteArray before = session.console.host_bytes();

        session.console.send(header);
        // A broken header gets no answer at all, so the row without a body must not wait for an
        // acknowledgement.
        if (!body.isEmpty()) {
            QCOMPARE(session.console.receive_exactly(16),
                     header_bytes(CMD_TYPE_ACK, CMD_ID_FILE_RANGE, quint32(body.size())));
            session.console.send(body);
        }
        // No EXIT is sent: the worker has to end by itself on the decoding error.
        QVERIFY(session.finish());
        QVERIFY(!session.handler->is_running);
        const QStringList events = session.recorder->events_without_progress();
        QCOMPARE(events.last(), log_line("error", QStringLiteral("Command loop error: ") + failure));
        QVERIFY(!events.contains(DISCONNECTED));
        // Only the ACK, if any, followed the good range.
        QCOMPARE(session.console.host_bytes().size(), before.size() + (body.isEmpty() ? 0 : 16));
        QVERIFY(session.console.host_bytes().startsWith(before));
    }

    // The announced body length comes from the console and may be anything. It is repeated in the
    // acknowledgement, but the read itself is limited to MAX_FILE_RANGE_BODY_SIZE, so even a
    // length of 0xFFFFFFFF asks for no larger read.
    void hostileBodyLength()
    {
        TestFiles files;
        files.add(A, 200'000, 1);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;

        // A huge announced length with a normal body: served as usual.
        const QByteArray body = build_file_range_body(150'000, 10, A);
        console.send_command(CMD_ID_FILE_RANGE, 0xFFFFFFFFu);
        QCOMPARE(console.receive_exactly(16), header_bytes(CMD_TYPE_ACK, CMD_ID_FILE_RANGE, 0xFFFFFFFFu));
        console.send(body);
        QCOMPARE(console.receive_exactly(16), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 150'000));
        console.send(QByteArray(16, '\0'));
        QVERIFY(console.receive_exactly(150'000) == files.bytes(A).mid(10, 150'000));

        // A body longer than the read bound: the name is cut, so unknown, and
        // the rest is dropped by the header check.
        const QByteArray long_body = build_file_range_body(150'000, 0, QString(100'000, QLatin1Char('x')));
        console.send_command(CMD_ID_FILE_RANGE, quint32(long_body.size()));
        console.receive_exactly(16);
        console.send(long_body);
        // The size field lies in the fixed front part of the body and survives the cut, so the
        // response still says 150,000 although the name is no longer the one that was sent.
        QCOMPARE(console.receive_exactly(16), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 150'000));
        console.send(QByteArray(16, '\0'));
        // A correct list afterwards shows that the leftover part of the long body did not put the
        // exchange of commands out of step.
        QCOMPARE(console.list().payload, QByteArray("a.nsp\n"));
        QCOMPARE(console.largest_read_request(), MAX_FILE_RANGE_BODY_SIZE);
        // The body is read up to 65,536 bytes. The first 16 are fixed fields, which leaves 65,520
        // of the 100,000 letters for the name in the message.
        QVERIFY(session.recorder->wait_for(
            log_line("error", QStringLiteral("Requested file not found in list: ") + QString(64 * 1024 - 16, 'x'))));
    }

    // Pulls the cable after the first piece of a 2,500,000-byte range. The worker must reconnect
    // by itself, drop the broken range and serve the next command on the new connection.
    void unplugAndReplugMidRange()
    {
        TestFiles files;
        files.add(A, 3'000'000, 1);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;
        console.set_write_mode(FakeConsole::WriteMode::blocking);

        console.file_range(A, 0, 0x4000);
        const QByteArray body = build_file_range_body(2'500'000, 0, A);
        console.send_command(CMD_ID_FILE_RANGE, quint32(body.size()));
        console.receive_exactly(16);
        console.send(body);
        console.receive_exactly(16);
        console.send(QByteArray(16, '\0'));
        QVERIFY(console.receive_exactly(1'048'576) == files.bytes(A).left(1'048'576));
        // Waits until the second piece is being written, so the unplug hits the worker in the
        // middle of a write and not between two commands.
        QVERIFY(console.wait_for_host_write());
        console.unplug();
        QVERIFY(session.recorder->wait_for(LOST));
        console.plug();
        // The second successful open is the reconnect; the first was at the start of the session.
        // Commands sent earlier would have no worker to read them.
        QVERIFY(console.wait_for_opened(2));

        // DBI asks again for what it lacks.
        const auto rest = console.file_range(A, 1'048'576, 1'951'424);
        QVERIFY(rest.data == files.bytes(A).mid(1'048'576));
        QCOMPARE(console.list().payload, QByteArray("a.nsp\n"));
        console.exit();
        QVERIFY(session.finish());

        // Only ranges that were sent to the end count towards the percentage. The piece of
        // 1,048,576 bytes from the broken range is left out, so 1,951,424 of 3,000,000 gives 65
        // and no completion, although the console now has the whole file. a is still the current
        // file, hence no second "Sending" line.
        QStringList expected = session_start();
        expected << log_line("info", "Sending: a.nsp") << LOST << DISCONNECTED << CONNECTING << CONNECTED
                 << CONNECTED_LOG << "file_progress a.nsp 65" << log_line("info", "Sending list of 1 files...")
                 << log_line("info", "DBI requested exit.") << "all_complete";
        QCOMPARE(session.recorder->events_without_progress(), expected);
    }

    void slowConsoleLosesNothing()
    {
        // The console takes the data in pieces slower than the worker's wait
        // slices: every slice that runs out must keep what moved.
        TestFiles files;
        files.add(A, 1'500'000, 1);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;
        console.set_write_mode(FakeConsole::WriteMode::blocking);

        const QByteArray body = build_file_range_body(1'500'000, 0, A);
        console.send_command(CMD_ID_FILE_RANGE, quint32(body.size()));
        console.receive_exactly(16);
        console.send(body);
        console.receive_exactly(16);
        console.send(QByteArray(16, '\0'));
        QByteArray data;
        while (data.size() < files.bytes(A).size()) {
            // Each pause is longer than one wait slice, so at least one slice runs out before
            // every piece is taken. With 400,000 bytes at most per piece, the file needs four or
            // more such rounds.
            QTest::qWait(USBHandler::WAIT_SLICE_MS + 100);
            const QByteArray piece = console.receive(400'000, 2000);
            QVERIFY(!piece.isEmpty());
            data.append(piece);
        }
        QVERIFY(data == files.bytes(A));
        QCOMPARE(console.exit(), header_bytes(CMD_TYPE_RESPONSE, CMD_ID_EXIT, 0));
        QVERIFY(session.finish());
        // A slice that runs out is not a lost connection, so no reconnect may appear however slow
        // the console is.
        QVERIFY(!session.recorder->events.contains(LOST));
    }

    // With no console present the worker gives up after 30 attempts with a 1000 ms wait after
    // each. The waits are recorded in the session's sleeps, where their number and length can be
    // checked. The file path need not exist, because no file is requested.
    void noConsole()
    {
        UsbTestSession session(FileList{{"a.nsp", "/x/a.nsp"}}, false);
        QVERIFY(session.finish());
        QCOMPARE(session.recorder->events, (QStringList{STARTING, CONNECTING, DISCONNECTED, FAILED_TO_CONNECT}));
        QCOMPARE(session.console.open_attempts(), 30);
        QCOMPARE(*session.sleeps, std::vector<int>(30, 1000));
        QVERIFY(!session.handler->is_running);
    }

    // A console that is there but cannot be opened is retried until stopped,
    // never in silence: each kind of failure is said once, with what to do.
    void consoleThatCannotBeOpenedIsRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("configuration fails")
            << int(UsbBackend::OpenStatus::failed)
            << log_line("error", QStringLiteral("Cannot open the console, retrying: set configuration: busy"));
        // Each system says what its user has to do.
#ifdef Q_OS_WIN
        QTest::newRow("no permission")
            << int(UsbBackend::OpenStatus::no_permission)
            << log_line("error",
                        QStringLiteral("No permission to open the console's USB device; the console needs the WinUSB "
                                       "driver (install it for the device 057E:3000 with Zadig) (set configuration: "
                                       "busy)"));
#else
        QTest::newRow("no permission")
            << int(UsbBackend::OpenStatus::no_permission)
            << log_line("error",
                        QStringLiteral("No permission to open the console's USB device; install the udev "
                                       "rule packaging/linux/70-corvane-switch.rules and replug the "
                                       "cable (set configuration: busy)"));
#endif
    }

    // Unlike a missing console, one that is present but fails to open has no limit of attempts.
    // Only the stop ends the worker, and the error line must appear once although more than 35
    // attempts were made.
    void consoleThatCannotBeOpenedIsRetried()
    {
        QFETCH(int, status);
        QFETCH(QString, line);
        UsbTestSession session(FileList{{"a.nsp", "/x/a.nsp"}}, false);
        // The failure is set before the console is plugged in, so the worker can never find it
        // present and working.
        session.console.set_open_failure(UsbBackend::OpenStatus(status), QStringLiteral("set configuration: busy"));
        session.console.plug();
        // Well past thirty attempts: failures to open are not misses.
        QTRY_VERIFY_WITH_TIMEOUT(session.console.open_attempts() > 35, 10000);
        session.stop_ms();
        QCOMPARE(session.recorder->events, (QStringList{STARTING, CONNECTING, line, DISCONNECTED, FAILED_TO_CONNECT}));
        // A second after each reset, then a second before the next attempt.
        for (std::size_t i = 0; i + 1 < session.sleeps->size(); ++i)
            QCOMPARE(session.sleeps->at(i), 1000);
    }

    // stop() returns promptly whatever the worker waits on.
    void stopIsPrompt_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("connecting");
        QTest::newRow("connect loop") << "no console" << true;
        QTest::newRow("console that cannot be configured") << "open fails" << true;
        QTest::newRow("header read") << "header" << false;
        QTest::newRow("LIST acknowledgement read") << "list ack" << false;
        QTest::newRow("FILE_RANGE body read") << "body" << false;
        QTest::newRow("RESPONSE acknowledgement read") << "range ack" << false;
        QTest::newRow("data write to a console that stopped reading") << "data" << false;
    }

    // Brings the worker into one particular wait, leaves it there for two slices and measures how
    // long stop() takes. The branches follow the protocol and halt at the step that the row names,
    // so a change in the order of an exchange has to be repeated here.
    void stopIsPrompt()
    {
        QFETCH(QString, state);
        QFETCH(bool, connecting);
        TestFiles files;
        files.add(A, 3'000'000, 1);
        UsbTestSession session(files.list, state != QLatin1String("no console"), true);
        FakeConsole& console = session.console;
        console.set_write_mode(FakeConsole::WriteMode::blocking);

        if (state == QLatin1String("no console")) {
            // A second attempt proves that the worker is in its retry loop and has already passed
            // one wait.
            QTRY_VERIFY(console.open_attempts() >= 2);
        } else if (state == QLatin1String("open fails")) {
            console.set_open_fails(true);
            QTRY_VERIFY(console.open_attempts() >= 1);
        } else if (state == QLatin1String("header")) {
            QVERIFY(console.wait_for_host_read());
        } else if (state == QLatin1String("list ack")) {
            console.send_command(CMD_ID_LIST, 0);
            QCOMPARE(console.receive_exactly(16).size(), 16);
            QVERIFY(console.wait_for_host_read());
        } else {
            const QByteArray body = build_file_range_body(3'000'000, 0, A);
            console.send_command(CMD_ID_FILE_RANGE, quint32(body.size()));
            QCOMPARE(console.receive_exactly(16).size(), 16);
            // Each state goes one step further than the one before. "body" holds the body back,
            // "range ack" sends it but not the acknowledgement of the response, and "data" sends
            // that as well and then takes nothing, which leaves the worker in a blocked write.
            if (state != QLatin1String("body")) {
                console.send(body);
                QCOMPARE(console.receive_exactly(16).size(), 16);
                if (state == QLatin1String("data"))
                    console.send(QByteArray(16, '\0'));
            }
            if (state == QLatin1String("data"))
                QVERIFY(console.wait_for_host_write());
            else
                QVERIFY(console.wait_for_host_read());
        }
        // Longer than a wait slice, so the worker is well inside its wait.
        QTest::qWait(USBHandler::WAIT_SLICE_MS * 2);
        const qint64 elapsed = session.stop_ms();
        QVERIFY2(elapsed < 1500, qPrintable(QStringLiteral("stop() took %1 ms").arg(elapsed)));
        QVERIFY(!session.handler->is_running);
        QVERIFY(session.handler->isFinished());

        const QStringList& events = session.recorder->events;
        if (connecting) {
            // A stop while connecting ends like a failed connect, with these two events last.
            QCOMPARE(events.mid(events.size() - 2), (QStringList{DISCONNECTED, FAILED_TO_CONNECT}));
        } else {
            // A stop while polling reports nothing.
            QVERIFY(!events.contains(DISCONNECTED));
            QVERIFY(!events.contains(LOST));
            // Which line is last depends on how far the exchange got: the waiting line if no
            // request was complete, or a "Sending" line for the list or the file.
            QVERIFY(events.last() == WAITING || events.last().startsWith(QLatin1String("log info Sending")));
        }
    }

#ifdef Q_OS_UNIX
    // A served name swapped for something that is not a regular file (a
    // FIFO would block the open until a writer came) is refused at once like
    // any file that cannot be opened, and stop() never waits on it.
    void servedFileReplacedByNonRegular_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link";
        QTest::newRow("folder") << "folder";
    }

    // The file is a regular one when the session starts and is first read, and is replaced
    // afterwards. The next range must notice this although the same name was served a moment ago,
    // and the worker must end with an error instead of waiting.
    void servedFileReplacedByNonRegular()
    {
        QFETCH(QString, kind);
        TestFiles files;
        files.add(A, 400'000, 1);
        const QString path = files.path(A);
        // For the link row the FIFO gets a name of its own and the served path becomes a link to
        // it; for the FIFO row it takes the served path itself. The folder row makes no use of
        // this name.
        const QByteArray fifo = QFile::encodeName(kind == QLatin1String("link") ? files.dir.filePath("pipe") : path);
        UsbTestSession session(files.list);
        // A worker that hangs in the open of the FIFO is let out by a writer
        // that comes and goes (before the session's stop), so a failure shows
        // as a failure, not a hang.
        const auto unblock = qScopeGuard([&] {
            if (kind == QLatin1String("folder"))
                return;
            // Opening a FIFO for writing without blocking fails at once if nobody is reading it,
            // so this does nothing when the worker behaved well. The guard is declared after the
            // session and therefore runs before the session is destroyed.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        FakeConsole& console = session.console;
        QVERIFY(console.file_range(A, 0, 0x4000).data == files.bytes(A).left(0x4000));

        QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            if (kind == QLatin1String("link"))
                QVERIFY(QFile::link(files.dir.filePath("pipe"), path));
        }
        const auto reply = console.file_range(A, 0, 200'000, 0);
        // The response header goes out before the file is opened, so the console still receives
        // it. The failure shows only in the missing data and in the worker's last event.
        QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 200'000));
        QVERIFY(reply.data.isEmpty());
        QVERIFY2(session.finish(3000), "the worker hangs in the open");
        QCOMPARE(session.recorder->events.last(),
                 log_line("error", QStringLiteral("Command loop error: Cannot open %1: not a regular file").arg(path)));
        QVERIFY(session.recorder->reports.empty());
    }
#endif

    // A file that shrank or an offset past its end only shortens the answer, and the session goes
    // on; a file that can no longer be opened ends the worker. The last two offsets test the
    // arithmetic: adding the range size to 2^63 - 1 overflows a signed 64-bit number, and 2^64 - 1
    // does not even fit in one.
    void fileChangesUnderTheWorker_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<quint64>("offset");
        QTest::addColumn<qint64>("expectData");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("deleted") << "delete" << quint64(100'000) << qint64(0) << false;
        QTest::newRow("shrunk below the range") << "shrink" << quint64(100'000) << qint64(150'000) << true;
        QTest::newRow("offset beyond the end") << "none" << quint64(500'000) << qint64(0) << true;
        // The console names any 64-bit offset; no file reaches them.
        QTest::newRow("offset 2^63 - 1") << "none" << quint64(9'223'372'036'854'775'807ULL) << qint64(0) << true;
        QTest::newRow("offset 2^64 - 1") << "none" << quint64(18'446'744'073'709'551'615ULL) << qint64(0) << true;
    }

    void fileChangesUnderTheWorker()
    {
        QFETCH(QString, change);
        QFETCH(quint64, offset);
        QFETCH(qint64, expectData);
        QFETCH(bool, goesOn);
        TestFiles files;
        files.add(A, 400'000, 1);
        UsbTestSession session(files.list);
        FakeConsole& console = session.console;
        // This first read makes the worker take the file's size as 400,000, the base of the later
        // percentage even after the file has shrunk.
        console.file_range(A, 0, 0x4000);

        if (change == QLatin1String("delete")) {
#ifdef Q_OS_WIN
            QSKIP("Windows refuses to delete a file that is open, and the worker holds it open between ranges");
#endif
            QVERIFY(QFile::remove(files.path(A)));
        } else if (change == QLatin1String("shrink"))
            QVERIFY(QFile::resize(files.path(A), 250'000));
        const auto reply = console.file_range(A, offset, 200'000, expectData);
        QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 200'000));
        QVERIFY(reply.data == (expectData > 0 ? files.bytes(A).mid(qsizetype(offset), expectData) : QByteArray()));

        if (goesOn) {
            QCOMPARE(console.list().payload, QByteArray("a.nsp\n"));
            console.exit();
            QVERIFY(session.finish());
            QCOMPARE(session.recorder->events.last(), QStringLiteral("all_complete"));
            // Only the bytes that went out count: 150,000 of the 400,000 the
            // file had when first asked for, or none past its end.
            QCOMPARE(session.recorder->reports.size(), std::size_t(expectData > 0 ? 1 : 0));
            // 150,000 of 400,000 is 37.5 percent, shown as 37. A range that delivers nothing still
            // gives a progress line with 0, though no report.
            QVERIFY(session.recorder->events.contains(
                QStringLiteral("file_progress a.nsp %1").arg(expectData > 0 ? 37 : 0)));
            QVERIFY(!session.recorder->events.contains(QStringLiteral("complete a.nsp")));
        } else {
            // The worker ends on its own here, so no EXIT is sent. Only the start of the message
            // is compared, because the rest is the system's reason and differs between platforms.
            QVERIFY(session.finish());
            const QString last = session.recorder->events.last();
            QVERIFY2(last.startsWith(QLatin1String("log error Command loop error: Cannot open ")), qPrintable(last));
        }
    }
};

// Provides main() with an application object that has an event loop but no GUI, so the tests need
// no display. The include below is required because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestUsbHandler)
#include "tst_usb_handler.moc"
