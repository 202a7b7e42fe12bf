// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/server_operations.h"
#include "gui/taskbar_button.h"
#include "gui/taskbar_manager.h"
#include "gui/theme_manager.h"
#include "gui/widgets.h"
#include "support/queued_dialogs.h"
#include "support/stdout_capture.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/config_manager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// A session worker that never starts a thread: only its flag and its stop matter.
class FakeWorker final : public SessionWorker
{
public:
    void stop() override
    {
        // Counts the calls as well as clearing the flag, so a test can tell a session that was
        // stopped once from one that was never running.
        ++stops;
        is_running = false;
    }
    int stops = 0;
};

// The menus as lines "menu|entry|shortcut", "-" for a separator.
QStringList describe_menu(const QMenu* menu)
{
    QStringList lines;
    // Goes through the actions in menu order. A separator has no text or shortcut worth comparing
    // and becomes a dash.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines << menu->title() + QStringLiteral("|-");
        else
            lines << menu->title() + QLatin1Char('|') + action->text() + QLatin1Char('|')
                    + action->shortcut().toString();
        // The lines of a submenu follow directly after its own entry and start with the submenu's
        // title, so nesting stays visible in a flat list.
        if (action->menu())
            lines << describe_menu(action->menu());
    }
    return lines;
}

} // namespace

