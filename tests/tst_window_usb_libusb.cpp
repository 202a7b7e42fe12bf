// SPDX-License-Identifier: GPL-3.0-or-later
// A whole USB session served from the window through the real libusb code,
// against the console emulated on umockdev.

#include "gui/file_operations.h"
#include "gui/server_operations.h"
#include "gui/widgets.h"
#include "support/temp_files.h"
#include "support/umockdev_console.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <algorithm>

// Runs one complete USB install session through the window's own controls, with an emulated
// console as the peer. The fixture builds the window and records its dialogs, while a console
// script lists the files, reads them back and exits. The script reports failure as a non-empty
// string, which the test body checks once the summary dialog has appeared. The emulated console is
// shared through a member and has to be plugged in before the server starts.
class TestWindowUsbLibusb final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    std::unique_ptr<UmockdevConsole> m_console;

private slots:
    void initTestCase()
    {
        QVERIFY2(UmockdevConsole::preload_active(), "run under umockdev-wrapper (LD_PRELOAD=libumockdev-preload.so.0)");
        // Relative paths used from here on resolve inside the temporary directory, which is
        // deleted with the test object.
        QVERIFY(QDir::setCurrent(m_work.path()));
        m_console = std::make_unique<UmockdevConsole>();
    }

    void cleanupTestCase()
    {
        // After every worker (and so every libusb handle) is gone.
        m_console.reset();
    }

    void sessionFromStartToSummary()
    {
        TestFiles files;
        files.add(QStringLiteral("alpha.nsp"), 2'500'000, 1);
        files.add(QStringLiteral("beta ☃.xci"), 9'000'000, 2);
        WindowFixture fixture;
        auto window = fixture.make_window();
        // Replaces every requested delay with 20 ms, whatever its length, and must be set before
        // the click that starts the server.
        window->server_manager->usb_timing.sleep = [](int) { QThread::msleep(20); };
        QCOMPARE(window->file_manager->take_in_paths({files.path("alpha.nsp"), files.path("beta ☃.xci")}), 2);
        m_console->plug();

        // DBI's side: the list, a metadata read of each file, then every file
        // in ranges of up to 8 MiB, each byte compared with the file.
        ConsoleScript console([&]() -> QString {
            QStringList names;
            if (QString e = m_console->dbi_list(&names); !e.isEmpty())
                return e;
            if (names != files.list.keys())
                return QStringLiteral("LIST gave %1").arg(names.join(QLatin1Char('|')));
            QByteArray data;
            for (const QString& name : names) {
                // Only success matters for this 16,384-byte read from offset 0; the contents are
                // compared in the next loop.
                if (QString e = m_console->dbi_file_range(name, 0, 0x4000, &data); !e.isEmpty())
                    return e;
            }
            for (const QString& name : names) {
                const QByteArray expected = files.bytes(name);
                // The 9,000,000-byte file takes two passes, 8,388,608 bytes at offset 0 and then
                // the remaining 611,392, so a non-zero offset is covered too. The 2,500,000-byte
                // file fits in one.
                for (qint64 at = 0; at < expected.size(); at += 8 * 1048576) {
                    const auto size = std::uint32_t(std::min<qint64>(8 * 1048576, expected.size() - at));
                    if (QString e = m_console->dbi_file_range(name, std::uint64_t(at), size, &data); !e.isEmpty())
                        return e;
                    if (data != expected.mid(at, size))
                        return QStringLiteral("%1 at %2: the bytes differ from the file").arg(name).arg(at);
                }
            }
            return m_console->dbi_exit();
        });

        QTest::mouseClick(window->start_server_btn, Qt::LeftButton);
        // Polling keeps the event loop running, so the window can react while the session
        // proceeds; it gives up after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.dialogs->calls.isEmpty(), 30000);
        QCOMPARE(console.result(), QString());
        QCOMPARE(fixture.dialogs->calls[0].title, QStringLiteral("Complete"));
        QVERIFY(
            fixture.dialogs->calls[0].text.startsWith(QStringLiteral("Session Complete!\n\nInstalled: 2\nSkipped: 0")));
        QVERIFY(!window->file_manager->is_checked(QStringLiteral("alpha.nsp")));
        QVERIFY(!window->file_manager->is_checked(QStringLiteral("beta ☃.xci")));
        QCOMPARE(window->start_server_btn->text(), QStringLiteral("▶"));
        QCOMPARE(window->connection_status->text(), QStringLiteral("🟢 Connected"));
        QCOMPARE(log_count(*window, QStringLiteral("Connected to Switch via USB")), 1);
        // Destroys the window explicitly, because it would otherwise live until the end of the
        // scope, past the unplug.
        window.reset();
        m_console->unplug();
    }
};

QTEST_MAIN(TestWindowUsbLibusb)
#include "tst_window_usb_libusb.moc"
