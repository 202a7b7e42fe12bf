// SPDX-License-Identifier: GPL-3.0-or-later
// USB sessions served from the window: the start button, the worker against a
// fake console, and everything the window shows on the way.

#include "gui/file_operations.h"
#include "gui/server_operations.h"
#include "gui/taskbar_manager.h"
#include "gui/widgets.h"
#include "support/fake_console.h"
#include "support/http_client.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/config_manager.h"
#include "transfer/http/http_handler.h"
#include "transfer/install_check.h"
#include "transfer/usb/dbi_protocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <QThread>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <memory>
#include <optional>

using namespace dbi_protocol;

namespace {

// Drives a real main window through whole sessions and compares what it shows with what the other
// side received. For USB that side is a fake console handed to the server manager as its backend;
// for HTTP it is a plain client on a local port. Before each test init builds a new window with
// three queued files, two of them checked, and a taskbar button that records its calls. Tests
// press the start button, act as the console or client, then read labels, rows, bars and the log.
// Reports from a running session arrive through the event loop, so such checks wait, while checks
// of what a press does itself do not.
const QString A = QStringLiteral("a.nsp");
const QString B = QStringLiteral("b.xci");
const QString C = QStringLiteral("c.nsz"); // queued, left unchecked

// Texts of the status column, compared whole, so a changed symbol fails as much as a changed word.
const QString QUEUED = QStringLiteral("Queued");
const QString PROCESS = QStringLiteral("🔄 Process");
const QString DONE = QStringLiteral("✅ Done");

// Records what the window asks of its taskbar button.
class RecordingButton final : public TaskbarButton
{
public:
    // The list stays the caller's and is held by reference, so it has to outlive the button and
    // whatever owns the button.
    explicit RecordingButton(QStringList& calls) : m_calls(calls) { }
    void set_state(State state) override
    {
        // Two names are enough here: a state other than normal is recorded as "none".
        m_calls.append(state == State::normal ? QStringLiteral("normal") : QStringLiteral("none"));
    }
    void set_value(std::uint64_t completed, std::uint64_t total) override
    {
        // Both numbers are kept, so 27 of 100 reads "27/100" and a wrong total is noticed as well.
        m_calls.append(QStringLiteral("%1/%2").arg(completed).arg(total));
    }

private:
    QStringList& m_calls;
};

// What the window shows while the summary box is open.
struct AtSummary
{
    // Copies, taken while the box is up: once it closes, the window goes back to its stopped look
    // and these values are gone from the widgets.
    QString current_label;
    int current_value = 0;
    int overall_value = 0;
    QString eta;
    QString connection;
};

} // namespace

