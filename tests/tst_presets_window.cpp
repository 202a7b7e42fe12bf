// SPDX-License-Identifier: GPL-3.0-or-later
// Presets and batch export from the window: the menus, the dialogs (answered
// through the dialog seam), the queue and the files they write.

#include "gui/file_operations.h"
#include "gui/widgets.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/config_manager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <optional>

// Drives a real main window through saving, loading, deleting and exporting, then checks the queue
// table, the log, the record of dialogs and the files on disk. Each test starts with a new
// fixture, file folder and window. A test that wants a dialog answered must put the answer in the
// queue before it calls the command that opens the dialog. After each preset load it calls
// wait_for_intake() before it looks at the outcome.
class TestPresetsWindow : public QObject
{
    Q_OBJECT

private:
    // The current folder for the whole run, so a relative path used during a test resolves inside
    // it.
    QTemporaryDir m_work;
    // Optional so that it can be built and dropped around each test. It holds the dialog provider
    // and the base folder with the presets and config.json.
    std::optional<WindowFixture> m_fixture;
    // Stands for the user's own files, kept apart from the fixture's base folder.
    std::optional<QTemporaryDir> m_files;
    // Declared last, so it is also destroyed first, before the fixture it was made from.
    std::unique_ptr<MainWindow> m_window;

    // Valid only between init() and cleanup(); a test that replaces the window must not keep an
    // earlier reference.
    MainWindow& window() { return *m_window; }
    QueuedDialogProvider& dialogs() { return *m_fixture->dialogs; }
    QString presets_dir() const { return m_fixture->base.filePath(QStringLiteral("presets")); }
    QString file(const QString& name) const { return m_files->filePath(name); }

    // The queue as "name|checked" from the top of the table.
    QStringList queue() const
    {
        QStringList rows;
        // Table order can differ from the order of adding: in batchFile() "a.nsp" is queued first,
        // yet "100% b.xci" stands above it.
        for (const auto& row : m_window->file_manager->rows_in_table_order())
            rows.append(row.name + (row.checked ? QStringLiteral("|1") : QStringLiteral("|0")));
        return rows;
    }

    // The texts come as the menu holds them, with "&" before a shortcut letter and "&&" for a
    // plain ampersand. The first is the fixed "&Manage Presets" entry.
    QStringList menu_labels() const
    {
        QStringList labels;
        for (const QAction* action : m_window->presets_menu->actions())
            labels.append(action->text());
        return labels;
    }

    // Creates the files before queueing them, all in one call. The final comparison catches a path
    // that was turned away.
    void queue_files(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            QVERIFY(write_file(file(name), name.toUtf8()));
            paths.append(file(name));
        }
        QCOMPARE(window().file_manager->take_in_paths(paths), int(names.size()));
    }

