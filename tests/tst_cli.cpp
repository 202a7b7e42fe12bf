// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "support/fake_console.h"
#include "support/http_client.h"
#include "support/process_control.h"
#include "support/usb_session_recorder.h"
#include "transfer/usb/dbi_protocol.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

// A program's output as text; Windows ends its lines with CR LF.
QString text_of(const QByteArray& output)
{
    // Each carriage return goes, not just those before a line feed, so the process tests can
    // compare with plain "\n" on every platform.
    return QString::fromUtf8(output).remove(QLatin1Char('\r'));
}

// The program, built beside the tests' folder (a path the tests' own system
// can read, also when they run under Wine).
QString cli_program()
{
    // applicationDirPath() needs the application object, so the path is worked out per call,
    // inside a running test, and not in a global constant.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../corvane-cli");
}

// CapturedSession hands this out as the current time, which is why the activity lines expected
// from in-process sessions start with 14:02:11. Sessions run as a process use the real clock, so
// their tests match the text after the time.
const QDateTime FIXED_TIME(QDate(2026, 12, 15), QTime(14, 2, 11));

// The requested duration is ignored: each sleep takes about 2 ms, so failed connect tries pass
// quickly. The other members of Timing keep their defaults. A test that has to act during the
// waiting replaces `sleep` with a longer one.
USBHandler::Timing fast_timing()
{
    USBHandler::Timing timing;
    timing.sleep = [](int) { QThread::msleep(2); };
    return timing;
}

// Runs a CliSession in this process with both output streams kept in memory. The session gets
// plain pointers to the buffers, so `session` is declared after them and is therefore destroyed
// first.
struct CapturedSession
{
    explicit CapturedSession(bool terminal = false)
    {
        // A QBuffer refuses writes until it is opened, so both are opened before the session can
        // use them.
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        CliSession::Io io;
        io.out = &out;
        io.err = &err;
        io.err_is_terminal = terminal;
        io.now = [] { return FIXED_TIME; };
        session = std::make_unique<CliSession>(io);
    }
    // Output that ends with a line feed gives an empty last item, so an exact comparison has to
    // expect a final "".
    QStringList out_lines() const { return QString::fromUtf8(out.data()).split(QLatin1Char('\n')); }

    QBuffer out;
    QBuffer err;
    std::unique_ptr<CliSession> session;
};

// The file name is fixed: a second preset in the same folder takes the place of the first, and a
// path returned earlier then leads to the new content.
QString write_preset(const QString& dir, const QByteArray& json)
{
    const QString path = dir + QStringLiteral("/queue.dbi");
    write_file(path, json);
    return path;
}

} // namespace

