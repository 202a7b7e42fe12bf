// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/single_instance.h"
#include "support/stdout_capture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// What the program ends a line with on standard output.
#ifdef Q_OS_WIN
const QLatin1String NEWLINE("\r\n");
#else
const QLatin1String NEWLINE("\n");
#endif

struct HelperResult
{
    int exit_code = -1;
    QString output;
};

QString helper_path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/single_instance_helper");
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    // Runs the helper while this process keeps its event loop turning, so a
    // listening manager here can take the connection.
    HelperResult run_helper(const QStringList& args)
    {
        QProcess process;
        process.start(helper_path(), args);
        if (!process.waitForStarted(5000))
            return {};
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < 20000)
            QTest::qWait(20);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput())};
    }

    QString m_app_id;

private slots:
    void init()
    {
        // Unique per run and per test, so parallel runs never meet.
        m_app_id = QStringLiteral("corvane_test_%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    }

    void cleanup() { QLocalServer::removeServer(m_app_id); }

    void productionNameIsFixed() { QCOMPARE(SingleInstanceManager().app_id, QStringLiteral("corvane_qt_instance")); }

    void secondLaunchHandsOverItsPaths_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("messages");
        QTest::newRow("three paths") << QStringList{"/games/a.nsp", "/games/Zelda – Tränen.xci", "/games/dir"}
                                     << QStringLiteral("/games/a.nsp\n/games/Zelda – Tränen.xci\n/games/dir") << 1;
        QTest::newRow("one path with blanks")
            << QStringList{"/my games/Tom & Jerry <EU>.nsp"} << QStringLiteral("/my games/Tom & Jerry <EU>.nsp") << 1;
        QTest::newRow("no paths") << QStringList{} << QString() << 0;
    }

    void secondLaunchHandsOverItsPaths()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, message);
        QFETCH(int, messages);

        SingleInstanceManager first(m_app_id);
        QVERIFY(first.try_start({}));
        QVERIFY(first.server && first.server->isListening());
        QSignalSpy spy(&first, &SingleInstanceManager::message_received);

        const HelperResult second = run_helper(QStringList{"launch", m_app_id} + paths);
        QCOMPARE(second.exit_code, 0);
        QCOMPARE(second.output, SingleInstanceManager::ALREADY_RUNNING_MESSAGE + NEWLINE);

        // Give a late connection its chance to arrive before counting.
        QTest::qWait(200);
        QCOMPARE(spy.count(), messages);
        if (messages) {
            const QString received = spy.at(0).at(0).toString();
            QCOMPARE(received, message);
            QCOMPARE(received.count(QLatin1Char('\n')), paths.size() - 1);
        }
        first.cleanup();
    }

    void staleEntryIsRemoved()
    {
        const HelperResult crashed = run_helper({"abandon", m_app_id});
        QCOMPARE(crashed.exit_code, 5);
#ifdef Q_OS_UNIX
        // The dead instance's socket file is still there and refuses connections.
        QLocalSocket probe;
        probe.connectToServer(m_app_id);
        QVERIFY(!probe.waitForConnected(500));
        QCOMPARE(probe.error(), QLocalSocket::ConnectionRefusedError);
#endif

        SingleInstanceManager first(m_app_id);
        StdoutCapture out;
        QVERIFY(first.try_start({}));
        QCOMPARE(out.text(), QString());
        QVERIFY(first.server->isListening());

        // And it really serves: the next launch finds it.
        QSignalSpy spy(&first, &SingleInstanceManager::message_received);
        const HelperResult second = run_helper({"launch", m_app_id, "/x.nsp"});
        QCOMPARE(second.exit_code, 0);
        QTRY_COMPARE(spy.count(), 1);
        first.cleanup();
    }

    void cleanupFreesTheName()
    {
        {
            SingleInstanceManager first(m_app_id);
            QVERIFY(first.try_start({}));
            first.cleanup();
            QVERIFY(!first.server->isListening());
        }
        const HelperResult next = run_helper({"launch", m_app_id, "/x.nsp"});
        QCOMPARE(next.exit_code, 3); // it became the first instance itself
    }

    void receivedBytesAreDecodedOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("valid UTF-8") << QByteArray("/spiele/tr\xC3\xA4nen.nsp") << true;
        QTest::newRow("cut inside a sequence") << QByteArray("/spiele/tr\xC3") << false;
        QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE/x.nsp") << false;
    }

    void receivedBytesAreDecodedOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, delivered);

        SingleInstanceManager first(m_app_id);
        QVERIFY(first.try_start({}));
        QSignalSpy spy(&first, &SingleInstanceManager::message_received);

        StdoutCapture out;
        QLocalSocket client;
        client.connectToServer(m_app_id);
        QVERIFY(client.waitForConnected(1000));
        client.write(bytes);
        // A pipe on Windows takes the bytes once this thread's server reads:
        // flush() starts the write, which completes in the event loop.
        client.flush();
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        const QString printed = out.text();

        if (delivered) {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), QString::fromUtf8(bytes));
            QCOMPARE(printed, QString());
        } else {
            QCOMPARE(spy.count(), 0);
            QVERIFY2(printed.startsWith(QStringLiteral("Error decoding message: ")), qPrintable(printed));
        }
        first.cleanup();
    }

    // Same-user connections that never send once kept the window busy for a
    // second each; a real launch behind them must still get through at once.
    void silentConnectionsBlockNothing()
    {
        SingleInstanceManager first(m_app_id);
        QVERIFY(first.try_start({}));
        QSignalSpy spy(&first, &SingleInstanceManager::message_received);
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 20; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(m_app_id);
            QVERIFY(silent.back()->waitForConnected(1000));
        }
        QTest::qWait(50);

        QLocalSocket sender;
        sender.connectToServer(m_app_id);
        QVERIFY(sender.waitForConnected(1000));
        sender.write("/x/a.nsp\n/x/b.nsp");
        sender.flush();
        sender.disconnectFromServer();
        // Twenty seconds of blocking before; now the message is there before
        // the silent ones have even been dropped.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 900);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/x/a.nsp\n/x/b.nsp"));
        // The silent ones are dropped after their second, and said nothing.
        for (const auto& socket : silent)
            QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(spy.count(), 1);
        first.cleanup();
    }

    // A message that arrives in pieces is handed on whole once the sender closes.
    void messageInPiecesArrivesWhole()
    {
        SingleInstanceManager first(m_app_id);
        QVERIFY(first.try_start({}));
        QSignalSpy spy(&first, &SingleInstanceManager::message_received);
        QLocalSocket sender;
        sender.connectToServer(m_app_id);
        QVERIFY(sender.waitForConnected(1000));
        sender.write("/spiele/tr\xC3");
        sender.flush();
        QTest::qWait(100);
        sender.write("\xA4nen.nsp");
        sender.flush();
        sender.disconnectFromServer();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/spiele/tränen.nsp"));
        first.cleanup();
    }

    // A live instance whose queue of connections is full cannot answer in
    // time. A new launch must not take its name: that would leave it deaf to
    // every later launch.
    void busyInstanceKeepsItsName()
    {
#ifdef Q_OS_WIN
        QSKIP("a named pipe has no backlog to fill as a local socket has: on Windows the 400 waiting connects "
              "queue up instead of failing, so no launch meets a full instance");
#endif
        QLocalServer busy;
        busy.setMaxPendingConnections(1);
        QVERIFY(busy.listen(m_app_id));
        std::vector<std::unique_ptr<QLocalSocket>> queued;
        for (int i = 0; i < 400; ++i) {
            queued.push_back(std::make_unique<QLocalSocket>());
            queued.back()->connectToServer(m_app_id);
        }
        QTest::qWait(200);

        const HelperResult launch = run_helper({"launch", m_app_id, "/x.nsp"});
        QCOMPARE(launch.exit_code, 3); // ran without a channel
        QVERIFY2(launch.output.startsWith(QStringLiteral("Warning: Could not start single instance server: ")),
                 qPrintable(launch.output));
        QVERIFY(busy.isListening());
        QVERIFY(QFileInfo::exists(busy.fullServerName()));
    }

    void listenFailureIsReportedAndStillFirst()
    {
        // A name no local socket can take: the program then runs without a channel.
#ifdef Q_OS_WIN
        // Pipe names end at 256 characters.
        SingleInstanceManager first(QString(300, QLatin1Char('x')));
#else
        SingleInstanceManager first(QStringLiteral("/nonexistent-dir-%1/sock").arg(m_app_id));
#endif
        StdoutCapture out;
        QVERIFY(first.try_start({}));
        const QString printed = out.text();
        QVERIFY2(printed.startsWith(QStringLiteral("Warning: Could not start single instance server: ")),
                 qPrintable(printed));
        QVERIFY(first.server && !first.server->isListening());
        first.cleanup();
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