private slots:
    // Runs once, before the first test.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    // Runs before every test and every data row. The fixture has to come first because it makes
    // the window.
    void init()
    {
        m_fixture.emplace();
        m_files.emplace();
        m_window = m_fixture->make_window();
    }

    // Runs after failed tests as well. The window goes first, while the folders and the dialog
    // provider it was made with still exist.
    void cleanup()
    {
        m_window.reset();
        m_files.reset();
        m_fixture.reset();
    }

    // Saves a queue with one unchecked row, clears it, and loads the preset from the menu, so
    // names, order and marks must all survive the file.
    void roundTripKeepsRowsAndMarks()
    {
        queue_files({"a.nsp", "b.xci"});
        window().file_manager->set_checked(QStringLiteral("b.xci"), false);
        // The inner dot checks that only the last ending is cut off: the preset's name is
        // "my.list", not "my".
        const QString target = QDir(presets_dir()).filePath(QStringLiteral("my.list.dbi"));
        dialogs().next_file_name.enqueue(target);
        window().save_preset();

        QByteArray text = read_file(target);
#ifdef Q_OS_WIN
        // Written with Windows' line ends; compared here with one.
        QVERIFY(text.contains("\r\n"));
        text.replace("\r\n", "\n");
#endif
        // Stops just before the creation time, which differs from run to run; the text from
        // "files" onwards is compared separately.
        QVERIFY2(text.startsWith("{\n  \"name\": \"my.list\",\n  \"created_at\": \""), text.constData());
        QVERIFY(!text.endsWith('\n'));
        const QByteArray files = text.mid(text.indexOf("\"files\""));
        // The paths are put in without JSON escaping, which matches as long as the temporary
        // folder's path is plain ASCII with forward slashes.
        const QByteArray expected = "\"files\": [\n"
                                    "    {\n"
                                    "      \"name\": \"a.nsp\",\n"
                                    "      \"path\": \""
            + file("a.nsp").toUtf8()
            + "\",\n"
              "      \"checked\": true\n"
              "    },\n"
              "    {\n"
              "      \"name\": \"b.xci\",\n"
              "      \"path\": \""
            + file("b.xci").toUtf8()
            + "\",\n"
              "      \"checked\": false\n"
              "    }\n"
              "  ]\n"
              "}";
        QCOMPARE(files, expected);
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Saved preset: my.list.dbi")));
        // Saving refreshes the menu by itself; nothing has signalled that it is about to show.
        QCOMPARE(menu_labels(), (QStringList{"&Manage Presets", "my.list"}));
        QCOMPARE(QString::fromStdString(window().config->get("last_preset_directory").get<std::string>()),
                 presets_dir());

        window().clear_file_list();
        QVERIFY(queue().isEmpty());
        // Clearing the list also resets this flag, and the load below must set it again.
        QVERIFY(!window().file_manager->preset_loaded);
        // The menu entry loads it.
        window().presets_menu->actions().at(1)->trigger();
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(queue(), (QStringList{"a.nsp|1", "b.xci|0"}));
        QVERIFY(window().file_manager->preset_loaded);
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Loaded preset: my.list.dbi")));
    }

    // With no rows at all both commands return before they open a dialog. Rows that are merely
    // unchecked are treated differently, as batchWithNothingCheckedWarnsAfterTheDialog() shows.
    void emptyQueueSavesNothing()
    {
        window().save_preset();
        window().save_file_list_as_batch();
        QVERIFY(dialogs().calls.isEmpty());
    }

    void aBadPresetLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{\"files\": [") << "bad.dbi: not a preset file (not valid JSON";
        // The good entry comes first on purpose: a loader that queued entries as it read them
        // would leave other.nsp behind.
        QTest::newRow("malformed entry after a good one") << QByteArray("{\"files\": [{\"path\": \"@A@\"}, \"x\"]}")
                                                          << "bad.dbi: entry 2 of \"files\" is a text, not an object";
    }

    // Loads a broken preset over a queue that is already filled and compares the state before and
    // after.
    void aBadPresetLeavesEverythingAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Three rows, one of them unchecked, so that a change in order or marks would show as well
        // as a lost row.
        queue_files({"a.nsp", "b.xci", "c.nsz"});
        window().file_manager->set_checked(QStringLiteral("b.xci"), false);
        const QStringList before = queue();
        // Kept besides the row texts because those hold no paths.
        const FileList list_before = window().file_manager->file_list;

        // The file has to exist, otherwise its entry would be dropped anyway and prove nothing
        // about partial loads.
        QVERIFY(write_file(file("other.nsp")));
        content.replace("@A@", file("other.nsp").toUtf8());
        QVERIFY(write_file(file("bad.dbi"), content));
        window().file_manager->load_preset(file("bad.dbi"));
        QVERIFY(wait_for_intake(window()));

        QCOMPARE(queue(), before);
        QVERIFY(window().file_manager->file_list == list_before);
        const QString last = log_lines(window()).last();
        // Only the start of the message is compared, since the row for broken JSON gives it
        // without the position.
        QVERIFY2(last.contains(QStringLiteral("Error loading: ") + message), qPrintable(last));
        // The log is to carry the readable message, not the parser's internal name for the error.
        QVERIFY(!last.contains(QStringLiteral("parse_error")));
    }

    // Several presets are loaded into the same window one after another, and each load replaces
    // the queue left by the one before.
    void loadRulesForNamesAndMarks()
    {
        QVERIFY(write_file(file("x/game.nsp")));
        QVERIFY(write_file(file("y/game.nsp")));
        QVERIFY(write_file(file("real.xci")));
        // %1 and %3 are two files of the same base name in different folders; %4 is never created.
        // The arguments are given in one call, so a "%" sequence inside a path is not replaced in
        // turn.
        QVERIFY(write_file(file("p.dbi"),
                           QStringLiteral(R"({"files": [
            {"name": "ignored.nsp", "path": "%1", "checked": false},
            {"path": "%2"},
            {"path": "%3", "checked": 0},
            {"path": "%4"}]})")
                               .arg(file("x/game.nsp"), file("real.xci"), file("y/game.nsp"), file("gone.nsp"))
                               .toUtf8()));
        window().file_manager->load_preset(file("p.dbi"));
        QVERIFY(wait_for_intake(window()));
        // Keyed by the path's base name; the later game.nsp replaces the
        // earlier in its place; a vanished file is dropped.
        QCOMPARE(window().file_manager->file_list.keys(), (QStringList{"game.nsp", "real.xci"}));
        QCOMPARE(window().file_manager->file_list.value("game.nsp"), file("y/game.nsp"));
        // Unchecked because both of its entries are: one says false, the other 0. A single checked
        // one would have been enough to mark it.
        QVERIFY(!window().file_manager->is_checked(QStringLiteral("game.nsp")));
        QVERIFY(window().file_manager->is_checked(QStringLiteral("real.xci")));

        // The name-to-path form keys by the given name; a key that could not
        // be served under its name, or an entry that is no file, is left out
        // and named.
        QVERIFY(write_file(file("old.dbi"),
                           QStringLiteral(R"({"Alias.nsp": "%1", "a\nb.nsp": "%1", "": "%1",
            "dir/c.nsp": "%1", "folder.nsp": "%2"})")
                               .arg(file("real.xci"), file("x"))
                               .toUtf8()));
        window().file_manager->load_preset(file("old.dbi"));
        QVERIFY(wait_for_intake(window()));
        // Four of the five keys are left out, and the rows of the earlier preset are gone.
        QCOMPARE(queue(), QStringList{"Alias.nsp|1"});
        QStringList left_out;
        // Cuts off whatever the log puts in front of the message.
        for (const QString& line : log_lines(window()).filter(QStringLiteral("Left out of the queue")))
            left_out.append(line.mid(line.indexOf(QStringLiteral("Left out"))));
        // The line feed in the key shows as a back-slash and an "n", which keeps the message on
        // one log line. A bad name is reported by its key, the folder by its path.
        QCOMPARE(left_out,
                 (QStringList{"Left out of the queue (its name holds a line feed): a\\nb.nsp",
                              "Left out of the queue (its name is empty): ",
                              "Left out of the queue (its name holds a \"/\" or \"\\\"): dir/c.nsp",
                              "Left out of the queue (not a regular file): " + file("x")}));

        // A list at the top level empties the queue and still says it loaded.
        QVERIFY(write_file(file("list.dbi"), "[1, 2]"));
        window().file_manager->load_preset(file("list.dbi"));
        QVERIFY(wait_for_intake(window()));
        QVERIFY(queue().isEmpty());
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Loaded preset: list.dbi")));

        // Nothing at the path: nothing happens, no message.
        const int lines = int(log_lines(window()).size());
        window().file_manager->load_preset(file("missing.dbi"));
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(int(log_lines(window()).size()), lines);
    }

    void menuListsPresetsWithoutRegardToCase()
    {
        for (const char* name : {"b.dbi", "A.dbi", "c.DBI", "Tom & Jerry.dbi", "notes.txt"})
            QVERIFY(write_file(QDir(presets_dir()).filePath(QString::fromLatin1(name)), "{}"));
        // Rebuilt every time the menu is about to show.
        emit window().presets_menu->aboutToShow();
        // The ampersand is doubled so that the menu shows it instead of taking the next character
        // as a shortcut. "notes.txt" is not listed, and "c.DBI" is.
        QCOMPARE(menu_labels(), (QStringList{"&Manage Presets", "A", "b", "c", "Tom && Jerry"}));
        // The file is removed behind the window's back, so only the next rebuild can notice.
        QVERIFY(QFile::remove(QDir(presets_dir()).filePath("b.dbi")));
        emit window().presets_menu->aboutToShow();
        QCOMPARE(menu_labels(), (QStringList{"&Manage Presets", "A", "c", "Tom && Jerry"}));
    }

    // Once loaded, the queue no longer depends on the preset's file: the row is still there after
    // the file is gone.
    void deletingLeavesTheQueueAlone()
    {
        queue_files({"a.nsp"});
        const QString preset = QDir(presets_dir()).filePath(QStringLiteral("gone.dbi"));
        dialogs().next_file_name.enqueue(preset);
        window().save_preset();
        window().file_manager->load_preset(preset);
        QVERIFY(wait_for_intake(window()));
        // The delete dialog takes an answer of its own; the earlier one was used up by saving.
        dialogs().next_file_name.enqueue(preset);
        window().delete_preset();
        QVERIFY(!QFile::exists(preset));
        QCOMPARE(queue(), QStringList{"a.nsp|1"});
        // Deleting refreshes the menu too, without waiting for it to be shown.
        QCOMPARE(menu_labels(), QStringList{"&Manage Presets"});
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Deleted: gone.dbi")));
        QCOMPARE(dialogs().calls.last().title, QStringLiteral("Delete"));
    }

    // Where the three preset dialogs open.
    void startDirectory_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("expected"); // "@P@": the presets folder
        // With no config.json the built-in value applies, and that is an empty text.
        QTest::newRow("first start: the built-in empty text") << QByteArray() << "";
        QTest::newRow("stored empty text") << QByteArray(R"({"last_preset_directory": ""})") << "";
        QTest::newRow("stored folder") << QByteArray(R"({"last_preset_directory": "/some/where"})") << "/some/where";
        // The fallback to the presets folder applies only when the key is absent. An empty text is
        // a value and is handed to the dialog unchanged.
        QTest::newRow("no such key at all") << QByteArray(R"({"theme": "dark"})") << "@P@";
    }

    void startDirectory()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, expected);
        // The window made by init() started without this file, so it is dropped and a new one is
        // made once the config is in place.
        if (!config.isEmpty()) {
            m_window.reset();
            QVERIFY(write_file(m_fixture->base.filePath("config.json"), config));
            m_window = m_fixture->make_window();
        }
        // The real folder is known only now that the fixture exists, so the table holds a mark.
        if (expected == QLatin1String("@P@"))
            expected = presets_dir();
        // Saving needs at least one row, or it would return without opening its dialog and the
        // count below would be 2.
        queue_files({"a.nsp"});
        // No answer is queued for the three dialogs. What counts is the record each one leaves,
        // with its start folder as the text.
        window().save_preset();
        window().load_preset();
        QVERIFY(wait_for_intake(window()));
        window().delete_preset();
        // Checked before the entries are read by index.
        QCOMPARE(dialogs().calls.size(), 3);
        for (const auto& call : dialogs().calls)
            QCOMPARE(call.text, expected);
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Save Preset"));
        QCOMPARE(dialogs().calls[0].filter, QStringLiteral("DBI Presets (*.dbi)"));
        QCOMPARE(dialogs().calls[1].title, QStringLiteral("Load Preset"));
        QCOMPARE(dialogs().calls[1].filter, QStringLiteral("DBI Presets (*.dbi);;All Files (*)"));

        // A load through the dialog remembers the folder; a delete does not.
        QVERIFY(write_file(file("elsewhere/p.dbi"), "{}"));
        dialogs().next_file_name.enqueue(file("elsewhere/p.dbi"));
        window().load_preset();
        QVERIFY(wait_for_intake(window()));
        // The folder is stored without the file name.
        QCOMPARE(window().config->get_text("last_preset_directory"), file("elsewhere"));
        dialogs().next_file_name.enqueue(file("elsewhere/p.dbi"));
        window().delete_preset();
        QCOMPARE(window().config->get_text("last_preset_directory"), file("elsewhere"));
    }

    // A relative answer is resolved against the presets folder, so "../escape.dbi" would land
    // beside it. It must write nothing and say why in the log.
    void nameThatLeavesThePresetsFolderIsRefused()
    {
        queue_files({"a.nsp"});
        dialogs().next_file_name.enqueue(QStringLiteral("../escape.dbi"));
        window().save_preset();
        QVERIFY(!QFile::exists(QDir(presets_dir()).filePath("../escape.dbi")));
        QVERIFY(log_lines(window()).last().contains(QStringLiteral("cannot lead out of the presets folder")));
        // A bare name goes into the presets folder.
        dialogs().next_file_name.enqueue(QStringLiteral("plain.dbi"));
        window().save_preset();
        QVERIFY(QFile::exists(QDir(presets_dir()).filePath("plain.dbi")));
    }

    void batchFile()
    {
        // The percent sign is part of the real file name; only the batch text doubles it.
        queue_files({"a.nsp", "100% b.xci", "c.nsz"});
        window().file_manager->set_checked(QStringLiteral("c.nsz"), false);
        const QString target = file("out.bat");
        dialogs().next_file_name.enqueue(target);
        window().save_file_list_as_batch();
        QCOMPARE(dialogs().calls[0].title, QStringLiteral("Batch"));
        // Unlike the preset dialogs, this one is given no start folder here.
        QCOMPARE(dialogs().calls[0].text, QString());
        QCOMPARE(dialogs().calls[0].filter, QStringLiteral("Batch (*.bat)"));
        // In table order: queued rows come by name.
        QByteArray expected = "@echo off\ncorvane.exe -- files ^\n\"" + file("100%% b.xci").toUtf8() + "\" ^\n\""
            + file("a.nsp").toUtf8() + "\" ^\n";
#ifdef Q_OS_WIN
        expected.replace("\n", "\r\n");
#endif
        // The unchecked "c.nsz" is missing from the file. The expected "100%% b.xci" is only text,
        // as no file of that name exists.
        QCOMPARE(read_file(target), expected);
        // The log gives the full path here, where the preset messages give just the file name.
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Saved batch: ") + target));
    }