// Tests the command line program at two levels. The first calls the parser, the file collection
// and CliSession directly, with a FakeConsole driven from a second thread where a session needs
// one. The second starts the built program and judges it by exit status and output. Qt Test runs
// each private slot as a test, and a slot ending in _data supplies the rows for the slot of the
// same name without that ending.
class TestCli final : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the arguments, the expected action and the expected paths. Rows that end in
    // usage_error expect no paths, even when the arguments contain one.
    void parseArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("usb with paths") << QStringList{"usb", "a.nsp", "dir"} << int(CliOptions::Action::serve)
                                        << QStringList{"a.nsp", "dir"};
        // After "--" a leading dash no longer marks an option, so "-odd.nsp" arrives as a path.
        QTest::newRow("dash path after --")
            << QStringList{"usb", "--", "-odd.nsp"} << int(CliOptions::Action::serve) << QStringList{"-odd.nsp"};
        QTest::newRow("help") << QStringList{"--help"} << int(CliOptions::Action::help) << QStringList{};
        QTest::newRow("help after mode") << QStringList{"usb", "-h"} << int(CliOptions::Action::help) << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << int(CliOptions::Action::version) << QStringList{};
        QTest::newRow("nothing") << QStringList{} << int(CliOptions::Action::usage_error) << QStringList{};
        QTest::newRow("usb without path")
            << QStringList{"usb"} << int(CliOptions::Action::usage_error) << QStringList{};
        QTest::newRow("unknown mode") << QStringList{"ftp", "a"} << int(CliOptions::Action::usage_error)
                                      << QStringList{};
        QTest::newRow("unknown option") << QStringList{"usb", "--fast", "a"} << int(CliOptions::Action::usage_error)
                                        << QStringList{};
        QTest::newRow("http") << QStringList{"http", "a.nsp"} << int(CliOptions::Action::serve) << QStringList{"a.nsp"};
        QTest::newRow("http with port") << QStringList{"http", "--port", "9000", "a.nsp"}
                                        << int(CliOptions::Action::serve) << QStringList{"a.nsp"};
        QTest::newRow("http with port=") << QStringList{"http", "--port=9000", "a.nsp"}
                                         << int(CliOptions::Action::serve) << QStringList{"a.nsp"};
        QTest::newRow("port without number")
            << QStringList{"http", "--port"} << int(CliOptions::Action::usage_error) << QStringList{};
        // 70000 lies above 65535, the highest port number.
        QTest::newRow("port out of range")
            << QStringList{"http", "--port", "70000", "a"} << int(CliOptions::Action::usage_error) << QStringList{};
        // Zero is refused too, although a socket would take it as "choose any free port".
        QTest::newRow("port zero") << QStringList{"http", "--port=0", "a"} << int(CliOptions::Action::usage_error)
                                   << QStringList{};
        QTest::newRow("port text") << QStringList{"http", "--port", "web", "a"} << int(CliOptions::Action::usage_error)
                                   << QStringList{};
        QTest::newRow("port is for http")
            << QStringList{"usb", "--port", "9000", "a"} << int(CliOptions::Action::usage_error) << QStringList{};
        QTest::newRow("usb keeps serving")
            << QStringList{"usb", "--keep-serving", "a"} << int(CliOptions::Action::serve) << QStringList{"a"};
        QTest::newRow("keep-serving is for usb")
            << QStringList{"http", "--keep-serving", "a"} << int(CliOptions::Action::usage_error) << QStringList{};
        // Checking shares the serve action with the serving modes, so the action alone does not
        // tell them apart; `mode` does.
        QTest::newRow("check") << QStringList{"check", "a", "b"} << int(CliOptions::Action::serve)
                               << QStringList{"a", "b"};
        QTest::newRow("check, quietly") << QStringList{"check", "--quiet", "a"} << int(CliOptions::Action::serve)
                                        << QStringList{"a"};
        QTest::newRow("quiet is for check")
            << QStringList{"usb", "--quiet", "a"} << int(CliOptions::Action::usage_error) << QStringList{};
        QTest::newRow("check without path")
            << QStringList{"check"} << int(CliOptions::Action::usage_error) << QStringList{};
    }

    void parseArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QStringList, paths);
        const CliOptions options = parse_cli_arguments(args);
        QCOMPARE(int(options.action), action);
        QCOMPARE(options.paths, paths);
        // Comparing the two truth values tests both directions: a usage error has to carry a
        // message, and every other action has to leave it empty.
        QCOMPARE(options.error.isEmpty(), action != int(CliOptions::Action::usage_error));
        // The flag has to be set exactly when it was given in usb mode. In the http row that
        // passes --keep-serving it is expected to stay false, along with the usage error.
        QCOMPARE(options.keep_serving, args.contains(QStringLiteral("--keep-serving")) && options.mode == "usb");
    }

    // The rows pin the order of precedence: the option first, then the http_port setting, then
    // 8080. With 9001 as option and 9002 in the settings, 9001 wins.
    void httpPort_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("port");
        QTest::newRow("option wins") << QStringList{"http", "--port", "9001", "a"}
                                     << QByteArray(R"({"http_port": 9002})") << 9001;
        QTest::newRow("setting") << QStringList{"http", "a"} << QByteArray(R"({"http_port": 9002})") << 9002;
        QTest::newRow("no file") << QStringList{"http", "a"} << QByteArray() << 8080;
        QTest::newRow("no key") << QStringList{"http", "a"} << QByteArray(R"({"theme": "dark"})") << 8080;
        QTest::newRow("not a port") << QStringList{"http", "a"} << QByteArray(R"({"http_port": 99999})") << 8080;
        // A number written as a JSON string is not converted: "80" counts as no port, and the
        // default applies.
        QTest::newRow("text") << QStringList{"http", "a"} << QByteArray(R"({"http_port": "80"})") << 8080;
    }

    void httpPort()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, config);
        QFETCH(int, port);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("config.json");
        // An empty `config` stands for a missing settings file: nothing is written, and the path
        // passed on leads nowhere.
        if (!config.isEmpty())
            write_file(path, config);
        QCOMPARE(int(http_port_for(parse_cli_arguments(args), path)), port);
    }

    void sessionFilesFromFoldersAndPresets()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QDir().mkpath(d + "/x");
        QDir().mkpath(d + "/y");
        write_file(d + "/x/game.nsp", "1");
        write_file(d + "/y/game.nsp", "2");
        write_file(d + "/single.xci", "3");
        write_file(d + "/readme.txt", "4");

        // Files and folders: the later game.nsp replaces the earlier one in its place.
        auto files = collect_session_files({d + "/single.xci", d + "/x", d + "/y", d + "/readme.txt"});
        QVERIFY(files);
        QCOMPARE(files->keys(), (QStringList{"single.xci", "game.nsp"}));
        // A file found through a folder is compared by its canonical path, because the temporary
        // folder itself may be reached through a symbolic link. The preset below is different: its
        // path is expected back as it was written.
        QCOMPARE(files->value("game.nsp"), QFileInfo(d + "/y/game.nsp").canonicalFilePath());

        // A preset serves its checked entries that exist, in its order.
        const QString preset
            = write_preset(d,
                           QStringLiteral(R"({"name":"q","files":[{"path":"%1/single.xci","checked":false},)"
                                          R"({"path":"%1/x/game.nsp","checked":true},{"path":"%1/gone.nsp"}]})")
                               .arg(d)
                               .toUtf8());
        files = collect_session_files({preset});
        QVERIFY(files);
        // Of the three entries, single.xci is unchecked and gone.nsp does not exist, which leaves
        // only game.nsp.
        QCOMPARE(files->keys(), QStringList{"game.nsp"});
        QCOMPARE(files->value("game.nsp"), d + "/x/game.nsp");

        // A key the console's list could not carry is left out and named.
        write_preset(d,
                     QStringLiteral(R"({"a\nb.nsp":"%1/single.xci","":"%1/single.xci","ok.xci":"%1/single.xci"})")
                         .arg(d)
                         .toUtf8());
        // This preset is a plain map from name to path. The raw string leaves \n for the JSON
        // parser, which turns it into a real line feed inside the key. The left-out names are
        // expected in the order the file has them, so the empty key comes second.
        QList<LeftOut> left_out;
        files = collect_session_files({preset}, &left_out);
        QVERIFY(files);
        QCOMPARE(files->keys(), QStringList{"ok.xci"});
        QCOMPARE(left_out, (QList<LeftOut>{{"a\nb.nsp", "its name holds a line feed"}, {"", "its name is empty"}}));

        // Broken JSON has to fail the whole call with a message, unlike an unusable entry, which
        // is merely left out.
        write_file(preset, "{broken");
        files = collect_session_files({preset});
        QVERIFY(!files);
        QVERIFY(!files.error().isEmpty());
    }

    // Every PATH that adds nothing is named with the reason; the rest is served.
    void pathsThatAddNothingAreNamed()
    {
        QTemporaryDir tmp;
        write_file(tmp.filePath("good.nsp"), "g");
        write_file(tmp.filePath("notes.txt"), "n");
        QVERIFY(QDir(tmp.path()).mkdir("empty"));
        write_file(tmp.filePath("empty/readme.md"), "r");
        const QString preset = write_preset(tmp.path(), R"({"files": []})");
        // Only the first of these five adds a file. The preset stands among other paths, so it is
        // named as left out and its content is not used.
        const QStringList paths{tmp.filePath("good.nsp"), tmp.filePath("missing.nsp"), tmp.filePath("notes.txt"),
                                tmp.filePath("empty"), preset};
        QList<LeftOut> left_out;
        const Result<FileList> files = collect_session_files(paths, &left_out);
        // Paths that add nothing do not fail the call while another one supplies a file.
        QVERIFY(files.ok());
        QCOMPARE(files->keys(), QStringList{"good.nsp"});
        // The entries follow the order of the given paths, and each carries the path as it was
        // passed in.
        const QList<LeftOut> expected{
            {tmp.filePath("missing.nsp"), "no such file or folder"},
            {tmp.filePath("notes.txt"), "not a .nsp, .nsz, .xci or .xcz file"},
            {tmp.filePath("empty"), "no .nsp, .nsz, .xci or .xcz file in this folder"},
            {preset, "a preset is served only as the one PATH"},
        };
        QCOMPARE(left_out, expected);
        QCOMPARE(left_out_message(left_out[0]),
                 "Left out of the queue (no such file or folder): " + tmp.filePath("missing.nsp"));
    }

    void sessionFromConnectToExit()
    {
        QTemporaryDir tmp;
        const QByteArray content = pattern_bytes(300'000, 7);
        write_file(tmp.filePath("a.nsp"), content);
        FakeConsole console;
        console.plug();

        QByteArray received;
        // run_usb() blocks this thread until the session is over, so the console's side runs on
        // its own thread. It waits for the first opening before it sends a command.
        std::thread dbi([&] {
            console.wait_for_opened(1);
            console.list();
            // A short read of 16 KiB comes before the read of the whole file. Both concern a.nsp,
            // yet the log below has just one "Sending" and one "Finished" line, and the summary
            // counts one installed file.
            console.file_range("a.nsp", 0, 0x4000);
            received = console.file_range("a.nsp", 0, quint32(content.size())).data;
            console.exit();
        });
        CapturedSession captured;
        const int status
            = captured.session->run_usb(FileList{{"a.nsp", tmp.filePath("a.nsp")}}, console.backend(), fast_timing());
        // The join has to come before `received` is looked at, because the other thread writes it.
        dbi.join();

        QCOMPARE(status, 0);
        QCOMPARE(received, content);
        const QStringList lines = captured.out_lines();
        // The whole standard output, in order: the activity lines, then the summary. The last
        // empty item comes from the final line feed.
        const QStringList expected{
            "14:02:11 info Starting USB server with 1 file",
            "14:02:11 info Starting USB handler...",
            "14:02:11 success Connected to Switch via USB",
            "14:02:11 info Waiting for DBI commands...",
            "14:02:11 info Sending list of 1 files...",
            "14:02:11 info Sending: a.nsp",
            "14:02:11 success Finished: a.nsp",
            "14:02:11 info DBI requested exit.",
            "14:02:11 success All transfers complete!",
            "Session Complete!",
            "",
            "Installed: 1",
            "Skipped: 0",
            "Time: 00:00:00",
            "",
        };
        QCOMPARE(lines, expected);
        // Without a terminal, progress comes as plain lines on standard error.
        const QString err = QString::fromUtf8(captured.err.data());
        QVERIFY2(err.startsWith("progress: a.nsp "), qPrintable(err));
        QVERIFY(!err.contains(QLatin1Char('\r')));
    }

    // Two ways to fail: no console is ever plugged in, or a console connects and then sends a
    // header the command loop cannot use.
    void failedSessionsExitWithOne_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("last_log");
        QTest::newRow("no console") << false << "error Failed to connect to Switch";
        QTest::newRow("short header") << true << "error Command loop error:";
    }

    void failedSessionsExitWithOne()
    {
        QFETCH(bool, plugged);
        QFETCH(QString, last_log);
        FakeConsole console;
        if (plugged)
            console.plug();
        // Without a console there is no opening to wait for, so `plugged` is tested first and the
        // thread ends at once.
        std::thread dbi([&] {
            if (plugged && console.wait_for_opened(1))
                console.send(QByteArray("DBI0\x03\0\0\0\0\0", 10));
        });
        CapturedSession captured;
        // The listed file does not exist, which does not matter here: neither row gets as far as
        // asking for its content.
        const int status
            = captured.session->run_usb(FileList{{"a.nsp", "/nowhere/a.nsp"}}, console.backend(), fast_timing());
        dbi.join();
        QCOMPARE(status, 1);
        const QString out = QString::fromUtf8(captured.out.data());
        QVERIFY2(out.contains("14:02:11 " + last_log), qPrintable(out));
        // A failed session still prints its summary, with both counts at zero.
        QVERIFY(out.contains("Session failed.\n\nInstalled: 0\nSkipped: 0\nTime: 00:00:00\n"));
        // Only a console that never answered gets the hint of what to check.
        QCOMPARE(out.contains("No console answered. Start DBI on the Switch and choose its USB install mode"),
                 !plugged);
    }

    // A stop before any console came is no failure: no error line, status 0.
    void stopBeforeAConsoleIsQuiet()
    {
        FakeConsole console;
        CapturedSession captured;
        // The timer belongs to this thread, so it can fire only because run_usb() processes events
        // while it waits for the worker.
        QTimer::singleShot(200, captured.session.get(), [&] { captured.session->request_stop(); });
        USBHandler::Timing timing = fast_timing();
        // Longer sleeps keep the connect tries going past the stop: thirty misses of 20 ms take
        // about 600 ms, and the stop comes after 200 ms. With the 2 ms of fast_timing() the
        // session could already have failed by then.
        timing.sleep = [](int) { QThread::msleep(20); };
        const int status = captured.session->run_usb(FileList{{"a.nsp", "/nowhere/a.nsp"}}, console.backend(), timing);
        QCOMPARE(status, 0);
        const QString out = QString::fromUtf8(captured.out.data());
        QVERIFY2(!out.contains(" error "), qPrintable(out));
        QVERIFY(!out.contains("No console answered"));
        QVERIFY(out.contains("14:02:11 info USB Server stopped\n"));
    }

    // --keep-serving: no time limit while no console is there, then one
    // session after another until stopped.
    void keepServingServesSessionAfterSession()
    {
        QTemporaryDir tmp;
        const QByteArray content = pattern_bytes(300'000, 5);
        write_file(tmp.filePath("a.nsp"), content);
        FakeConsole console;
        QList<QByteArray> received;
        CapturedSession captured;
        std::thread dbi([&] {
            // Far longer than thirty connect misses take with these sleeps.
            QThread::msleep(600);
            console.plug();
            // wait_for_opened() takes the number of openings so far, so the second round waits for
            // the console to be opened anew and does not go ahead on the first opening.
            for (int session = 1; session <= 2; ++session) {
                if (!console.wait_for_opened(session))
                    return;
                console.list();
                console.file_range("a.nsp", 0, 0x4000);
                received.append(console.file_range("a.nsp", 0, quint32(content.size())).data);
                console.exit();
            }
            // The third opening shows that the program went on after two full sessions. No command
            // follows it, so this session is still idle when it is stopped.
            console.wait_for_opened(3);
        });
        // The stop cannot be timed in advance, so a timer looks at the opening count every 20 ms.
        // It may ask for the stop more than once before run_usb() returns.
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, captured.session.get(), [&] {
            if (console.opened_count() >= 3)
                captured.session->request_stop();
        });
        stopper.start(20);
        USBHandler::Timing timing = fast_timing();
        // At 5 ms a sleep, thirty misses take about 150 ms. The console is plugged in after 600
        // ms, so a limit on the tries would have ended the session long before.
        timing.sleep = [](int) { QThread::msleep(5); };
        // The last argument turns on serving session after session.
        const int status
            = captured.session->run_usb(FileList{{"a.nsp", tmp.filePath("a.nsp")}}, console.backend(), timing, true);
        dbi.join();
        QCOMPARE(status, 0);
        QCOMPARE(received, (QList<QByteArray>{content, content}));
        const QString out = QString::fromUtf8(captured.out.data());
        QVERIFY2(!out.contains(" error "), qPrintable(out));
        // Each session counts from zero: the summary says "Installed: 1" twice, not 1 and then 2.
        QVERIFY2(out.count("Session Complete!\n\nInstalled: 1\n") == 2, qPrintable(out));
        // The line follows each of the two completed sessions. The third ends by the stop, so
        // nothing is waited for after it.
        QCOMPARE(out.count("info Waiting for the next session..."), 2);
        // The stopped third session gets a summary of its own, with nothing installed.
        QVERIFY(
            out.endsWith("info USB Server stopped\nSession stopped.\n\nInstalled: 0\nSkipped: 0\nTime: 00:00:00\n"));
    }

    // On an 80-column terminal a long name is shortened in its middle so the
    // line never wraps; the figures stay whole.
    void progressLineFitsTheTerminal()
    {
        QTemporaryDir tmp;
        // The name has 76 characters. With " 50% | 1 / 1 file" behind it the line would reach 93,
        // too many for 80 columns, so it has to be shortened.
        const QString name
            = QStringLiteral("The Legend of a Very Long Game Title [0100ABCD12345000][v131072] (World).nsp");
        // Two MiB give the two figures accepted below: 50% after the first MiB and 100% after the
        // second.
        const QByteArray content = pattern_bytes(2 * 1048576, 9);
        write_file(tmp.filePath(name), content);
        FakeConsole console;
        console.plug();
        std::thread dbi([&] {
            console.wait_for_opened(1);
            console.file_range(name, 0, 0x4000);
            console.file_range(name, 0, quint32(content.size()));
            console.exit();
        });
        CapturedSession captured(true);
        // The session keeps its own copy of the Io; set the width before it runs.
        CliSession::Io io;
        io.out = &captured.out;
        io.err = &captured.err;
        io.err_is_terminal = true;
        io.now = [] { return FIXED_TIME; };
        io.terminal_columns = [] { return 80; };
        // This replaces the session that CapturedSession made, before either has written anything.
        // The new one uses the same two buffers, so the output is still read from `captured`.
        captured.session = std::make_unique<CliSession>(io);
        const int status
            = captured.session->run_usb(FileList{{name, tmp.filePath(name)}}, console.backend(), fast_timing());
        dbi.join();
        QCOMPARE(status, 0);
        // Each redraw starts with a carriage return and the terminal's erase-line sequence, so
        // splitting there gives the lines as they were drawn. Empty parts come from a wipe with
        // nothing drawn after it.
        const QStringList drawn
            = QString::fromUtf8(captured.err.data()).split(QStringLiteral("\r\033[2K"), Qt::SkipEmptyParts);
        QVERIFY(!drawn.isEmpty());
        for (const QString& line : drawn) {
            // One column stays free, since a terminal may wrap once its last column is filled.
            QVERIFY2(line.size() <= 79, qPrintable(line));
            QVERIFY2(line.startsWith(QStringLiteral("The Legend of")) && line.contains(QStringLiteral("…")),
                     qPrintable(line));
            // The cut falls before "(World).nsp", so the end of the name survives next to the
            // figures.
            QVERIFY2(line.contains(QStringLiteral("(World).nsp 50% | 1 / 1 file"))
                         || line.contains(QStringLiteral("(World).nsp 100% | 1 / 1 file")),
                     qPrintable(line));
        }
    }

    // On a terminal the progress is one line redrawn in place, wiped before
    // each activity line so the two never mix.
    void terminalProgressRedrawsOneLine()
    {
        QTemporaryDir tmp;
        // With three MiB the first line drawn says 33%, one MiB of three. The 16 KiB read that
        // comes first therefore draws no line of its own.
        const QByteArray content = pattern_bytes(3 * 1048576, 3);
        write_file(tmp.filePath("a.nsp"), content);
        FakeConsole console;
        console.plug();
        std::thread dbi([&] {
            console.wait_for_opened(1);
            console.file_range("a.nsp", 0, 0x4000);
            console.file_range("a.nsp", 0, quint32(content.size()));
            console.exit();
        });
        CapturedSession captured(true);
        const int status
            = captured.session->run_usb(FileList{{"a.nsp", tmp.filePath("a.nsp")}}, console.backend(), fast_timing());
        dbi.join();
        QCOMPARE(status, 0);

        const QString err = QString::fromUtf8(captured.err.data());
        const QString wipe = QStringLiteral("\r\033[2K");
        QVERIFY2(err.startsWith(wipe + "a.nsp 33% | 1 / 1 file 33% | "), qPrintable(err));
        // A line feed would move the cursor down and leave old progress lines standing.
        QVERIFY(!err.contains(QLatin1Char('\n')));
        // The last thing on standard error wipes the line for the next log line.
        QVERIFY(err.endsWith(wipe));
        // Activity lines go to standard output on a terminal too; only the progress is on standard
        // error.
        QVERIFY(QString::fromUtf8(captured.out.data()).contains("14:02:11 success Finished: a.nsp\n"));
    }

    void stopWhileWaitingForCommands()
    {
        FakeConsole console;
        console.plug();
        CapturedSession captured;
        // The console is plugged in but sends nothing, so after 300 ms the worker is expected to
        // be waiting for a command. The "Waiting for DBI commands" line checked below confirms
        // that the stop came after the connection.
        QTimer::singleShot(300, captured.session.get(), [&] { captured.session->request_stop(); });
        const int status
            = captured.session->run_usb(FileList{{"a.nsp", "/nowhere/a.nsp"}}, console.backend(), fast_timing());
        QCOMPARE(status, 0);
        const QStringList lines = captured.out_lines();
        QVERIFY(lines.contains("14:02:11 info Waiting for DBI commands..."));
        QVERIFY(lines.contains("14:02:11 info USB Server stopped"));
        QVERIFY(lines.contains("Session stopped."));
    }

    // The real program as a process.
    void processUsageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderr_text");
        QTest::newRow("no arguments") << QStringList{} << 2 << "missing mode";
        QTest::newRow("no path") << QStringList{"usb"} << 2 << "needs at least one PATH";
        QTest::newRow("unknown mode") << QStringList{"serve", "x"} << 2 << "unknown mode: serve";
        // Well-formed arguments that lead to no file end with status 2 as well, the same as a
        // usage error.
        QTest::newRow("no supported files")
            << QStringList{"usb", "/nonexistent/a.nsp"} << 2 << "No supported files found";
    }

    void processUsageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, stderr_text);
        QProcess cli;
        cli.start(cli_program(), args);
        QVERIFY(cli.waitForFinished(10000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), status);
        QVERIFY2(text_of(cli.readAllStandardError()).contains(stderr_text), qPrintable(stderr_text));
    }

    // corvane-cli check: a line per file in the order it would serve them,
    // a summary, and a status that says whether any file is damaged.
    void processChecksFiles()
    {
        QTemporaryDir tmp;
        // A sound container of one entry: a 16-byte head, one 24-byte entry,
        // a 16-byte name table, then the entry's 100 bytes.
        QByteArray sound("PFS0\x01\0\0\0\x10\0\0\0\0\0\0\0", 16);
        // All zero except the size: the entry's data starts at offset 0 of the data area, and its
        // name at offset 0 of the name table.
        QByteArray entry(24, '\0');
        // The size is a little-endian number starting at byte 8, so 100 fits in its lowest byte.
        // The whole file is then 16 + 24 + 16 + 100 = 156 bytes.
        entry[8] = char(100);
        sound += entry + QByteArray("a.nca\0\0\0\0\0\0\0\0\0\0\0", 16) + QByteArray(100, 'x');
        write_file(tmp.filePath("a/good.nsp"), sound);
        // Ten bytes less leaves 146, the first figure in the "Cut short" message expected below.
        write_file(tmp.filePath("a/cut.nsp"), sound.chopped(10));
        write_file(tmp.filePath("a/page.xci"), "<html><body>Not Found</body></html>");

        // Gives back standard output when the program ends with the expected status. Otherwise it
        // returns the status and the error text, so that the comparison at the call fails and
        // shows why.
        const auto run = [&](const QStringList& args, int status) {
            QProcess cli;
            cli.start(cli_program(), args);
            if (!cli.waitForFinished(30000) || cli.exitCode() != status)
                return QStringLiteral("status %1: %2").arg(cli.exitCode()).arg(text_of(cli.readAllStandardError()));
            return text_of(cli.readAllStandardOutput());
        };
        const QString folder = tmp.filePath("a");
        // Two damaged files make the status 1. The output is three file lines and the summary,
        // four in all.
        const QStringList all = run({"check", folder}, 1).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(all.size(), 4);
        QVERIFY(all.contains(QFileInfo(folder + "/good.nsp").canonicalFilePath() + ": ok"));
        QVERIFY(all.contains(QFileInfo(folder + "/cut.nsp").canonicalFilePath() + ": Cut short: 146.0 B of 156.0 B"));
        QVERIFY(
            all.contains(QFileInfo(folder + "/page.xci").canonicalFilePath() + ": Not an install file: an HTML page"));
        QCOMPARE(all.last(), QStringLiteral("Checked 3 files: 1 sound, 2 damaged"));
        // Quiet mode prints the two damaged files only: no line for the sound one and no summary.
        QCOMPARE(run({"check", "--quiet", folder}, 1).count('\n'), 2);
        // With nothing damaged, quiet mode is silent and the status alone gives the answer.
        QCOMPARE(run({"check", "--quiet", folder + "/good.nsp"}, 0), QString());
        QCOMPARE(run({"check", folder + "/good.nsp"}, 0),
                 QFileInfo(folder + "/good.nsp").canonicalFilePath() + ": ok\nChecked 1 file: 1 sound, 0 damaged\n");
        // A path that leads to nothing gives status 2, distinct from the 1 for damage, and leaves
        // standard output empty.
        QVERIFY(run({"check", tmp.filePath("nothing-here")}, 2).isEmpty());
    }

    void processHelpAndVersion()
    {
        QProcess cli;
        cli.start(cli_program(), {"--help"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        const QString help = text_of(cli.readAllStandardOutput());
        QVERIFY(help.startsWith("Usage: corvane-cli usb [--keep-serving] PATH..."));
        QVERIFY(help.contains("corvane-cli http [--port N] PATH..."));
        QVERIFY(help.contains("Exit status:"));

        // The same QProcess can be started again because the first run has finished and its output
        // has been read.
        cli.start(cli_program(), {"--version"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        // CORVANE_VERSION is a string literal that the compiler joins to its neighbours.
        QCOMPARE(text_of(cli.readAllStandardOutput()), QStringLiteral("corvane-cli " CORVANE_VERSION "\n"));
    }

    // A folder or a preset as PATH, then SIGTERM while the worker waits for a
    // console that never comes.
    void processServesUntilTerminated_data()
    {
        QTest::addColumn<bool>("as_preset");
        QTest::addColumn<QString>("first_line");
        // The folder holds three files, but c.txt is no install file, so two are served. The
        // preset has b.nsz unchecked, which leaves one.
        QTest::newRow("folder") << false << "info Starting USB server with 2 files";
        QTest::newRow("preset") << true << "info Starting USB server with 1 file";
    }

    void processServesUntilTerminated()
    {
        QFETCH(bool, as_preset);
        QFETCH(QString, first_line);
        QTemporaryDir tmp;
        write_file(tmp.filePath("a.nsp"), "a");
        write_file(tmp.filePath("b.nsz"), "b");
        write_file(tmp.filePath("c.txt"), "c");
        QString path = tmp.path();
        if (as_preset) {
            path = write_preset(
                tmp.path(),
                QStringLiteral(R"({"files":[{"path":"%1/a.nsp","checked":true},{"path":"%1/b.nsz","checked":false}]})")
                    .arg(tmp.path())
                    .toUtf8());
        }

        QProcess cli;
        // This comes before start() in each test that later ends its process with stop_process().
        prepare_stoppable(cli);
        cli.start(cli_program(), {"usb", path});
        QVERIFY(cli.waitForStarted());
        QString out;
        // Reading takes the output out of the process, so every try appends what is new to `out`.
        // The text looked for may arrive in pieces, and the later checks need all of it.
        QTRY_VERIFY_WITH_TIMEOUT((out += text_of(cli.readAllStandardOutput())).contains("Starting USB handler..."),
                                 10000);
        QVERIFY2(out.section(QLatin1Char('\n'), 0, 0).endsWith(first_line), qPrintable(out));

        QElapsedTimer timer;
        timer.start();
        QVERIFY(stop_process(cli));
        QVERIFY(cli.waitForFinished(10000));
        // The console never comes, so the worker is stopped in the middle of its connect tries and
        // has to give up the wait.
        QVERIFY2(timer.elapsed() < 3000, "the worker must stop promptly");
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        out += text_of(cli.readAllStandardOutput());
        QVERIFY2(out.contains(" info USB Server stopped\n"), qPrintable(out));
    }

    // An HTTP session as a process: served to a client, then SIGTERM.
    void processServesHttpUntilTerminated()
    {
        QTemporaryDir tmp;
        // Five bytes over three MiB, so the last piece is a short one when the file is sent in
        // whole-MiB or other power-of-two blocks.
        const QByteArray content = pattern_bytes(3 * 1048576 + 5, 3);
        write_file(tmp.filePath("My Game.nsp"), content);
        const quint16 port = free_port();

        QProcess cli;
        prepare_stoppable(cli);
#ifdef Q_OS_LINUX
        // Started as many desktops start programs: a soft limit of 1,024
        // descriptors below a higher hard one, which the program raises.
        rlimit limits{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limits), 0);
        // With a hard limit of 1,024 or less there is no room to raise anything, and the check of
        // the limits further down is left out.
        const bool can_lower = limits.rlim_max > 1024;
        // The modifier runs in the child between fork and exec, so the test's own limit is not
        // touched. Only simple system calls belong here, as code between fork and exec must not
        // allocate or take locks.
        cli.setChildProcessModifier([] {
            rlimit lowered{};
            ::getrlimit(RLIMIT_NOFILE, &lowered);
            if (lowered.rlim_max > 1024) {
                // Only the soft limit goes down. Lowering the hard one would take away the room
                // the program needs, since an ordinary user cannot raise it again.
                lowered.rlim_cur = 1024;
                ::setrlimit(RLIMIT_NOFILE, &lowered);
            }
        });
#endif
        cli.start(cli_program(), {"http", "--port", QString::number(port), tmp.path()});
        QVERIFY(cli.waitForStarted());
        QString out;
        // The left side runs first and appends to `out`, and the right side then searches the same
        // text. A machine without a local network address prints no dbi.config line, so either
        // text ends the wait.
        QTRY_VERIFY_WITH_TIMEOUT((out += text_of(cli.readAllStandardOutput())).contains("dbi.config")
                                     || out.contains("no local network address"),
                                 10000);
        QVERIFY2(out.section('\n', 0, 0)
                     .endsWith(QStringLiteral("info Starting HTTP server with 1 file on port %1").arg(port)),
                 qPrintable(out));
        if (out.contains("dbi.config"))
            QVERIFY2(
                out.contains(QRegularExpression(QStringLiteral("info In DBI's dbi.config, under \\[Network sources\\], "
                                                               "add: Corvane=ApacheHTTP\\|http://[0-9.]+:%1/\n")
                                                    .arg(port))),
                qPrintable(out));

#ifdef Q_OS_LINUX
        if (can_lower) {
            // The limits are read from /proc while the program is running and after it has
            // announced its server. The first figure is the soft limit and the second the hard
            // one; they are equal once the program has raised the first.
            const QString own = QString::fromLatin1(read_file(QStringLiteral("/proc/%1/limits").arg(cli.processId())));
            const QRegularExpressionMatch open_files
                = QRegularExpression(QStringLiteral("Max open files\\s+(\\S+)\\s+(\\S+)")).match(own);
            QVERIFY2(open_files.hasMatch(), qPrintable(own));
            QCOMPARE(open_files.captured(1), open_files.captured(2));
        }
#endif

        // The address has an underscore where the file name has a space, while the log lines below
        // keep the real name.
        QCOMPARE(split_response(raw_exchange(port, get_request("/My_Game.nsp"))).body, content);
        // The client can have the whole body before the program has logged the end of the
        // transfer. Stopping without this wait could lose that line.
        QTRY_VERIFY_WITH_TIMEOUT((out += text_of(cli.readAllStandardOutput())).contains("Finished sending"), 10000);

        QVERIFY(stop_process(cli));
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        out += text_of(cli.readAllStandardOutput());
        QVERIFY2(out.contains(" info Starting transfer: My Game.nsp\n"), qPrintable(out));
        QVERIFY2(out.contains(" success Finished sending: My Game.nsp\n"), qPrintable(out));
        QVERIFY2(out.contains(" info HTTP Server stopped\n"), qPrintable(out));
        QVERIFY2(out.contains("Installed: 1\n"), qPrintable(out));
        // Its bytes are no container: named at the start, and served anyway.
        QVERIFY2(out.contains(" warning Looks damaged (served anyway): "
                              + QFileInfo(tmp.filePath("My Game.nsp")).canonicalFilePath()
                              + ": Not an install file: unknown data\n"),
                 qPrintable(out));
        // The port has to be free again once the process is gone.
        QVERIFY(!port_accepts(port));
    }

    void processHttpPortInUse()
    {
        QTemporaryDir tmp;
        write_file(tmp.filePath("a.nsp"), "a");
        // listen() without a port takes a free one, and `taken` holds it until the test ends, so
        // the program is bound to find it in use.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any));

        QProcess cli;
        cli.start(cli_program(), {"http", "--port", QString::number(taken.serverPort()), tmp.path()});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        // A server that cannot start gives status 1, as a failed session does; 2 is left to wrong
        // arguments and paths with nothing to serve.
        QCOMPARE(cli.exitCode(), 1);
        const QString out = text_of(cli.readAllStandardOutput());
        QVERIFY2(out.contains(" error HTTP Server crashed: "), qPrintable(out));
        // Winsock says it in its own words, with its own number.
        QVERIFY2(out.contains("Address already in use") || out.contains("10048"), qPrintable(out));
    }

#ifdef Q_OS_UNIX
    // Names the console could not list are left out with a warning naming
    // them; the rest is served. (Unix only: Windows names are UTF-16, never
    // invalid, and hold no line feed.)
    void processLeavesOutUnlistableNames()
    {
        QTemporaryDir tmp;
        write_file(tmp.filePath("a.nsp"), "a");
        write_file(tmp.filePath("b\nc.nsp"), "b");
        // The byte 0xFF occurs in no valid UTF-8 text, and a QString could not carry it into the
        // file name, so the file is made from raw bytes.
        QVERIFY(make_raw_named_file(QFile::encodeName(tmp.path()) + "/d\xff.xci"));

        QProcess cli;
        prepare_stoppable(cli);
        cli.start(cli_program(), {"usb", tmp.path()});
        QVERIFY(cli.waitForStarted());
        QString out;
        QTRY_VERIFY_WITH_TIMEOUT((out += text_of(cli.readAllStandardOutput())).contains("Starting USB handler..."),
                                 10000);
        QVERIFY(stop_process(cli));
        QVERIFY(cli.waitForFinished(10000));
        out += text_of(cli.readAllStandardOutput());
        const QStringList lines = out.split(QLatin1Char('\n'));
        // Compares line ends only, because each line starts with the real time.
        const auto has = [&lines](const QString& text) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.endsWith(text); });
        };
        // The line feed in the name is shown as a backslash and an n, which keeps the warning on
        // one line.
        QVERIFY2(has(" warning Left out of the queue (its name holds a line feed): " + tmp.path() + "/b\\nc.nsp"),
                 qPrintable(out));
        // The byte that could not be decoded appears as U+FFFD, the replacement character.
        QVERIFY2(has(" warning Left out of the queue (its name is not valid UTF-8): " + tmp.path() + "/d"
                     + QChar(0xFFFD) + ".xci"),
                 qPrintable(out));
        QVERIFY2(has(" info Starting USB server with 1 file"), qPrintable(out));

        // Nothing else to serve: the warning still comes, then the usual refusal.
        QTemporaryDir only_bad;
        write_file(only_bad.filePath("x\ny.nsp"), "x");
        cli.start(cli_program(), {"usb", only_bad.path()});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 2);
        // The warning goes to standard output with the other activity lines, the refusal to
        // standard error.
        QVERIFY(text_of(cli.readAllStandardOutput()).contains("Left out of the queue"));
        QVERIFY(text_of(cli.readAllStandardError()).contains("No supported files found"));
    }
#endif
};

// Creates a QCoreApplication without any GUI, which is enough for the timers, processes and
// sockets used here. The .moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