// Each test builds a real window on an empty base folder and talks to it through its public
// widgets. Dialogs are answered from queues, sessions are FakeWorkers, and state that must outlive
// a window goes through config.json in the base folder.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work; // working directory: log.txt lands here
    // Optional so that init() can replace it: emplace destroys the previous folder, with its
    // settings and presets, before making a new one.
    std::optional<QTemporaryDir> m_base;
    // Not owned. It points into the window made last by make_window() and must not be used after
    // that window is gone.
    QueuedDialogProvider* m_dialogs = nullptr;

    // The file the window itself reads and writes, so a test can prepare it beforehand or inspect
    // it after closing.
    QString config_path() const { return m_base->filePath(QStringLiteral("config.json")); }

    // Must run before make_window(), since the window takes its settings from the file as it
    // starts. The file is closed, and so written out, when the function returns.
    void write_config(const QByteArray& json)
    {
        QFile file(config_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    std::unique_ptr<MainWindow> make_window()
    {
        auto window = std::make_unique<MainWindow>(m_base->path());
        auto dialogs = std::make_unique<QueuedDialogProvider>();
        // The plain pointer is taken before the move, which leaves the local pointer empty. From
        // then on the window owns the provider and the tests reach it through m_dialogs.
        m_dialogs = dialogs.get();
        window->dialogs = std::move(dialogs);
        return window;
    }

    // Each log entry is a block of its own in the document, so the last block is the newest entry,
    // time stamp included.
    QString last_entry(const MainWindow& window) const { return window.log_text->document()->lastBlock().text(); }

    QColor last_entry_colour(const MainWindow& window) const
    {
        // Reads the colour of the first fragment, where the entry begins; the rest of the block is
        // not looked at.
        const QTextBlock block = window.log_text->document()->lastBlock();
        return block.begin().fragment().charFormat().foreground().color();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Relative paths such as log.txt and icons/icon.png now land in the temporary folder
        // instead of wherever the test was started.
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    void init()
    {
        // Runs before every test function and every data row, so no settings carry over from one
        // to the next.
        m_base.emplace();
        QVERIFY(m_base->isValid());
    }

    void menusFollowTheTable()
    {
        auto window = make_window();
        QStringList lines;
        for (const QAction* action : window->menuBar()->actions())
            lines << describe_menu(action->menu());
        // Order, mnemonics and shortcuts are all compared. An entry without a shortcut ends in a
        // bare "|", and the lines of "&Language" stand between that entry and the next one of
        // "&View".
        const QStringList expected{
            "&File|Add &Files...|Ctrl+O",
            "&File|Add F&older...|Ctrl+Shift+O",
            "&File|-",
            "&File|Save as &Batch...|Ctrl+B",
            "&File|-",
            "&File|E&xit|Alt+F4",
            "&View|&Automatic Theme|",
            "&View|-",
            "&View|&Light Theme|",
            "&View|&Dark Theme|",
            "&View|-",
            "&View|&Language|",
            "&Language|Automatic|",
            "&Language|-",
            "&Language|English|",
            "&Language|Español|",
            "&Language|Português (Brasil)|",
            "&Language|Français|",
            "&Language|Deutsch|",
            "&Language|Italiano|",
            "&Language|Русский|",
            "&Language|Українська|",
            "&Language|Polski|",
            "&Language|简体中文|",
            "&Language|繁體中文|",
            "&Language|日本語|",
            "&Language|한국어|",
            "&View|-",
            "&View|Clear &Log|",
            "&Presets|&Manage Presets|",
            "&Manage Presets|Save Preset...|Ctrl+Shift+S",
            "&Manage Presets|Load Preset...|Ctrl+Shift+L",
            "&Manage Presets|Delete Preset...|",
            "&Help|&About|",
        };
        QCOMPARE(lines, expected);
        QCOMPARE(window->presets_menu->title(), QStringLiteral("&Presets"));
        QCOMPARE(window->presets_menu->actions().first(), window->manage_presets_menu->menuAction());
        // Checks who owns the plain entries: the window or the Presets menu. Separators and the
        // actions that open submenus are exempt.
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (!action->menu() && !action->isSeparator())
                QVERIFY2(action->parent() == window.get() || action->parent() == window->presets_menu,
                         qPrintable(action->text()));
        }
    }

    // A row holds the object name, the text at the start and whether the widget shows. Kinds
    // without a text of their own, such as the table and the progress bars, have an empty one.
    void handlesCarryTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::newRow("add_files_btn") << "add_files_btn"
                                       << "📄" << true;
        QTest::newRow("add_folder_btn") << "add_folder_btn"
                                        << "📁" << true;
        QTest::newRow("clear_list_btn") << "clear_list_btn"
                                        << "🗑️" << true;
        QTest::newRow("search_box") << "search_box"
                                    << "" << true;
        QTest::newRow("search_clear_btn") << "search_clear_btn"
                                          << "✕" << false;
        QTest::newRow("start_server_btn") << "start_server_btn"
                                          << "▶" << true;
        QTest::newRow("server_label") << "server_label"
                                      << "Start Server" << true;
        QTest::newRow("file_tree") << "file_tree"
                                   << "" << true;
        QTest::newRow("header_checkbox") << "header_checkbox"
                                         << "" << true;
        QTest::newRow("mode_combo") << "mode_combo"
                                    << "USB Backend" << true;
        QTest::newRow("ip_label") << "ip_label"
                                  << "" << false;
        QTest::newRow("file_count_label") << "file_count_label"
                                          << "0 files, 0 B total" << true;
        QTest::newRow("current_file_label") << "current_file_label"
                                            << "No transfer in progress" << true;
        QTest::newRow("current_progress") << "current_progress"
                                          << "" << true;
        QTest::newRow("overall_label") << "overall_label"
                                       << "0 / 0 files" << true;
        QTest::newRow("eta_label") << "eta_label"
                                   << "ETA: --:--:--" << true;
        QTest::newRow("overall_progress") << "overall_progress"
                                          << "" << true;
        QTest::newRow("speed_label") << "speed_label"
                                     << "Speed: 0 MB/s" << true;
        QTest::newRow("session_time_label") << "session_time_label"
                                            << "" << true;
        QTest::newRow("log_text") << "log_text"
                                  << "" << true;
        QTest::newRow("connection_status") << "connection_status"
                                           << "🔴 Not connected" << true;
    }

    void handlesCarryTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        auto window = make_window();
        window->show();
        // isVisible() is true only once the window itself is shown, so the visibility column
        // cannot be checked before this.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QHash<QString, QWidget*> handles{
            {"add_files_btn", window->add_files_btn},
            {"add_folder_btn", window->add_folder_btn},
            {"clear_list_btn", window->clear_list_btn},
            {"search_box", window->search_box},
            {"search_clear_btn", window->search_clear_btn},
            {"start_server_btn", window->start_server_btn},
            {"server_label", window->server_label},
            {"file_tree", window->file_tree},
            {"header_checkbox", window->header_checkbox},
            {"mode_combo", window->mode_combo},
            {"ip_label", window->ip_label},
            {"file_count_label", window->file_count_label},
            {"current_file_label", window->current_file_label},
            {"current_progress", window->current_progress},
            {"overall_label", window->overall_label},
            {"eta_label", window->eta_label},
            {"overall_progress", window->overall_progress},
            {"speed_label", window->speed_label},
            {"session_time_label", window->session_time_label},
            {"log_text", window->log_text},
            {"connection_status", window->connection_status},
        };
        QWidget* handle = handles.value(name);
        // An unknown name gives a null pointer from the table, so a mistyped row fails here
        // instead of crashing below.
        QVERIFY(handle);
        // Looks the widget up by object name and expects the very widget the member points to, so
        // the names and the members cannot drift apart.
        QCOMPARE(window->findChild<QWidget*>(name), handle);
        QCOMPARE(handle->isVisible(), visible);

        // Stays empty for kinds not asked about below. A check box is no QPushButton, so
        // header_checkbox also gives an empty text.
        QString shown;
        if (auto* button = qobject_cast<QPushButton*>(handle))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(handle))
            shown = label->text();
        else if (auto* combo = qobject_cast<QComboBox*>(handle))
            shown = combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(handle))
            shown = edit->text();
        QCOMPARE(shown, text);
    }

    // Pins down the fixed parts of a new window: the three panes and their titles, the limits on
    // their size, and the settings of table, log and status bar.
    void sectionsAndStatusBarAreLaidOut()
    {
        auto window = make_window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvane Qt v2.3.11"));
        QCOMPARE(window->minimumSize(), QSize(900, 700));
        QCOMPARE(window->splitter->orientation(), Qt::Vertical);
        QCOMPARE(window->splitter->handleWidth(), 10);
        QCOMPARE(window->splitter->count(), 3);
        QCOMPARE(window->splitter->widget(0)->property("title").toString(), QStringLiteral("File Queue"));
        QCOMPARE(window->splitter->widget(1)->property("title").toString(), QStringLiteral("Transfer Progress"));
        QCOMPARE(window->splitter->widget(2)->property("title").toString(), QStringLiteral("Activity Log"));
        // The progress pane may not grow past this height, so extra room goes to the queue and the
        // log.
        QCOMPARE(window->splitter->widget(1)->maximumHeight(), 180);
        QVERIFY(window->file_tree->isAncestorOf(window->file_tree->viewport()));
        QCOMPARE(window->file_tree->itemDelegate(), window->progress_delegate);
        QCOMPARE(window->file_tree->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Status"));
        // Column 3 is the Status column, as the line before shows, and the table starts out sorted
        // by it.
        QCOMPARE(window->file_tree->header()->sortIndicatorSection(), 3);
        QVERIFY(window->header_checkbox->isTristate());
        QCOMPARE(window->header_checkbox->checkState(), Qt::Unchecked);
        QCOMPARE(window->mode_combo->count(), 2);
        QCOMPARE(window->mode_combo->itemText(1), QStringLiteral("HTTP Server"));
        QCOMPARE(window->search_box->placeholderText(), QStringLiteral("🔍 Search files..."));
        QCOMPARE(window->current_progress->format(), QStringLiteral("%p%"));
        QVERIFY(window->log_text->isReadOnly());
        QCOMPARE(window->connection_status->parentWidget(), window->statusBar());
        QVERIFY(window->acceptDrops());
        // The timer already runs in a window where no session was started, and fires every two
        // seconds.
        QVERIFY(window->server_manager->reconnect_timer->isActive());
        QCOMPARE(window->server_manager->reconnect_timer->interval(), 2000);
        // The constructor makes this folder itself; the base folder was empty before.
        QVERIFY(QFileInfo(m_base->filePath(QStringLiteral("presets"))).isDir());
    }

    void windowIconIsBuiltInUnlessTheWorkingFolderHasOne()
    {
        // No icons/icon.png here: the built-in icon in every size.
        QVERIFY(!QFileInfo::exists(QStringLiteral("icons/icon.png")));
        const QIcon built_in = MainWindow::application_icon();
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const QImage image = built_in.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The tile's blue, not an empty picture.
            QVERIFY(qBlue(image.pixel(size / 2, size / 8)) > 150);
        }
        // The window carries the same built-in icon, with the six sizes looped over above.
        QCOMPARE(make_window()->windowIcon().availableSizes().size(), 6);

        // The user's own icon wins.
        QVERIFY(QDir().mkpath(QStringLiteral("icons")));
        // Drawn at exactly the size asked for below, so no scaling can blur the pixel compared.
        QImage own(20, 20, QImage::Format_RGB32);
        own.fill(Qt::green);
        QVERIFY(own.save(QStringLiteral("icons/icon.png")));
        const QImage shown = MainWindow::application_icon().pixmap(QSize(20, 20)).toImage();
        // The folder goes before the comparison: a failure there returns at once and would leave
        // the icon for later tests, which share the working folder.
        QVERIFY(QDir(QStringLiteral("icons")).removeRecursively());
        QCOMPARE(shown.pixel(10, 10), QColor(Qt::green).rgb());
    }

    void logShowsColourIconAndText_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("shown"); // after the time stamp
        QTest::newRow("debug") << "debug"
                               << "probe"
                               << "#9e9e9e"
                               << "🔍 probe";
        QTest::newRow("info") << "info"
                              << "Added 2 files"
                              << "#2196f3"
                              << "ℹ️ Added 2 files";
        QTest::newRow("success") << "success"
                                 << "done"
                                 << "#4caf50"
                                 << "✓ done";
        QTest::newRow("warning") << "warning"
                                 << "careful"
                                 << "#ff9800"
                                 << "⚠ careful";
        QTest::newRow("error") << "error"
                               << "Error: x"
                               << "#f44336"
                               << "✗ Error: x";
        // A level that is not known gets no icon and plain black, but the message is still shown.
        QTest::newRow("other word") << "notice"
                                    << "plain"
                                    << "#000000"
                                    << "plain";
        QTest::newRow("markup is text") << "info"
                                        << "Tom & Jerry <EU>.nsp"
                                        << "#2196f3"
                                        << "ℹ️ Tom & Jerry <EU>.nsp";
        // Neither the tags, the entity nor the "%1" may be interpreted: the message has to come
        // out character for character.
        QTest::newRow("tags stay literal") << "error"
                                           << "<b>bold</b> &amp; %1"
                                           << "#f44336"
                                           << "✗ <b>bold</b> &amp; %1";
    }

    void logShowsColourIconAndText()
    {
        QFETCH(QString, level);
        QFETCH(QString, message);
        QFETCH(QString, colour);
        QFETCH(QString, shown);
        auto window = make_window();
        window->log(level, message);
        const QString entry = last_entry(*window);
        // The stamp has the form "[12:34:56] " with a blank at the end, which makes 11 characters.
        // That is why the texts of entries are compared from mid(11) on, here and in later tests.
        const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
        QVERIFY2(stamp.match(entry).hasMatch(), qPrintable(entry));
        QCOMPARE(entry.mid(11), shown);
        QCOMPARE(last_entry_colour(*window).name(), colour);
        const QTextBlock block = window->log_text->document()->lastBlock();
        QCOMPARE(block.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
    }

    void logTrimsPastAThousandEntries()
    {
        auto window = make_window();
        // Characters beyond U+FFFF count as one each when the tail is cut.
        for (int i = 1; i <= 1000; ++i)
            window->log(QStringLiteral("info"), QStringLiteral("entry %1 🎮").arg(i));
        // The limit itself is still allowed: 1000 entries give 1000 blocks and nothing is cut. The
        // colour shows that the text has not been rewritten as plain text yet.
        QCOMPARE(window->log_text->document()->blockCount(), 1000);
        QCOMPARE(last_entry_colour(*window).name(), QStringLiteral("#2196f3"));

        const QString before = window->log_text->toPlainText();
        window->log(QStringLiteral("warning"), QStringLiteral("entry 1001 🎮"));
        const QString after = window->log_text->toPlainText();
        // Rebuilds what the log would hold without trimming and expects its last 5000 characters.
        // The new entry is read back from the window because its time stamp cannot be known
        // beforehand.
        const QList<uint> all = (before + QLatin1Char('\n') + last_entry(*window)).toUcs4();
        // Counted in code points: the game pad takes two QChars but is one here. The first kept
        // line may therefore begin in the middle of an entry.
        QCOMPARE(after.toUcs4(), all.mid(all.size() - 5000));
        QVERIFY(after.endsWith(QStringLiteral("entry 1001 🎮")));
        // An entry has about 26 characters with its line break, so some 190 of them remain.
        QVERIFY(window->log_text->document()->blockCount() < 1000);
        // The kept text is plain: no colour survives.
        QVERIFY(last_entry_colour(*window) != QColor(0xFF, 0x98, 0x00));

        // Colouring must work again for the entry after a trim, although the kept text has lost
        // its own.
        window->log(QStringLiteral("success"), QStringLiteral("next"));
        QCOMPARE(last_entry_colour(*window).name(), QStringLiteral("#4caf50"));
        QVERIFY(last_entry(*window).endsWith(QStringLiteral("✓ next")));
    }

    void clearLogAndAboutGoThroughTheirActions()
    {
        auto window = make_window();
        window->log(QStringLiteral("info"), QStringLiteral("x"));
        // Finds an action by its exact text, mnemonic included, among all those below the window,
        // submenus too.
        const auto find_action = [&](const QString& text) {
            for (QAction* action : window->findChildren<QAction*>()) {
                if (action->text() == text)
                    return action;
            }
            return static_cast<QAction*>(nullptr);
        };
        // Triggering the action takes the same way as a click in the menu, so the connection is
        // tested and not just the slot.
        find_action(QStringLiteral("Clear &Log"))->trigger();
        QCOMPARE(window->log_text->toPlainText(), QString());

        find_action(QStringLiteral("&About"))->trigger();
        QCOMPARE(m_dialogs->calls.size(), 1);
        QCOMPARE(m_dialogs->calls[0].kind, QStringLiteral("about"));
        QCOMPARE(m_dialogs->calls[0].title, QStringLiteral("About"));
        const QString about = m_dialogs->calls[0].text;
        QVERIFY2(about.startsWith(QStringLiteral("<h2>Corvane Qt</h2><p>Version 2.3.11</p>")), qPrintable(about));
        // The text has to name the licence of the program itself and those of the parts it uses.
        // The name that is missing is printed.
        for (const char* named : {"GPL-3.0-or-later", "LGPL-3.0", "LGPL-2.1-or-later", "BSL-1.0", "MIT"})
            QVERIFY2(about.contains(QLatin1String(named)), named);
    }

    // "asked" says whether the question must appear and "closed" whether the window goes. A
    // running USB session alone leads to the question; HTTP by itself does not hold the window
    // back.
    void closing_data()
    {
        QTest::addColumn<bool>("usb_running");
        QTest::addColumn<bool>("http_running");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no session") << false << false << int(QMessageBox::No) << false << true;
        QTest::newRow("only HTTP running") << false << true << int(QMessageBox::No) << false << true;
        QTest::newRow("USB running, No") << true << false << int(QMessageBox::No) << true << false;
        // Leaving the question with Escape must count as No and keep the session running.
        QTest::newRow("USB running, Escape") << true << false << int(QMessageBox::Escape) << true << false;
        QTest::newRow("USB running, Yes") << true << true << int(QMessageBox::Yes) << true << true;
    }

    void closing()
    {
        QFETCH(bool, usb_running);
        QFETCH(bool, http_running);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);

        auto window = make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto usb = std::make_shared<FakeWorker>();
        auto http = std::make_shared<FakeWorker>();
        usb->is_running = usb_running;
        http->is_running = http_running;
        window->server_manager->usb_handler = usb;
        window->server_manager->http_handler = http;
        // Queued in every row, also where no question is expected. There it is simply never taken,
        // and the number of calls below shows that nothing was asked.
        m_dialogs->next_answer.enqueue(QMessageBox::StandardButton(answer));

        // close() returns whether the window accepted the event, so a refusal shows both here and
        // in the visibility.
        QCOMPARE(window->close(), closed);
        QCOMPARE(window->isVisible(), !closed);
        // The settings are written on an accepted close. A refused one leaves no file, which also
        // shows that starting the window did not write one.
        QCOMPARE(QFile::exists(config_path()), closed);
        QCOMPARE(m_dialogs->calls.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(m_dialogs->calls[0].kind, QStringLiteral("question"));
            QCOMPARE(m_dialogs->calls[0].title, QStringLiteral("Confirm"));
            QCOMPARE(m_dialogs->calls[0].text, QStringLiteral("Server running. Exit?"));
        }
        // A worker is stopped once, and only if it was running and the window really closes. In
        // the Yes row this holds for both workers, though the question was about the server in
        // general.
        QCOMPARE(usb->stops, usb_running && closed ? 1 : 0);
        QCOMPARE(http->stops, http_running && closed ? 1 : 0);
        QCOMPARE(usb->is_running.load(), usb_running && !closed);
        if (closed) {
            // Reads the file with a fresh manager, so the values come from disk and not from the
            // window's memory.
            ConfigManager saved(config_path());
            QVERIFY(saved.get("window_geometry").is_string());
            QCOMPARE(saved.get("splitter_sizes").size(), std::size_t(3));
            QCOMPARE(saved.get("file_tree_zoom").get<int>(), 0);
        }
        // After a refused close the USB worker still counts as running. Taking both workers away
        // lets the window be destroyed without a session.
        window->server_manager->usb_handler.reset();
        window->server_manager->http_handler.reset();
    }

    void stateSurvivesARestart()
    {
        {
            auto window = make_window();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // Qt 6.8 fits a restored window into its screen: the saved size
            // only comes back whole on a screen that holds it.
            const QSize room = window->screen()->availableSize();
            QVERIFY2(room.width() >= 1100 && room.height() >= 900,
                     "the screen is too small for this window: run under CTest, which gives the offscreen platform "
                     "tests/support/offscreen_desktop.json");
            window->resize(1010, 780);
            // The middle pane is closed on purpose: a size of 0 has to survive as 0 and must not
            // be replaced by a default.
            window->splitter->setSizes({400, 0, 250});
            // Sets the field alone, without the wheel. Closing saves this number, and the next
            // window derives its font from it.
            window->file_tree->zoom_level = 3;
            window->apply_theme(QStringLiteral("dark"));
            QVERIFY(window->close());
        }
        // The first window is gone by now, so what follows rests on the file alone.
        const ConfigManager saved(config_path());
        const auto sizes = saved.get("splitter_sizes");
        QCOMPARE(sizes.size(), std::size_t(3));
        QCOMPARE(sizes[1].get<int>(), 0);

        auto window = make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), QSize(1010, 780));
        QCOMPARE(window->splitter->sizes().at(1), 0);
        // The splitter fits the saved sizes to its height again: a pixel of rounding.
        for (int k : {0, 2})
            QVERIFY(qAbs(window->splitter->sizes().at(k) - sizes[k].get<int>()) <= 1);
        // Handle k stands in front of pane k, so handle 1 belongs to the closed middle pane. Its
        // mark has to be right after the restore, without any drag or double click.
        auto* handle = qobject_cast<CustomSplitterHandle*>(window->splitter->handle(1));
        QVERIFY(handle && handle->is_collapsed);
        QVERIFY(!qobject_cast<CustomSplitterHandle*>(window->splitter->handle(2))->is_collapsed);
        QCOMPARE(window->file_tree->zoom_level, 3);
        // The font has 9 points at zoom 0, so a zoom of 3 gives 12. The limits tested further down
        // follow from the same base.
        QCOMPARE(window->file_tree->font().pointSize(), 12);
        QCOMPARE(window->styleSheet(), ThemeManager::DARK_THEME);
        // The very first entry comes from applying the stored theme at the start; a theme that is
        // chosen automatically writes none.
        QCOMPARE(window->log_text->document()->firstBlock().text().mid(11),
                 QStringLiteral("ℹ️ Applied dark theme"));
        // A collapsed handle is painted as a solid blue bar.
        const QImage image = handle->grab().toImage();
        QCOMPARE(image.pixelColor(image.rect().center()), QColor(0x21, 0x96, 0xF3));
    }

    // Values of the wrong kind count as absent and leave the zoom at 0. Numbers are kept between
    // -8 and 991, which with the base of 9 are the point sizes 1 and 1000.
    void settingsOfOtherKindsDoNotStopTheStart_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("zoom");
        QTest::newRow("texts where lists and numbers belong")
            << QByteArray(R"({"window_geometry": 5, "splitter_sizes": "500,150", "file_tree_zoom": "2", "theme": 7})")
            << 0;
        // A fraction is refused rather than rounded, so the zoom is 0 and neither 1 nor 2.
        QTest::newRow("fraction zoom, list of texts")
            << QByteArray(R"({"splitter_sizes": ["a", "b", "c"], "file_tree_zoom": 1.5})") << 0;
        QTest::newRow("geometry that is not Base64") << QByteArray(R"({"window_geometry": "***not base64***"})") << 0;
        QTest::newRow("geometry Qt rejects") << QByteArray(R"({"window_geometry": "AAAA"})") << 0;
        QTest::newRow("empty list, nulls") << QByteArray(R"({"splitter_sizes": [], "file_tree_zoom": null})") << 0;
        // A stored zoom outside the wheel's range (-5 to 10) is applied as
        // stored; only a point size below 1 or past 1,000 is bound.
        QTest::newRow("negative and huge sizes")
            << QByteArray(R"({"splitter_sizes": [-1, 99999999999, 5], "file_tree_zoom": 99999999999})") << 991;
        QTest::newRow("zoom below the wheel's range") << QByteArray(R"({"file_tree_zoom": -7})") << -7;
        QTest::newRow("zoom above the wheel's range") << QByteArray(R"({"file_tree_zoom": 25})") << 25;
        QTest::newRow("zoom to a point size of 1") << QByteArray(R"({"file_tree_zoom": -8})") << -8;
        // 9 - 9 would be a font of no size, so the zoom is held at -8, the same as in the row
        // before.
        QTest::newRow("zoom to a point size of 0") << QByteArray(R"({"file_tree_zoom": -9})") << -8;
        // Adding the base of 9 to this number would overflow an int, so it has to be bounded
        // before the sum is made.
        QTest::newRow("zoom at the edge of int") << QByteArray(R"({"file_tree_zoom": 2147483647})") << 991;
        // Does not fit an int at all. Cut down to 32 bits it would turn into some other number,
        // but it must end at the lower limit.
        QTest::newRow("zoom far below int") << QByteArray(R"({"file_tree_zoom": -9223372036854775808})") << -8;
    }

    void settingsOfOtherKindsDoNotStopTheStart()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, zoom);
        write_config(json);
        auto window = make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // zoom_level itself holds the bounded value, not just the font, so that is also what gets
        // saved at the end.
        QCOMPARE(window->file_tree->zoom_level, zoom);
        // Odd or broken geometry must not push the window below its minimum size.
        QVERIFY(window->width() >= 900 && window->height() >= 700);
        QVERIFY(window->close());
        // The window's own values replace the odd ones at close.
        const ConfigManager saved(config_path());
        QVERIFY(saved.get("splitter_sizes").is_array());
        QCOMPARE(saved.get("file_tree_zoom").get<int>(), zoom);
    }

    // The folder has no config.json, so the window follows the system's theme. The log must stay
    // empty, unlike after a stored theme.
    void autoThemeWritesNoLogLine()
    {
        auto window = make_window();
        QCOMPARE(window->log_text->toPlainText(), QString());
        // The system running the test may be dark or light, so the expected style sheet is picked
        // by the same query.
        const QString expected = window->theme_manager->get_system_theme() == QLatin1String("dark")
            ? ThemeManager::DARK_THEME
            : ThemeManager::LIGHT_THEME;
        QCOMPARE(window->styleSheet(), expected);
    }

    // The sizes requested are those before the splitter fits them to its height. A click on an
    // open pane gives its height to the pane above; a click on a closed one gives it 200, taken
    // from the largest.
    void splitterDoubleClick_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QList<int>>("requested");
        QTest::newRow("collapse pane 1") << QList<int>{500, 150, 300} << 1 << QList<int>{650, 0, 300};
        // Pane 0 is the largest with 650 and gives 200, which leaves it 450. The former height of
        // 150 is not remembered.
        QTest::newRow("restore pane 1 from the largest") << QList<int>{650, 0, 300} << 1 << QList<int>{450, 200, 300};
        QTest::newRow("collapse pane 2") << QList<int>{500, 150, 300} << 2 << QList<int>{500, 450, 0};
        // No pane has more than 200 to give, so none is made smaller in the request. It then adds
        // up to 450 for a room of 250, and the splitter shrinks it to fit.
        QTest::newRow("largest not above 200") << QList<int>{150, 0, 100} << 1 << QList<int>{150, 200, 100};
        // With equal heights the first pane gives: 300 becomes 100 in pane 0 and pane 2 keeps its
        // 300.
        QTest::newRow("first of two largest gives") << QList<int>{300, 0, 300} << 1 << QList<int>{100, 200, 300};
        // Handle 1 looks at pane 1, not at pane 0. Pane 1 is open, so it closes, and its 600 go to
        // pane 0 even though that one was closed.
        QTest::newRow("pane 0 collapsed by drag") << QList<int>{0, 600, 350} << 1 << QList<int>{600, 0, 350};
        // Pane 2 is closed already and must stay so while 150 goes from pane 1 to pane 0.
        QTest::newRow("second collapse") << QList<int>{800, 150, 0} << 1 << QList<int>{950, 0, 0};
    }

    void splitterDoubleClick()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, handle);
        QFETCH(QList<int>, requested);
        const int total = std::accumulate(before.cbegin(), before.cend(), 0);

        // The request is compared through a plain splitter of the same shape,
        // since the splitter fits every request to its height.
        const auto build = [total](QSplitter& splitter) {
            splitter.setHandleWidth(10);
            for (int i = 0; i < 3; ++i)
                splitter.addWidget(new QWidget());
            // Two handles of 10 take up the extra 20, so the panes have exactly the total to
            // share.
            splitter.resize(300, total + 20);
            splitter.show();
        };
        CustomSplitter splitter(Qt::Vertical);
        QSplitter reference(Qt::Vertical);
        build(splitter);
        build(reference);
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        // Does by hand what the window does for its own splitter. Without this connection nothing
        // would update the marks after a double click.
        QObject::connect(&splitter, &CustomSplitter::sizes_changed, &splitter,
                         [&splitter] { mark_collapsed_handles(&splitter); });
        splitter.setSizes(before);
        // Makes sure the starting sizes were taken exactly. If they had been adjusted, the
        // expected request would no longer belong to them.
        QCOMPARE(splitter.sizes(), before);

        QTest::mouseDClick(splitter.handle(handle), Qt::LeftButton);
        // The plain splitter gets the expected request and applies Qt's own fitting, so both
        // results can be compared exactly without repeating Qt's arithmetic.
        reference.setSizes(requested);
        QCOMPARE(splitter.sizes(), reference.sizes());
        // Starts at 1, because a QSplitter keeps handle 0 hidden: there is no pane in front of it
        // to resize.
        for (int k = 1; k < 3; ++k) {
            auto* h = qobject_cast<CustomSplitterHandle*>(splitter.handle(k));
            QVERIFY(h);
            QCOMPARE(h->is_collapsed, splitter.sizes().at(k) == 0);
        }
    }

    void windowMarksHandlesAfterADrag()
    {
        auto window = make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* handle2 = qobject_cast<CustomSplitterHandle*>(window->splitter->handle(2));
        QVERIFY(handle2 && !handle2->is_collapsed);
        // A drag reaches the window through splitterMoved.
        const QList<int> sizes = window->splitter->sizes();
        // The call goes to the base class on purpose. It closes pane 2 without the notice a
        // CustomSplitter gives, so the mark stays off, as the next line checks.
        window->splitter->QSplitter::setSizes({sizes[0], sizes[1] + sizes[2], 0});
        QVERIFY(!handle2->is_collapsed);
        // Qt sends this signal while a handle is dragged. Sending it by hand shows that the window
        // listens to it and marks the handle.
        emit window->splitter->splitterMoved(0, 2);
        QVERIFY(handle2->is_collapsed);

        // Now that the pane is closed and marked, a double click has to open it again and take the
        // mark off.
        QTest::mouseDClick(handle2, Qt::LeftButton);
        QVERIFY(window->splitter->sizes().at(2) > 0);
        QVERIFY(!handle2->is_collapsed);
    }

    // The fraction is left out for a whole second and otherwise has six digits, filled up with
    // zeros: 5 microseconds give ".000005".
    void logFileHeader_data()
    {
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole second") << 0 << "=== Log 2026-01-02 03:04:05 ===";
        QTest::newRow("five microseconds") << 5 << "=== Log 2026-01-02 03:04:05.000005 ===";
        QTest::newRow("all six digits") << 123456 << "=== Log 2026-01-02 03:04:05.123456 ===";
        QTest::newRow("last microsecond") << 999999 << "=== Log 2026-01-02 03:04:05.999999 ===";
    }

    void logFileHeader()
    {
        QFETCH(int, micros);
        QFETCH(QString, expected);
        // The date is taken as local time, and the header shows local time as well, so the
        // expected text holds in any time zone.
        const qint64 seconds = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch();
        // The argument counts microseconds since the epoch: whole seconds times a million plus the
        // remainder.
        QCOMPARE(MainWindow::log_file_header(seconds * 1000000 + micros), expected);
    }

    void logFileIsReplacedAtStart()
    {
        QFile old(QStringLiteral("log.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier content\nsecond line\n");
        // Closing puts the old text on disk and frees the file before the window opens it under
        // the same name.
        old.close();

        auto window = make_window();
        // Entries go to the window's log and not to log.txt, so the file must still hold the
        // header alone.
        window->log(QStringLiteral("info"), QStringLiteral("not copied to the file"));
        // Read as raw bytes, so the platform's line ending is still visible and can be compared.
        const QString text = QString::fromUtf8(read_file(QStringLiteral("log.txt")));
#ifdef Q_OS_WIN
        const QString end = QStringLiteral("\r\n");
#else
        const QString end = QStringLiteral("\n");
#endif
        // Anchored at both ends: one header, one line ending and nothing else, so neither the old
        // lines nor the entry just logged can be in the file.
        const QRegularExpression header(
            QStringLiteral("^=== Log \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})? ===")
            + QRegularExpression::escape(end) + QStringLiteral("$"));
        QVERIFY2(header.match(text).hasMatch(), qPrintable(text));
        // The pattern allows a fraction of zeros, but log_file_header leaves it out for a whole
        // second.
        QVERIFY(!text.contains(QStringLiteral(".000000")));
    }

    // However many rows, the table is one stop on the way round with Tab,
    // which reaches the mode box, the log and the start button.
    void tabWalksPastTheTable()
    {
        QTemporaryDir games;
        QStringList paths;
        for (int i = 0; i < 300; ++i) {
            const QString path = games.filePath(QStringLiteral("g%1.nsp").arg(i, 3, 10, QLatin1Char('0')));
            write_file(path, "x");
            paths.append(path);
        }
        auto window = make_window();
        // Returns the number of files taken in, so the rows exist before the window is shown and
        // no waiting is needed.
        QCOMPARE(window->file_manager->take_in_paths(paths), 300);
        window->show();
        // Being exposed is not enough here: key presses and focus need the active window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->file_tree->setFocus();
        QTRY_VERIFY(window->file_tree->hasFocus());

        QList<QWidget*> stops;
        for (int press = 0; press < 20; ++press) {
            // The key goes to whichever widget has the focus now, so each press continues the
            // round from where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == window->file_tree)
                break;
            stops.append(now);
        }
        // A list of 20 means the loop ran out without meeting the table again. With 300 rows, a
        // stop at each of them would show up here.
        QVERIFY2(stops.size() < 20, "Tab never came back to the table");
        QVERIFY(stops.contains(window->mode_combo));
        QVERIFY(stops.contains(window->log_text));
        QVERIFY(stops.contains(window->start_server_btn));
    }

    void intakeRoutesFillTheTable()
    {
        QTemporaryDir games;
        // Makes a file of the given size, together with the sub-folder in its name if there is
        // one.
        const auto make = [&](const QString& name, int size) {
            QFile file(games.filePath(name));
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'x'));
        };
        make(QStringLiteral("Tom & Jerry [EU].nsp"), 1536);
        make(QStringLiteral("notes.txt"), 10);
        // The suffix is in capitals and the file lies in a sub-folder, so the folder walk has to
        // cope with both.
        make(QStringLiteral("sub/b.XCI"), 900);

        auto window = make_window();
        // Add Files: unsupported names are skipped, the folder is remembered.
        m_dialogs->next_file_names.enqueue(
            {games.filePath(QStringLiteral("Tom & Jerry [EU].nsp")), games.filePath(QStringLiteral("notes.txt"))});
        window->add_files_btn->click();
        // The files are taken in after the click has returned, so the rows and the log must not be
        // looked at before this.
        QVERIFY(wait_for_intake(*window));
        QCOMPARE(m_dialogs->calls.last().title, QStringLiteral("Select Files"));
        QCOMPARE(m_dialogs->calls.last().filter,
                 QStringLiteral("Switch Files (*.nsp *.nsz *.xci *.xcz);;All Files (*)"));
        QCOMPARE(window->file_manager->row_count(), 1);
        QCOMPARE(last_entry(*window).mid(11), QStringLiteral("ℹ️ Added 1 files"));
        QCOMPARE(QString::fromStdString(window->config->get("last_file_directory").get<std::string>()),
                 QFileInfo(games.path()).absoluteFilePath());

        // Add Folder walks sub-folders; rows start checked and Queued.
        m_dialogs->next_directory.enqueue(games.path());
        window->add_folder_btn->click();
        QVERIFY(wait_for_intake(*window));
        // The message counts both supported files found in the folder, although one of them was
        // already listed. The row count of 2 on the next line shows that it was not added twice.
        QCOMPARE(last_entry(*window).mid(11), QStringLiteral("ℹ️ Added 2 files from folder"));
        QCOMPARE(window->file_manager->row_count(), 2);
        // 1536 + 900 = 2436 bytes, which is 2.4 KB. Both figures agree because new rows start out
        // checked.
        QCOMPARE(window->file_count_label->text(), QStringLiteral("Selected: 2 / 2 files, 2.4 KB / 2.4 KB total"));
        QCOMPARE(window->header_checkbox->checkState(), Qt::Checked);
        QCOMPARE(window->file_tree->model()->index(0, 3).data().toString(), QStringLiteral("Queued"));

        // A cancelled dialog changes nothing.
        window->add_files_btn->click();
        // No answer was queued for this dialog, which the provider treats as cancelled. The list
        // has to stay as it was.
        QCOMPARE(window->file_manager->row_count(), 2);

        window->clear_list_btn->click();
        QCOMPARE(window->file_manager->row_count(), 0);
        // The visible rows and the list behind them are separate, so both have to be empty.
        QVERIFY(window->file_manager->file_list.isEmpty());
        QCOMPARE(window->file_count_label->text(), QStringLiteral("Selected: 0 / 0 files, 0.0 B / 0.0 B total"));
        QCOMPARE(last_entry(*window).mid(11), QStringLiteral("ℹ️ File list cleared"));

        // Handed-over paths: empty and missing lines are skipped.
        window->handle_external_files(games.filePath(QStringLiteral("sub/b.XCI"))
                                      + QStringLiteral("\n\n/missing.nsp\n"));
        QVERIFY(wait_for_intake(*window));
        // The one file that exists is added again, so clearing the list has also forgotten which
        // paths were known.
        QCOMPARE(window->file_manager->row_count(), 1);
        QCOMPARE(last_entry(*window).mid(11), QStringLiteral("ℹ️ External: Added 1 files"));
    }

    // Switches to HTTP and back, checking the caption, the status text and the spoken name at each
    // end.
    void modeChangeUpdatesLabels()
    {
        auto window = make_window();
        window->mode_combo->setCurrentIndex(1);
        QCOMPARE(window->server_label->text(), QStringLiteral("Start HTTP"));
        QCOMPARE(window->connection_status->text(), QStringLiteral("🌐 HTTP Mode"));
        // The glyph button says in words what its caption says.
        QCOMPARE(window->start_server_btn->accessibleName(), QStringLiteral("Start HTTP"));
        QCOMPARE(window->start_server_btn->toolTip(), QStringLiteral("Start HTTP"));
        window->mode_combo->setCurrentIndex(0);
        // Going back gives "Start USB" and not the "Start Server" of a new window: the neutral
        // caption lasts only until a mode is chosen.
        QCOMPARE(window->server_label->text(), QStringLiteral("Start USB"));
        QCOMPARE(window->connection_status->text(), QStringLiteral("🔴 Not connected"));
        QCOMPARE(window->start_server_btn->accessibleName(), QStringLiteral("Start USB"));
    }

    void toolbarSpeaksInWords()
    {
        auto window = make_window();
        QCOMPARE(window->start_server_btn->accessibleName(), QStringLiteral("Start Server"));
        // Tool tips show shortcuts in the platform's own notation, so the expected text is built
        // the same way instead of being written out.
        const QString ctrl_o = QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText);
        const QString ctrl_shift_o = QKeySequence(QStringLiteral("Ctrl+Shift+O")).toString(QKeySequence::NativeText);
        // The buttons show nothing but a glyph, so the name is what a screen reader says. The tip
        // adds the shortcut where there is one.
        const QList<std::tuple<QWidget*, QString, QString>> expected{
            {window->add_files_btn, "Add Files", QStringLiteral("Add Files (%1)").arg(ctrl_o)},
            {window->add_folder_btn, "Add Folder", QStringLiteral("Add Folder (%1)").arg(ctrl_shift_o)},
            {window->clear_list_btn, "Clear List", "Clear List"},
            {window->search_clear_btn, "Clear the search", "Clear the search"},
        };
        for (const auto& [widget, name, tip] : expected) {
            QCOMPARE(widget->accessibleName(), name);
            QCOMPARE(widget->toolTip(), tip);
        }
        QCOMPARE(window->search_box->accessibleName(), QStringLiteral("Search files"));
        QVERIFY(window->search_box->toolTip().contains(
            QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));

        // Ctrl+F takes the keyboard to the search box from the table.
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->file_tree->setFocus();
        QTest::keySequence(window.get(), QKeySequence::Find);
        // The focus may move a moment after the key press, so the check is repeated until it holds
        // or the time runs out.
        QTRY_VERIFY(window->search_box->hasFocus());
    }

    void stopQuestionIsAnsweredThroughTheSeam_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
    }

    void stopQuestionIsAnsweredThroughTheSeam()
    {
        QFETCH(int, answer);
        QFETCH(bool, stopped);
        auto window = make_window();
        auto usb = std::make_shared<FakeWorker>();
        // The server manager goes by this flag to see a running session. It has to be set before
        // the click, or the button would start a server instead of asking.
        usb->is_running = true;
        window->server_manager->usb_handler = usb;
        // The fake worker was not started through the manager, so the buttons have to be put into
        // their running state by hand.
        window->server_manager->_set_server_ui_state(true);
        m_dialogs->next_answer.enqueue(QMessageBox::StandardButton(answer));

        QTest::mouseClick(window->start_server_btn, Qt::LeftButton);
        QCOMPARE(m_dialogs->calls.size(), 1);
        QCOMPARE(m_dialogs->calls[0].title, QStringLiteral("Stop Server"));
        QCOMPARE(m_dialogs->calls[0].text, QStringLiteral("Stop the current server?"));
        QCOMPARE(usb->stops, stopped ? 1 : 0);
        // After Yes the button offers to start again. After No it still shows the stop sign, since
        // the session goes on.
        QCOMPARE(window->start_server_btn->text(), stopped ? QStringLiteral("▶") : QStringLiteral("⏹"));
        // Adding files is blocked while the server runs and allowed again once it has stopped.
        // Adding a folder stays possible in both cases, as the next line shows.
        QCOMPARE(window->add_files_btn->isEnabled(), stopped);
        QCOMPARE(window->add_folder_btn->isEnabled(), true);
        if (stopped) {
            QVERIFY(last_entry(*window).endsWith(QStringLiteral("USB Server stopped")));
            QCOMPARE(window->current_file_label->text(), QStringLiteral("Server stopped"));
        }
        // After No the worker still counts as running, so it is taken away before the window is
        // destroyed.
        window->server_manager->usb_handler.reset();
    }

    // Where the taskbar shows progress (Windows): the button is made at the
    // first show and kept, also when it could not be made; a window without
    // a native handle gets none and a warning. (A real window's button is
    // made in the Windows smoke test, which has a screen.)
    void taskbarButtonIsMadeOnceAtFirstShow()
    {
        if (!taskbar_progress_supported())
            QSKIP("this platform's taskbar shows no progress");
        // 0 is no window, so no button may come back; the caller has to cope with that.
        QVERIFY(!create_taskbar_button(0));
        {
            // Standard output is captured inside this block only, so the warning can be compared
            // without later output mixing in.
            StdoutCapture out;
            // The cast says which kind of null pointer is meant and so which constructor is
            // called.
            const TaskbarManager without_window(static_cast<QWindow*>(nullptr));
            QCOMPARE(out.text().trimmed(),
                     QStringLiteral("Warning: Failed to initialize Windows taskbar integration."));
        }
        auto window = make_window();
        // Before the first show the manager must not exist yet, because the native window it
        // belongs to is not ready.
        QVERIFY(!window->taskbar_manager);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const TaskbarManager* first = window->taskbar_manager.get();
        QVERIFY(first);
        window->hide();
        window->show();
        // Showing the window again keeps the same object. The pointers are compared, so a new
        // manager in the same state would not pass unnoticed.
        QCOMPARE(window->taskbar_manager.get(), first);
    }
};

// Widgets need a QApplication, which this main creates, unlike the guiless one of the other tests.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