#ifndef Q_OS_WIN
    // (Not on Windows: no file there may have a double quote in its name.)
    void batchFileLeavesOutWhatItCannotCarry()
    {
        queue_files({"say \"hi\".nsp", "fine.nsp"});
        dialogs().next_file_name.enqueue(file("out.bat"));
        window().save_file_list_as_batch();
        // A path that cannot be carried does not stop the export: the other one is still written,
        // on a complete line.
        QVERIFY(read_file(file("out.bat")).endsWith("fine.nsp\" ^\n"));
        QVERIFY(!read_file(file("out.bat")).contains("hi"));
        // One log line for the one path left out, and it names the path.
        QCOMPARE(log_lines(window()).filter(QStringLiteral("Left out of the batch file")).size(), 1);
        QVERIFY(
            log_lines(window()).filter(QStringLiteral("Left out of the batch file")).first().contains("say \"hi\""));
    }
#endif

    // The queue has a row, so the save dialog opens; that none is checked is reported only
    // afterwards. The recorded calls show this order, and no file may be created although a target
    // was chosen.
    void batchWithNothingCheckedWarnsAfterTheDialog()
    {
        queue_files({"a.nsp"});
        window().file_manager->set_checked(QStringLiteral("a.nsp"), false);
        dialogs().next_file_name.enqueue(file("none.bat"));
        window().save_file_list_as_batch();
        QCOMPARE(dialogs().calls.size(), 2);
        QCOMPARE(dialogs().calls[0].kind, QStringLiteral("save_file"));
        QCOMPARE(dialogs().calls[1].kind, QStringLiteral("warning"));
        QCOMPARE(dialogs().calls[1].title, QStringLiteral("No Selection"));
        QCOMPARE(dialogs().calls[1].text, QStringLiteral("None checked."));
        QVERIFY(!QFile::exists(file("none.bat")));
    }

    // One ".dbi" given to the window, by the command line or a second launch
    // (both arrive as handed-over paths) or by a drop, loads it.
    void presetShortcuts()
    {
        QVERIFY(write_file(file("a.nsp")));
        QVERIFY(
            write_file(file("q.dbi"), QStringLiteral(R"({"files": [{"path": "%1"}]})").arg(file("a.nsp")).toUtf8()));

        // Handed-over paths arrive as one text separated by line feeds. Here one follows the last
        // path too, and must not count as a second, empty path.
        window().handle_external_files(file("q.dbi") + QLatin1Char('\n'));
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(queue(), QStringList{"a.nsp|1"});
        QVERIFY(log_lines(window()).last().endsWith(QStringLiteral("Loaded preset: q.dbi")));

        // Emptied first, so that the row found below can only have come from the drop.
        window().clear_file_list();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file("q.dbi"))});
        // The window has to accept the drag before a drop makes sense. Both events hold only a
        // pointer to the mime data, which therefore has to outlive them.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers the drop before it returns; the load it starts still has to be
        // waited for.
        QApplication::sendEvent(&window(), &drop);
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(queue(), QStringList{"a.nsp|1"});

        // Together with other paths a preset is not an install file: ignored.
        window().clear_file_list();
        QVERIFY(write_file(file("b.nsp")));
        window().handle_external_files(file("q.dbi") + QLatin1Char('\n') + file("b.nsp"));
        QVERIFY(wait_for_intake(window()));
        // Only "b.nsp" is queued. Had the preset been loaded as well, "a.nsp" would be here too.
        QCOMPARE(queue(), QStringList{"b.nsp|1"});
    }
};

// Creates a full QApplication, which the window's widgets need.
QTEST_MAIN(TestPresetsWindow)
#include "tst_presets_window.moc"