class TestSessionControl : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run, made the current one in initTestCase; the members below it
    // are built anew for each test.
    QTemporaryDir m_work;
    // Held in optionals and pointers so that init can build them and cleanup can destroy them in a
    // chosen order, rather than in the order of declaration.
    std::optional<WindowFixture> m_fixture;
    std::optional<TestFiles> m_files;
    std::unique_ptr<FakeConsole> m_console;
    std::unique_ptr<MainWindow> m_window;
    // Outlives the windows, whose recording buttons refer to it, and is emptied in init so that
    // one test's calls do not reach the next.
    QStringList m_taskbar;

    MainWindow& window() { return *m_window; }
    QueuedDialogProvider& dialogs() { return *m_fixture->dialogs; }
    // Goes by the button's symbol alone; the label beside it is compared separately.
    bool running_look() const { return m_window->start_server_btn->text() == QStringLiteral("⏹"); }
    // The same button starts and stops. A press during a session brings up the stop question, so a
    // test queues its answer before pressing.
    void press_start() { QTest::mouseClick(m_window->start_server_btn, Qt::LeftButton); }
    // A cell without a colour of its own gives an empty brush, whose colour is black. Comparing
    // with the grey 0x808080 therefore works for plain rows too.
    QColor foreground(const QString& name, int column) const
    {
        return row_cell(*m_window, name, column).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    QString bar_text(const QProgressBar* bar) const { return bar->text(); }

private slots:
    // Files written under a relative name land in the temporary directory, not where the tests
    // were started.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    void init()
    {
        m_fixture.emplace();
        m_files.emplace();
        // The percentages in the tests rest on these sizes: the two checked files make 3,000,000 +
        // 2,500,000 = 5,500,000 bytes.
        m_files->add(A, 3'000'000, 1);
        m_files->add(B, 2'500'000, 2);
        m_files->add(C, 1'000, 3);
        m_console = std::make_unique<FakeConsole>();
        m_window = m_fixture->make_window();
        // Emptied before the recording button goes in, so the list holds just what this window
        // asks for.
        m_taskbar.clear();
        window().taskbar_manager = std::make_unique<TaskbarManager>(std::make_unique<RecordingButton>(m_taskbar));
        ServerManager& server = *window().server_manager;
        // Set before a session can start, so the worker opens the fake console and not a USB
        // device of the machine.
        server.usb_backend = m_console->backend();
        // Thirty connect misses take a moment instead of thirty seconds.
        server.usb_timing.sleep = [](int) { QThread::msleep(10); };
        // Files taken in start out checked, which is why just c.nsz needs its mark changed.
        QCOMPARE(window().file_manager->take_in_paths({m_files->path(A), m_files->path(B), m_files->path(C)}), 3);
        window().file_manager->set_checked(C, false);
    }

    void cleanup()
    {
        // The worker stops before the console it talks to goes away.
        m_window.reset();
        m_console.reset();
        m_files.reset();
        m_fixture.reset();
    }

    // Follows one session in the order a console drives it: list, a short read of each file, the
    // data, then exit. The window is compared at each stage, as several values exist for that
    // stage only.
    void wholeSessionFromStartToSummary()
    {
        m_console->plug();
        std::optional<AtSummary> at_summary;
        // Runs inside the window's call for the box, before the session's display is cleared. The
        // lambda writes to a local of this test, so the box has to appear before the test returns.
        dialogs().on_box = [&](const QueuedDialogProvider::Call&) {
            at_summary = AtSummary{window().current_file_label->text(), window().current_progress->value(),
                                   window().overall_progress->value(), window().eta_label->text(),
                                   window().connection_status->text()};
        };

        press_start();
        QVERIFY(running_look());
        QCOMPARE(window().server_label->text(), QStringLiteral("Stop Server"));
        QVERIFY(!window().add_files_btn->isEnabled());
        QVERIFY(!window().clear_list_btn->isEnabled());
        QVERIFY(!window().mode_combo->isEnabled());
        QVERIFY(window().add_folder_btn->isEnabled());
        // Two files, not three: the unchecked one is queued but not part of the session.
        QCOMPARE(window().overall_label->text(), QStringLiteral("0 / 2 files"));
        QCOMPARE(window().current_file_label->text(), QStringLiteral("Waiting for Switch..."));
        QCOMPARE(log_count(window(), QStringLiteral("Starting USB server with 2 files")), 1);
        // The button shows an empty bar before the console has sent anything.
        QCOMPARE(m_taskbar, (QStringList{"normal", "normal", "0/100"}));
        // The unchecked row is greyed; the checked ones are not.
        QCOMPARE(foreground(C, 1), QColor(0x80, 0x80, 0x80));
        QVERIFY(foreground(A, 1) != QColor(0x80, 0x80, 0x80));
        // Opening the console is the worker's job and finishes some time after the press, so this
        // has to wait.
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));

        // The LIST holds the checked rows in table order.
        QCOMPARE(m_console->list().payload, QByteArray("a.nsp\nb.xci\n"));
        // Short reads at the start of both files. They make both files requested ones, which is
        // what lets the overall total below cover b.xci before any of its data is sent.
        m_console->file_range(A, 0, 0x4000);
        m_console->file_range(B, 0, 0x4000);

        // The first half of a.nsp: the row is in process, not done.
        QVERIFY(m_console->file_range(A, 0, 1'500'000).data == m_files->bytes(A).left(1'500'000));
        QTRY_COMPARE(row_status(window(), A), PROCESS);
        QTRY_COMPARE(window().current_file_label->text(), A);
        // 1,500,000 of 3,000,000 bytes is 50%. A MB is 1048576 bytes here, so the amounts are 1.43
        // and 2.86, shown as 1.4 and 2.9.
        QTRY_COMPARE(bar_text(window().current_progress), QStringLiteral("50% (1.4 MB / 2.9 MB)"));
        QCOMPARE(window().current_progress->value(), 50);
        // 1,500,000 of 5,500,000 bytes is 27.3%, cut to 27; the total is 5.245 MB, shown as 5.2.
        QTRY_COMPARE(bar_text(window().overall_progress), QStringLiteral("27% (1.4 MB / 5.2 MB)"));
        // The file being sent is counted in: none is complete yet, and the label says 1.
        QCOMPARE(window().overall_label->text(), QStringLiteral("1 / 2 files"));
        // The mark stays until the whole file is sent, so a session broken off here leaves the
        // file selected.
        QVERIFY(window().file_manager->is_checked(A));
        QCOMPARE(window().progress_delegate->progress_data.value(A), 50);

        // The rest of it: Done, and its mark is cleared with the header box
        // and the counter following.
        QVERIFY(m_console->file_range(A, 1'500'000, 1'500'000).data == m_files->bytes(A).mid(1'500'000));
        // The two halves together cover 0 to 3,000,000, and that makes the file complete; neither
        // range does so alone.
        QTRY_COMPARE(row_status(window(), A), DONE);
        QVERIFY(!window().file_manager->is_checked(A));
        // b.xci is still checked and the other two rows are not, hence the partial state.
        QCOMPARE(window().header_checkbox->checkState(), Qt::PartiallyChecked);
        QVERIFY(window().file_count_label->text().startsWith(QStringLiteral("Selected: 1 / 3 files")));
        QCOMPARE(window().progress_delegate->progress_data.value(A), 100);

        QVERIFY(m_console->file_range(B, 0, 2'500'000).data == m_files->bytes(B));
        QTRY_COMPARE(row_status(window(), B), DONE);
        // Both served files have lost their marks and c.nsz had none, so no checked row is left.
        QCOMPARE(window().header_checkbox->checkState(), Qt::Unchecked);
        // The counts come with the reports, and b.xci's were sent while a.nsp
        // was the one file complete.
        QCOMPARE(window().overall_label->text(), QStringLiteral("2 / 2 files"));
        QCOMPARE(bar_text(window().overall_progress), QStringLiteral("100% (5.2 MB / 5.2 MB)"));
        // The taskbar gets the overall percentage, the same 27 as in the bar above, not the 50 of
        // the current file.
        QVERIFY(m_taskbar.contains(QStringLiteral("27/100")));

        m_console->exit();
        // The box is answered while this wait handles events, and the window tidies up in the same
        // go. The checks of the stopped look further down can therefore do without waits.
        QTRY_VERIFY(at_summary.has_value());
        QCOMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].kind, QStringLiteral("information"));
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Complete"));
        const QStringList lines = dialogs().calls[0].text.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 4), (QStringList{"Session Complete!", "", "Installed: 2", "Skipped: 0"}));
        // The time varies from run to run, so just its start is compared; this holds for a session
        // shorter than a minute.
        QVERIFY2(lines.value(4).startsWith(QStringLiteral("Time: 00:00:")), qPrintable(lines.value(4)));
        QCOMPARE(at_summary->current_label, QStringLiteral("Done"));
        QCOMPARE(at_summary->current_value, 100);
        QCOMPARE(at_summary->overall_value, 100);
        QCOMPARE(at_summary->eta, QStringLiteral("ETA: Done"));
        // The console stays connected after its EXIT.
        QCOMPARE(at_summary->connection, QStringLiteral("🟢 Connected"));
        QVERIFY(log_count(window(), QStringLiteral("All transfers complete!")) == 1);

        // After the box: the stopped look, the rows back to their plain look.
        QVERIFY(!running_look());
        QCOMPARE(window().server_label->text(), QStringLiteral("Start USB"));
        QVERIFY(window().add_files_btn->isEnabled());
        QCOMPARE(window().current_file_label->text(), QStringLiteral("No transfer in progress"));
        QCOMPARE(window().overall_label->text(), QStringLiteral("0 / 0 files"));
        QCOMPARE(window().current_progress->value(), 0);
        QCOMPARE(window().overall_progress->value(), 0);
        QCOMPARE(bar_text(window().current_progress), QStringLiteral("0%"));
        QCOMPARE(bar_text(window().overall_progress), QStringLiteral("0%"));
        // The row returns to Queued although its file was sent: the status belongs to the session,
        // while the cleared mark remains.
        QCOMPARE(row_status(window(), A), QUEUED);
        QVERIFY(window().progress_delegate->progress_data.isEmpty());
        QCOMPARE(m_taskbar.last(), QStringLiteral("none"));
        // The finished handler is let go here, which is what allows the next press to start a
        // session without asking.
        QVERIFY(!window().server_manager->usb_handler);
        QCOMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        // Nothing of the ended worker arrives later.
        QTest::qWait(100);
        // A late end report from the worker would be taken for an unexpected stop and logged; the
        // wait above gives it time to arrive.
        QCOMPARE(log_count(window(), QStringLiteral("USB Server stopped unexpectedly")), 0);
    }

    // The filter narrows the view and not the selection, so a session serves checked rows whether
    // or not they are visible.
    void checkedRowsHiddenByTheFilterAreServed()
    {
        m_console->plug();
        QTest::keyClicks(window().search_box, QStringLiteral("b.x"));
        // The text matches b.xci alone. The cell of a.nsp is still found, so the row is hidden and
        // not removed.
        QVERIFY(row_cell(window(), A, 1).isValid());
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        QCOMPARE(m_console->list().payload, QByteArray("a.nsp\nb.xci\n"));
    }

    void consoleResetStartsTheDisplayAgain()
    {
        m_console->plug();
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        m_console->list();
        // This first short read makes a.nsp a file already asked for; without it the later one
        // would not count as a restart.
        m_console->file_range(A, 0, 0x4000);
        m_console->file_range(A, 0, 1'000'000);
        QTRY_COMPARE(row_status(window(), A), PROCESS);
        // 1,000,000 of 3,000,000 bytes is 33.3%, cut to 33.
        QTRY_COMPARE(window().progress_delegate->progress_data.value(A), 33);

        // DBI restarts its selection: a metadata read at offset 0 of a file
        // it has asked for already.
        m_console->file_range(A, 0, 0x4000);
        // The worker notices the restart and reports it, so the log line is waited for. The
        // display is cleared along with it and can be compared at once.
        QTRY_COMPARE(log_count(window(), QStringLiteral("Switch reset sequence.")), 1);
        QCOMPARE(row_status(window(), A), QUEUED);
        QVERIFY(window().progress_delegate->progress_data.isEmpty());
        QCOMPARE(window().current_file_label->text(), QStringLiteral("Waiting for Switch..."));
        QCOMPARE(window().current_progress->value(), 0);
        QCOMPARE(window().speed_label->text(), QStringLiteral("Speed: 0 MB/s"));
        QCOMPARE(window().eta_label->text(), QStringLiteral("ETA: --:--:--"));
        // The session goes on, so the unchecked row keeps its grey while the rows in it start
        // again.
        QCOMPARE(foreground(C, 1), QColor(0x80, 0x80, 0x80));
        QVERIFY(running_look());

        // The display follows the new selection from scratch.
        m_console->file_range(A, 0, 3'000'000);
        QTRY_COMPARE(row_status(window(), A), DONE);
        // The total is 1 and no longer 2: the restart forgot the earlier requests, and a.nsp is
        // the one file asked for since.
        QTRY_COMPARE(window().overall_label->text(), QStringLiteral("1 / 1 files"));
    }

    // No console is plugged in, so the worker uses up its connect attempts and ends the session
    // itself.
    void noConsoleReturnsToTheStoppedLook()
    {
        press_start();
        QVERIFY(running_look());
        // Thirty misses of 10 ms each take about 0.3 s; the long limit is there for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(!running_look(), 10000);
        QCOMPARE(window().server_label->text(), QStringLiteral("Start USB"));
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🔴 Not connected"));
        // After this ending the unchecked row is still grey, whereas a stop by the button gives it
        // back its plain look.
        QCOMPARE(foreground(C, 1), QColor(0x80, 0x80, 0x80));
        QCOMPARE(log_count(window(), QStringLiteral("Failed to connect to Switch")), 1);
        // The failed connection has its own message, and the same ending must not be reported a
        // second time as an unexpected stop.
        QCOMPARE(log_count(window(), QStringLiteral("USB Server stopped unexpectedly")), 0);
        QVERIFY(window().add_files_btn->isEnabled());

        // The next press starts a new session at once, without the question.
        m_console->plug();
        press_start();
        QVERIFY(dialogs().calls.isEmpty());
        QVERIFY(running_look());
        // The log is kept from one session to the next, so the line of the first press is counted
        // along with this one.
        QCOMPARE(log_count(window(), QStringLiteral("Starting USB server with 2 files")), 2);
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
    }

    void permissionFailureIsShownOnce()
    {
        // Set before the cable is plugged in, so that no attempt can succeed before the failure is
        // in place.
        m_console->set_open_failure(UsbBackend::OpenStatus::no_permission, QStringLiteral("open: LIBUSB_ERROR_ACCESS"));
        m_console->plug();
        press_start();
        // Several attempts have to fail before the log is looked at; after one attempt, a message
        // written each time would pass for one written once.
        QTRY_VERIFY(m_console->open_attempts() >= 5);
#ifdef Q_OS_WIN
        // What the user has to do differs by system, so the expected text does too. The backend's
        // own message follows in brackets.
        const QString hint = QStringLiteral("No permission to open the console's USB device; the console needs the "
                                            "WinUSB driver (install it for the device 057E:3000 with Zadig) "
                                            "(open: LIBUSB_ERROR_ACCESS)");
#else
        const QString hint = QStringLiteral("No permission to open the console's USB device; install the udev rule "
                                            "packaging/linux/70-corvane-switch.rules and replug the cable "
                                            "(open: LIBUSB_ERROR_ACCESS)");
#endif
        QTRY_COMPARE(log_count(window(), hint), 1);
        // Missing permission does not end the session: the worker keeps trying, so the user can
        // put things right without another press.
        QVERIFY(running_look());

        // Once the rule is in place the same session connects.
        m_console->set_open_failure(UsbBackend::OpenStatus::opened, QString());
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        // Still one line after the connection: the attempts between the first look and the success
        // have added none.
        QCOMPARE(log_count(window(), hint), 1);
    }

    // The answers travel as int, a type test columns know without a declaration, and are turned
    // back into buttons when queued.
    void stopQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the session") << int(QMessageBox::No);
        QTest::newRow("Yes stops it") << int(QMessageBox::Yes);
    }

    void stopQuestion()
    {
        QFETCH(int, answer);
        const bool stops = answer == QMessageBox::Yes;
        m_console->plug();
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        m_console->list();
        m_console->file_range(A, 0, 1'000'000);
        QTRY_COMPARE(row_status(window(), A), PROCESS);

        // The question is asked and answered within the press, so the answer has to be waiting by
        // then.
        dialogs().next_answer.enqueue(QMessageBox::StandardButton(answer));
        press_start();
        QCOMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Stop Server"));
        QCOMPARE(dialogs().calls[0].text, QStringLiteral("Stop the current server?"));
        QCOMPARE(running_look(), !stops);
        // After Yes the handler is gone as soon as the press returns, so stopping waits for no
        // later report.
        QCOMPARE(bool(window().server_manager->usb_handler), !stops);
        if (!stops) {
            QVERIFY(window().server_manager->usb_handler->is_running);
            QCOMPARE(row_status(window(), A), PROCESS);
            // Still serving.
            QVERIFY(m_console->file_range(A, 1'000'000, 2'000'000).data == m_files->bytes(A).mid(1'000'000));
            QTRY_COMPARE(row_status(window(), A), DONE);
            return;
        }
        // The stop message closes the log: nothing from the worker comes after it.
        QCOMPARE(log_lines(window()).last().endsWith(QStringLiteral("USB Server stopped")), true);
        QCOMPARE(window().current_file_label->text(), QStringLiteral("Server stopped"));
        QCOMPARE(row_status(window(), A), QUEUED);
        // A stop by the user gives the unchecked row its plain look again.
        QVERIFY(foreground(C, 1) != QColor(0x80, 0x80, 0x80));
        QCOMPARE(m_taskbar.last(), QStringLiteral("none"));
        QVERIFY(window().add_files_btn->isEnabled());
    }

    void closingDuringASession_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the window and the session") << int(QMessageBox::No);
        QTest::newRow("Yes stops and closes") << int(QMessageBox::Yes);
    }

    void closingDuringASession()
    {
        QFETCH(int, answer);
        const bool closes = answer == QMessageBox::Yes;
        m_console->plug();
        // The other USB tests leave the window hidden; here it is shown so that its visibility
        // afterwards says whether it closed.
        window().show();
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));

        dialogs().next_answer.enqueue(QMessageBox::StandardButton(answer));
        // close() returns whether the window accepted, so No has to give false and leave both
        // window and worker in place.
        QCOMPARE(window().close(), closes);
        QCOMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Confirm"));
        QCOMPARE(dialogs().calls[0].text, QStringLiteral("Server running. Exit?"));
        QCOMPARE(window().isVisible(), !closes);
        QCOMPARE(bool(window().server_manager->usb_handler), !closes);
        if (!closes) {
            QVERIFY(running_look());
            // An answered LIST shows that the worker still serves, beyond the button merely
            // looking that way.
            QCOMPARE(m_console->list().payload, QByteArray("a.nsp\nb.xci\n"));
        }
    }

    // A file that shrank on disk ends its range early: the console got less
    // than it asked for, so the row must not turn Done.
    void rangePastTheEndOfAShrunkFileLeavesTheRowUnfinished()
    {
        m_console->plug();
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        m_console->list();
        // The file is asked for while it still has 3,000,000 bytes, so its full size is known
        // before it is cut.
        m_console->file_range(A, 0, 0x4000);
        QVERIFY(QFile::resize(m_files->path(A), 1'000'000));
        // The request names 3,000,000 bytes while the file now holds 1,000,000, and those are what
        // arrives.
        const auto reply = m_console->file_range(A, 0, 3'000'000, 1'000'000);
        QCOMPARE(reply.data.size(), 1'000'000);
        // Measured against the size known before the cut: 1,000,000 of 3,000,000 is 33%. Measured
        // against the new size it would be 100% and the row would look finished.
        QTRY_COMPARE(window().progress_delegate->progress_data.value(A), 33);
        QTest::qWait(100);
        // Checked after a pause, since a Done that came late would slip past an immediate look.
        QCOMPARE(row_status(window(), A), PROCESS);
        QVERIFY(window().file_manager->is_checked(A));
        QCOMPARE(window().server_manager->transfer_stats.completed_files, 0);
    }

    // A worker that ends on a command loop error leaves no running look
    // behind: the log says so and the next press starts a session.
    void commandLoopErrorEndsTheSessionVisibly()
    {
        m_console->plug();
        press_start();
        QTRY_COMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));
        // Ten bytes of a LIST request: the worker gets a command header that stops short and
        // leaves its loop with an error.
        QByteArray truncated = header_bytes(CMD_TYPE_REQUEST, CMD_ID_LIST, 0).left(10);
        m_console->send(truncated);
        QTRY_VERIFY(!running_look());
        QCOMPARE(log_count(window(), QStringLiteral("USB Server stopped unexpectedly")), 1);
        // Searched by its opening words, because the rest of the line carries the details of the
        // error.
        QVERIFY(log_lines(window()).filter(QStringLiteral("Command loop error")).size() == 1);

        press_start();
        // The worker ended by itself, so no session is left to ask about and the press starts one
        // directly.
        QVERIFY(dialogs().calls.isEmpty());
        QVERIFY(running_look());
        QCOMPARE(log_count(window(), QStringLiteral("Starting USB server with 2 files")), 2);
    }

    void nothingCheckedStartsNothing()
    {
        window().file_manager->set_checked(A, false);
        window().file_manager->set_checked(B, false);
        press_start();
        QVERIFY(!running_look());
        // The selection is looked at before a handler is made, so there is nothing to undo here.
        QVERIFY(!window().server_manager->usb_handler);
        QCOMPARE(log_count(window(), QStringLiteral("No files selected!")), 1);
        // The taskbar button is not touched at all, not even to be set to "none".
        QVERIFY(m_taskbar.isEmpty());
    }

    void taskbarButtonFollowsTheValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("empty bar in the normal state") << 0 << QStringList{"normal", "0/100"};
        QTest::newRow("part way") << 42 << QStringList{"normal", "42/100"};
        // From 100 upwards the state alone is set and no value follows, so the button does not
        // keep a full bar.
        QTest::newRow("a full bar is no bar") << 100 << QStringList{"none"};
        QTest::newRow("past the end too") << 150 << QStringList{"none"};
    }

    void taskbarButtonFollowsTheValue()
    {
        QFETCH(int, value);
        QFETCH(QStringList, calls);
        // Declared before the manager and so destroyed after it: the manager's button writes into
        // this list.
        QStringList recorded;
        TaskbarManager manager(std::make_unique<RecordingButton>(recorded));
        manager.set_progress_value(value);
        QCOMPARE(recorded, calls);
    }

    void modeSelectorChangesTheLabels()
    {
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        QCOMPARE(window().server_label->text(), QStringLiteral("Start HTTP"));
        // The connection label shows the mode for HTTP, which has no console to be connected to;
        // going back to USB brings the connection state back.
        QCOMPARE(window().connection_status->text(), QStringLiteral("🌐 HTTP Mode"));
        window().mode_combo->setCurrentText(QStringLiteral("USB Backend"));
        QCOMPARE(window().server_label->text(), QStringLiteral("Start USB"));
        QCOMPARE(window().connection_status->text(), QStringLiteral("🔴 Not connected"));
    }

    // Starting with checked files that look damaged asks once; No leaves the
    // queue as it was, Yes serves them all.
    void damagedFilesAreServedOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("USB") << "USB Backend";
        QTest::newRow("HTTP") << "HTTP Server";
    }

    void damagedFilesAreServedOnlyWhenTheUserSaysSo()
    {
        QFETCH(QString, mode);
        // Judges by file name in place of reading the content: a.nsp comes out damaged and b.xci
        // sound, so the question has exactly one file to count.
        window().file_manager->set_install_checker([](const QString& path) {
            InstallCheck check;
            check.verdict = path.endsWith(QLatin1String(".nsp")) ? InstallCheck::Verdict::not_install_file
                                                                 : InstallCheck::Verdict::sound;
            check.found = QStringLiteral("zeros");
            return check;
        });
        // Both paths are queued since init. Taking them in again has them judged by the checker
        // just set.
        QCOMPARE(window().file_manager->take_in_paths({m_files->path(A), m_files->path(B)}), 2);
        // The question rests on finished verdicts, so the press has to wait until no check is
        // running.
        QTRY_VERIFY(window().file_manager->checks_idle());
        // Used by the HTTP row of the table alone; setting it does no harm to the USB row.
        window().config->set("http_port", free_port());
        window().mode_combo->setCurrentText(mode);
        const QStringList queue_before = row_names(window());

        dialogs().next_answer.enqueue(QMessageBox::No);
        press_start();
        QCOMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Damaged Files"));
        QCOMPARE(dialogs().calls[0].text, QStringLiteral("1 checked file looks damaged. Serve it anyway?"));
        QVERIFY(!running_look());
        // The words "server with" occur in the start message of both modes, so one search serves
        // both rows.
        QCOMPARE(log_lines(window()).filter("server with").size(), 0);
        QCOMPARE(row_names(window()), queue_before);
        QVERIFY(window().file_manager->is_checked(A));

        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        // The earlier No is not remembered: each press asks again while the damaged file stays
        // checked.
        QCOMPARE(dialogs().calls.size(), 2);
        // HTTP takes on the running look when its server reports that it has started, so unlike
        // for USB alone this has to wait.
        QTRY_VERIFY(running_look());
        QCOMPARE(log_lines(window()).filter("server with").size(), 1);

        // This Yes answers the stop question, not the one about damaged files, and ends the
        // session before cleanup.
        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        QTRY_VERIFY(!running_look());
    }

    // ---- HTTP sessions ----

    void httpSessionFromTheWindow()
    {
        // A port found at run time, so the test does not depend on a fixed one being unused.
        const quint16 port = free_port();
        window().config->set("http_port", port);
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        // The window is not shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the label would appear with its window.
        QVERIFY(!window().ip_label->isVisibleTo(&window()));

        press_start();
        QCOMPARE(log_count(window(), QStringLiteral("Starting HTTP server with 2 files on port %1").arg(port)), 1);
        // The start message is logged by the press itself, but the look changes when the server
        // reports that it listens.
        QTRY_VERIFY(running_look());
        QCOMPARE(window().server_label->text(), QStringLiteral("Stop Server"));
        QVERIFY(window().start_server_btn->isEnabled());
        QVERIFY(!window().mode_combo->isEnabled());
        QCOMPARE(foreground(C, 1), QColor(0x80, 0x80, 0x80));
        QCOMPARE(window().overall_label->text(), QStringLiteral("0 / 2 files"));
        QCOMPARE(m_taskbar, (QStringList{"normal", "normal", "0/100"}));
        QVERIFY(window().ip_label->isVisibleTo(&window()));
        const QString address = HTTPHandler::get_local_ip();
        // On a machine without a network the lookup gives the loopback address. No URL is offered
        // then, so the test takes whichever branch fits the machine.
        if (address != QStringLiteral("127.0.0.1")) {
            const QString url = QStringLiteral("http://%1:%2/").arg(address).arg(port);
            QCOMPARE(window().ip_label->text(), url);
            QCOMPARE(log_count(window(), QStringLiteral("HTTP server running at %1").arg(url)), 1);
            // The line to copy into the console's settings holds the same URL as the label, so
            // address and port have to agree in both.
            QCOMPARE(
                log_count(window(), QStringLiteral("under [Network sources], add: Corvane=ApacheHTTP|%1").arg(url)), 1);
        } else {
            QVERIFY(!window().ip_label->text().contains(QStringLiteral("127.0.0.1")));
        }

        // The listing holds the checked rows only; a download turns its row Done.
        const QByteArray listing = split_response(raw_exchange(port, get_request("/"))).body;
        QVERIFY(listing.contains("href=\"a.nsp\"") && listing.contains("href=\"b.xci\""));
        QVERIFY(!listing.contains("c.nsz"));
        // One request for the whole file covers all its bytes, which turns the row Done as the
        // ranges of a USB session do.
        QCOMPARE(split_response(raw_exchange(port, get_request("/a.nsp"))).body, m_files->bytes(A));
        QTRY_COMPARE(row_status(window(), A), DONE);
        QVERIFY(!window().file_manager->is_checked(A));
        QCOMPARE(window().progress_delegate->progress_data.value(A), 100);
        QCOMPARE(window().server_manager->transfer_stats.completed_files, 1);
        QVERIFY(log_count(window(), QStringLiteral("Finished sending: a.nsp")) == 1);
        // The unchecked file is left out of the listing and is also refused when asked for by
        // name.
        QCOMPARE(split_response(raw_exchange(port, get_request("/c.nsz"))).status_line,
                 QByteArray("HTTP/1.0 404 File not found"));

        // Stopping asks, then frees the port and hides the address.
        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        QCOMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].text, QStringLiteral("Stop the current server?"));
        QVERIFY(!running_look());
        QCOMPARE(window().server_label->text(), QStringLiteral("Start HTTP"));
        QVERIFY(!window().ip_label->isVisibleTo(&window()));
        // The port is free once the press returns, so a new session can take it right away.
        QVERIFY(!port_accepts(port));
        QVERIFY(!window().server_manager->http_handler);
        QCOMPARE(m_taskbar.last(), QStringLiteral("none"));
        QCOMPARE(log_count(window(), QStringLiteral("HTTP Server stopped")), 1);
    }

    // A download whose client stops reading ends after the stall limit and
    // its row fails; a later download of the whole file turns it Done.
    void httpDownloadThatStallsFailsItsRow()
    {
        const QString big = QStringLiteral("big.nsp");
        // 48 MiB, far more than the sockets buffer between them, so the server is left waiting
        // once the client stops reading.
        const QByteArray content = m_files->add(big, 48 * 1048576, 4);
        QCOMPARE(window().file_manager->take_in_paths({m_files->path(big)}), 1);
        // Set before the start, and short, so the stall shows within the test; the log gives it as
        // 0.3 s.
        window().server_manager->http_limits.stall_time = std::chrono::milliseconds(300);
        const quint16 port = free_port();
        window().config->set("http_port", port);
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        press_start();
        QTRY_VERIFY(running_look());
        {
            boost::asio::io_context io;
            boost::asio::ip::tcp::socket client(io);
            client.open(boost::asio::ip::tcp::v4());
            // Set before connecting, while it can still shape the window the client offers. A
            // small buffer fills quickly and brings on the stall.
            client.set_option(boost::asio::socket_base::receive_buffer_size(16 * 1024));
            client.connect({boost::asio::ip::make_address_v4("127.0.0.1"), port});
            const QByteArray request = get_request("/big.nsp");
            boost::asio::write(client, boost::asio::buffer(request.constData(), std::size_t(request.size())));
            char some[1024];
            // Reads 1024 bytes, so the download is under way before it stalls. The socket stays
            // open to the end of this block; closing it earlier would give a broken connection in
            // place of a stall.
            boost::asio::read(client, boost::asio::buffer(some));
            // ...and reads no more.
            QTRY_COMPARE_WITH_TIMEOUT(row_status(window(), big), QStringLiteral("❌ Failed"), 15000);
        }
        QCOMPARE(log_count(window(), QStringLiteral("Error serving big.nsp: the client accepted no data for 0.3 s")),
                 1);
        // The same server goes on serving after the failure and sends the file from the start.
        QCOMPARE(split_response(raw_exchange(port, get_request("/big.nsp"))).body, content);
        // A failed row is not final: the complete download replaces the failure.
        QTRY_COMPARE(row_status(window(), big), DONE);

        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        QVERIFY(!running_look());
    }

    void httpPortInUseReturnsToTheStoppedLook()
    {
        QTcpServer taken;
        // Without a port number the system picks a free one, and holding it makes the window's
        // server fail to bind.
        QVERIFY(taken.listen(QHostAddress::Any));
        window().config->set("http_port", taken.serverPort());
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));

        press_start();
        // The text after the prefix comes from the system and varies, so the line is found by its
        // beginning.
        QTRY_COMPARE(log_lines(window()).filter(QStringLiteral("HTTP Server crashed: ")).size(), 1);
        // The button may become usable a moment after the log line, so it is waited for before the
        // rest is compared.
        QTRY_VERIFY(window().start_server_btn->isEnabled());
        QVERIFY(!running_look());
        QCOMPARE(window().server_label->text(), QStringLiteral("Start HTTP"));
        QVERIFY(window().mode_combo->isEnabled());
        QVERIFY(!window().ip_label->isVisibleTo(&window()));
        QVERIFY(foreground(C, 1) != QColor(0x80, 0x80, 0x80));
        QCOMPARE(m_taskbar.last(), QStringLiteral("none"));

        // Once the port is free, the next press serves.
        taken.close();
        // The setting still names the same port, so this shows that the failed start left nothing
        // holding it.
        press_start();
        QVERIFY(dialogs().calls.isEmpty());
        QTRY_VERIFY(running_look());
        QVERIFY(port_accepts(quint16(window().config->get_integer("http_port", 1, 65535).value_or(0))));
    }

    // Settings that cannot be used as a port fall back to 8080. An invalid QVariant stands for a
    // key that is absent.
    void httpPortSetting_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("port");
        QTest::newRow("valid") << QVariant(18081) << 18081;
        QTest::newRow("absent") << QVariant() << 8080;
        // Ports end at 65535, so this number is refused rather than cut down to 16 bits.
        QTest::newRow("out of range") << QVariant(70000) << 8080;
        // A number written as text is not converted, or this row would expect 8081.
        QTest::newRow("text") << QVariant(QStringLiteral("8081")) << 8080;
    }

    void httpPortSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, port);
        // The key is removed and not set to something empty, as the case is a configuration
        // without it.
        if (!setting.isValid())
            window().config->config.erase("http_port");
        else if (setting.typeId() == QMetaType::QString)
            window().config->set("http_port", setting.toString().toStdString());
        else
            window().config->set("http_port", setting.toInt());
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        press_start();
        // The handler exists and has its port as soon as the press returns. The result therefore
        // does not depend on whether 8080 can really be bound on this machine.
        const auto* handler = dynamic_cast<const HTTPHandler*>(window().server_manager->http_handler.get());
        QVERIFY(handler);
        QCOMPARE(int(handler->port), port);
        // Stopped directly, which asks no question and so needs no queued answer.
        window().server_manager->stop_http_server();
    }

    // Without a local network address the window says so; it never shows
    // the loopback address as one a console could use.
    void httpWithoutANetworkAddress()
    {
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        // Called by hand with the loopback address, as a machine without a network would report
        // it; no server runs in this test.
        window().server_manager->on_http_server_started(QStringLiteral("127.0.0.1"), 8080);
        QVERIFY(window().ip_label->isVisibleTo(&window()));
        // The port is still named, since it is valid whatever address the machine gets later.
        QCOMPARE(window().ip_label->text(), QStringLiteral("No network address (port 8080)"));
        const QStringList lines = log_lines(window());
        QVERIFY(lines.filter(QStringLiteral("127.0.0.1")).isEmpty());
        // The hint for the console's configuration needs a usable URL and is left out without one.
        QVERIFY(lines.filter(QStringLiteral("dbi.config")).isEmpty());
        QCOMPARE(lines.filter(QStringLiteral("no local network address")).size(), 1);
        window().server_manager->on_http_server_stopped();
        QVERIFY(!window().ip_label->isVisibleTo(&window()));
    }

    void httpNothingCheckedStartsNothing()
    {
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        window().file_manager->set_checked(A, false);
        window().file_manager->set_checked(B, false);
        press_start();
        QVERIFY(!window().server_manager->http_handler);
        QCOMPARE(log_count(window(), QStringLiteral("No files selected!")), 1);
        // As for USB, an empty selection is turned away before the taskbar or a handler is
        // involved.
        QVERIFY(m_taskbar.isEmpty());
    }

    // Closing the window while a download streams stops the session without
    // asking; the download's later reports reach nothing.
    void closingDuringAnHttpSession()
    {
        const quint16 port = free_port();
        window().config->set("http_port", port);
        window().mode_combo->setCurrentText(QStringLiteral("HTTP Server"));
        window().show();
        press_start();
        QTRY_VERIFY(running_look());
        // Accepted at once, where a running USB session would first ask; no answer is queued, so a
        // question would show up in the calls.
        QVERIFY(window().close());
        QVERIFY(dialogs().calls.isEmpty());
        // Checked right after close(): the server has given up its port by then, not at some later
        // event.
        QVERIFY(!port_accepts(port));
    }
};

// Widgets need a full QApplication, which this macro creates. The include below brings in the
// meta-object code for a test class declared in a source file.
QTEST_MAIN(TestSessionControl)
#include "tst_session_control.moc"
