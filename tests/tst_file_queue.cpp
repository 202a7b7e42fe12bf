// SPDX-License-Identifier: GPL-3.0-or-later
// The queue table as a user meets it: intake routes, marks, statuses, the
// filter, the header box, removal, ordering, zoom and the row bars, driven
// through the real widgets with mouse and key events.

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/queue_model.h"
#include "gui/widgets.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/config_manager.h"
#include "transfer/install_check.h"
#include "transfer/utility_functions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <optional>

// Feeds small files to a live MainWindow and checks what the queue table, the log, the counter and
// the stored file list hold afterwards. Qt Test calls init before and cleanup after each test
// function and data row, so a test starts with a fresh fixture, games folder and exposed window.
// Tests hand files over through queue_games or through a button whose dialog answer was queued
// beforehand, then wait for the intake before reading rows. Damage checks go on after the intake
// and are waited for separately, through checks_idle. The helpers find rows by file name, because
// sorting, removal and rebuilds move them.
class TestFileQueue : public QObject
{
    Q_OBJECT

private:
    // Becomes the current directory of the whole run, so a relative path opened during a test
    // resolves inside a temporary folder. It outlives the single tests, unlike m_games.
    QTemporaryDir m_work;
    // Optional, so that init can build a new one for each test and cleanup can destroy it at a
    // chosen moment.
    std::optional<WindowFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // The folder the test files are made in. It is new for each test, so names such as a.nsp can
    // be used again without meeting an earlier test's file.
    std::optional<QTemporaryDir> m_games;

    MainWindow& window() { return *m_window; }
    QueuedDialogProvider& dialogs() { return *m_fixture->dialogs; }
    ZoomableTreeWidget& tree() { return *m_window->file_tree; }
    QString game(const QString& name) const { return m_games->filePath(name); }
    // Creates missing parent folders too, so a name like "sub/b.xcz" works. A failing QVERIFY in
    // here records the failure but returns only from this helper; the calling test runs on.
    void make_game(const QString& name, qint64 size = 1)
    {
        QVERIFY(QDir().mkpath(QFileInfo(game(name)).absolutePath()));
        QVERIFY(make_file(game(name), size));
    }
    QString counter() const { return m_window->file_count_label->text(); }
    // The text of the newest log line without its 11-character prefix. On an empty log the index
    // is -1, for which value() gives an empty string, so the result is empty rather than an
    // out-of-range access.
    QString last_log() const { return log_lines(*m_window).value(log_lines(*m_window).size() - 1).mid(11); }

    // Gives the row's present position. Ask again after anything that sorts, removes or rebuilds,
    // since an earlier number may then belong to another file.
    int row_of(const QString& name) const { return row_cell(*m_window, name, 1).row(); }
    QStringList checked_names() const
    {
        QStringList names;
        for (const auto& row : m_window->file_manager->rows_in_table_order()) {
            if (row.checked)
                names.append(row.name);
        }
        return names;
    }
    // The filter hides rows in the view and leaves them in the model, so this asks the view about
    // each row. row_names and checked_names are not narrowed by a filter.
    QStringList visible_names() const
    {
        QStringList names;
        const QAbstractItemModel* model = m_window->file_tree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!m_window->file_tree->isRowHidden(row, QModelIndex()))
                names.append(model->index(row, 1).data().toString());
        }
        return names;
    }
    // A click on a cell of the row named `name`, through the viewport, as a mouse does.
    void click_cell(const QString& name, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the tree itself. The row has to be scrolled into view and not filtered out,
        // or its centre is no place to click.
        const QRect cell = tree().visualRect(row_cell(window(), name, column));
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    void click_check_box(const QString& name)
    {
        // The box is painted by the delegate and is no widget to click on, so the delegate is
        // asked where it draws the box. The option needs the tree's style and the rectangle of
        // column 0 for that answer to match the painted place.
        QStyleOptionViewItem option;
        option.initFrom(&tree());
        option.rect = tree().visualRect(row_cell(window(), name, 0));
        option.widget = &tree();
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, Qt::NoModifier,
                          window().progress_delegate->check_box_rect(option).center());
    }
    void click_header_section(int column)
    {
        QHeaderView* header = tree().header();
        // The middle of the section, well away from its edges, where a press would take hold of
        // the resize handle instead of sorting.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    }
    // Queues `names` (each file of one byte unless given) through a handed-over message.
    void queue_games(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            // A file that exists is left as it is. Tests that need a certain size or content write
            // the file first and then queue it by name.
            if (!QFile::exists(game(name)))
                make_game(name);
            paths.append(game(name));
        }
        // One path per line is the form of a handed-over message, so a path with a line feed in it
        // cannot be sent this way.
        window().handle_external_files(paths.join(QLatin1Char('\n')));
        // The rows arrive after the call above has returned. Without this wait the callers would
        // look at the old table.
        QVERIFY(wait_for_intake(window()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    // The fixture comes first because it makes the window. Simulated clicks need rows and header
    // sections that are laid out, so the test waits until the window is exposed; the width leaves
    // the table viewport the more than 800 pixels that rowBarsHaveTheirWidths asks for.
    void init()
    {
        m_fixture.emplace();
        m_games.emplace();
        m_window = m_fixture->make_window();
        m_window->resize(1100, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window goes first, while the folder it took files from and the fixture that made it
    // still exist.
    void cleanup()
    {
        m_window.reset();
        m_games.reset();
        m_fixture.reset();
    }

    // ---- intake ----------------------------------------------------------------

    void routesDiffer_data()
    {
        // An empty nothing_line means that the route logs no line at all when it finds no
        // supported file. Of the four routes only Add Folder reports that.
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("clears_preset_flag");
        QTest::addColumn<QString>("added_line");
        QTest::addColumn<QString>("nothing_line");
        QTest::newRow("Add Files") << "files" << true << "ℹ️ Added 2 files" << QString();
        QTest::newRow("Add Folder") << "folder" << true << "ℹ️ Added 2 files from folder"
                                    << "⚠ No supported files found";
        QTest::newRow("external paths") << "external" << false << "ℹ️ External: Added 2 files" << QString();
        QTest::newRow("drop") << "drop" << false << "ℹ️ Dropped 2 files" << QString();
    }

    // Runs one route twice, first with nothing usable and then with two supported files and a text
    // file, and compares the traces it leaves: log line, preset flag, rows, marks, stored paths
    // and remembered folders.
    void routesDiffer()
    {
        QFETCH(QString, route);
        QFETCH(bool, clears_preset_flag);
        QFETCH(QString, added_line);
        QFETCH(QString, nothing_line);
        make_game(QStringLiteral("a.nsp"));
        make_game(QStringLiteral("sub/b.xcz"));
        make_game(QStringLiteral("notes.txt"));
        QTemporaryDir empty;
        QVERIFY(write_file(empty.filePath(QStringLiteral("readme.txt"))));

        // Hands the same files to whichever route the data row names. The folder route gets a
        // folder instead: the games folder, whose sub folder is searched as well, or one that
        // holds just a readme.txt.
        const auto run = [&](bool with_files) {
            const QStringList files = with_files
                ? QStringList{game(QStringLiteral("a.nsp")), game(QStringLiteral("sub/b.xcz")), game("notes.txt")}
                : QStringList{game(QStringLiteral("notes.txt"))};
            if (route == QLatin1String("files")) {
                // The answer has to be waiting before the click, because the click is delivered
                // synchronously and the button's handler may ask for file names before mouseClick
                // returns.
                dialogs().next_file_names.enqueue(files);
                QTest::mouseClick(window().add_files_btn, Qt::LeftButton);
            } else if (route == QLatin1String("folder")) {
                dialogs().next_directory.enqueue(with_files ? m_games->path() : empty.path());
                QTest::mouseClick(window().add_folder_btn, Qt::LeftButton);
            } else if (route == QLatin1String("external")) {
                window().handle_external_files(files.join(QLatin1Char('\n')));
            } else {
                // The mime data lives only to the end of this branch, before the wait below. The
                // window therefore has to take the URLs out while it handles the drop event; a
                // pointer kept for the intake would dangle.
                QMimeData mime;
                QList<QUrl> urls;
                for (const QString& file : files)
                    urls.append(QUrl::fromLocalFile(file));
                mime.setUrls(urls);
                // A drag enters before it drops, so the enter event is sent first and the window
                // can accept the drag as it would a real one.
                QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&window(), &enter);
                QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&window(), &drop);
            }
            QVERIFY(wait_for_intake(window()));
        };

        // Set by hand, without loading a preset, so that the check after the second run can tell a
        // route that clears the flag from one that leaves it alone.
        window().file_manager->preset_loaded = true;
        const int lines_before = int(log_lines(window()).size());
        run(false);
        QCOMPARE(window().file_manager->row_count(), 0);
        // Compares the growth of the log and not its length, since the window may have logged
        // lines before this point.
        QCOMPARE(int(log_lines(window()).size()) - lines_before, nothing_line.isEmpty() ? 0 : 1);
        if (!nothing_line.isEmpty())
            QCOMPARE(last_log(), nothing_line);

        // The files and drop routes pass three files and the folder holds three, but notes.txt is
        // not supported. Each added_line therefore says 2 files, not 3.
        run(true);
        QCOMPARE(last_log(), added_line);
        QCOMPARE(window().file_manager->preset_loaded, !clears_preset_flag);
        // A row is named by the file name alone: sub/b.xcz becomes b.xcz, which is also its key in
        // file_list.
        QCOMPARE(row_names(window()), (QStringList{"a.nsp", "b.xcz"}));
        QCOMPARE(checked_names(), (QStringList{"a.nsp", "b.xcz"}));
        // Every route stores the canonical path.
        QCOMPARE(window().file_manager->file_list.value(QStringLiteral("b.xcz")),
                 QFileInfo(game(QStringLiteral("sub/b.xcz"))).canonicalFilePath());
        const bool files_route = route == QLatin1String("files");
        const bool folder_route = route == QLatin1String("folder");
        // Each button remembers its own folder. Handed-over and dropped files leave both settings
        // empty, and Add Files does not touch the folder setting, nor Add Folder the file setting.
        QCOMPARE(window().config->get_text("last_file_directory"),
                 files_route ? QFileInfo(game(QStringLiteral("a.nsp"))).absolutePath() : QString());
        QCOMPARE(window().config->get_text("last_folder_directory"), folder_route ? m_games->path() : QString());
    }

    // The supported-file test by name, through a dropped folder.
    void onlySupportedNamesAreTaken()
    {
        // (Windows drops a name's trailing dot, so "game.nsp." cannot be made there.)
        QStringList names_on_disk{"GAME.XCI", ".nsp", "game.nsp.part", "x.Nsz"};
#ifndef Q_OS_WIN
        names_on_disk.append(QStringLiteral("game.nsp."));
#endif
        for (const QString& name : names_on_disk)
            make_game(name);
        // A single folder path in the message is enough: the folder is searched for supported
        // files just as Add Folder does it.
        window().handle_external_files(m_games->path());
        QVERIFY(wait_for_intake(window()));
        QStringList names = row_names(window());
        names.sort();
        // The ending is compared without regard to case, so GAME.XCI and x.Nsz are taken. A bare
        // ".nsp" has no name before its ending, and in "game.nsp.part" the supported ending is not
        // the last one, so both stay out.
        QCOMPARE(names, (QStringList{"GAME.XCI", "x.Nsz"}));
    }

    // File names are the keys of the queue, so two files of the same name from different folders
    // cannot both be in it; the later one takes over the entry.
    void sameNameReplacesEntryInPlace()
    {
        // game.nsp is queued between two others on purpose. If replacing meant removing and
        // appending, the keys would afterwards read a, b, game instead of a, game, b.
        queue_games({"a.nsp", "c/game.nsp", "b.nsp"});
        window().file_manager->set_checked(QStringLiteral("game.nsp"), false);
        // This mark is cleared as a control: it must still be off after the intake, while that of
        // game.nsp comes back on.
        window().file_manager->set_checked(QStringLiteral("b.nsp"), false);
        make_game(QStringLiteral("d/game.nsp"));
        dialogs().next_file_names.enqueue({game(QStringLiteral("d/game.nsp"))});
        QTest::mouseClick(window().add_files_btn, Qt::LeftButton);
        QVERIFY(wait_for_intake(window()));

        QCOMPARE(window().file_manager->file_list.keys(), (QStringList{"a.nsp", "game.nsp", "b.nsp"}));
        QCOMPARE(window().file_manager->file_list.value(QStringLiteral("game.nsp")),
                 QFileInfo(game(QStringLiteral("d/game.nsp"))).canonicalFilePath());
        QCOMPARE(row_cell(window(), QStringLiteral("game.nsp"), 4).data().toString(),
                 QFileInfo(game(QStringLiteral("d/game.nsp"))).canonicalFilePath());
        // Taken in again means checked again; the other marks stay.
        QCOMPARE(checked_names(), (QStringList{"a.nsp", "game.nsp"}));
        // A replacement is counted as an added file, although the table has no more rows than
        // before.
        QCOMPARE(last_log(), QStringLiteral("ℹ️ Added 1 files"));
    }

    void fileDeletedFromDiskLosesItsRowAtNextRebuild()
    {
        queue_games({"a.nsp", "b.nsp"});
        // Deleting the file does not touch the table by itself. Both rows are still there on the
        // next line, and only the intake of c.nsp, which rebuilds the rows, drops a.nsp.
        QVERIFY(QFile::remove(game(QStringLiteral("a.nsp"))));
        QCOMPARE(row_names(window()).size(), 2);
        queue_games({"c.nsp"});
        QCOMPARE(row_names(window()), (QStringList{"b.nsp", "c.nsp"}));
        // The entry stays in file_list without a row. So file_list can be longer than the table,
        // and the counter goes by the rows: b and c make 2 files of 1 byte each.
        QVERIFY(window().file_manager->file_list.contains(QStringLiteral("a.nsp")));
        QCOMPARE(counter(), QStringLiteral("Selected: 2 / 2 files, 2.0 B / 2.0 B total"));
        // Back on disk, back in the table at the next rebuild.
        make_game(QStringLiteral("a.nsp"));
        // The intake brings in just d.nsp, but the rebuild goes through the stored entries and
        // finds a.nsp on disk again, which makes a, b, c and d.
        queue_games({"d.nsp"});
        QCOMPARE(row_names(window()).size(), 4);
    }

    // The folder is read on a thread of its own; marks and removals made in
    // the meantime are not lost when its files arrive.
    void changesDuringAnIntakeAreKept()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp"});
        make_game(QStringLiteral("lib/d.nsp"));
        dialogs().next_directory.enqueue(game(QStringLiteral("lib")));
        QTest::mouseClick(window().add_folder_btn, Qt::LeftButton);
        // Proves that the folder is still being read. Had the intake ended already, the changes
        // below would come after it and the test would show nothing.
        QVERIFY(window().file_manager->intake_pending());
        click_check_box(QStringLiteral("a.nsp"));
        // The click on the name selects the row for the removal below; it does not change the
        // mark.
        click_cell(QStringLiteral("b.nsp"), 1);
        window().remove_selected_files();
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(row_names(window()), (QStringList{"a.nsp", "c.nsp", "d.nsp"}));
        // The intake merges into the queue as it is on arrival and not as it was at the start. A
        // copy taken at the start would bring b.nsp back and check a.nsp again.
        QCOMPARE(checked_names(), (QStringList{"c.nsp", "d.nsp"}));
        QCOMPARE(window().file_manager->file_list.keys(), (QStringList{"a.nsp", "c.nsp", "d.nsp"}));
        QCOMPARE(last_log(), QStringLiteral("ℹ️ Added 1 files from folder"));
    }

#ifdef Q_OS_UNIX
    // Names the console could not list stay out, with a warning naming them.
    // (Unix only: Windows names are UTF-16, never invalid, and hold no line
    // feed.)
    void unlistableNamesAreLeftOutWithAWarning()
    {
        make_game(QStringLiteral("good.nsp"));
        make_game(QStringLiteral("two\nlines.nsp"));
        // The name goes in as raw bytes, because a lone 0xff is not valid UTF-8 and a QString
        // could not carry it to the disk unchanged.
        QVERIFY(make_raw_named_file(QFile::encodeName(m_games->path()) + "/bad\xff.xci"));
        dialogs().next_directory.enqueue(m_games->path());
        QTest::mouseClick(window().add_folder_btn, Qt::LeftButton);
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(row_names(window()), QStringList{"good.nsp"});
        const QStringList lines = log_lines(window());
        // The two files left out are not counted, and their warnings are logged before this
        // closing line.
        QCOMPARE(lines.last().mid(11), QStringLiteral("ℹ️ Added 1 files from folder"));
        // The first line lends its 11-character prefix, so that whole lines can be compared. The
        // line feed in the name is shown as a backslash and an n, which keeps the warning on a
        // single log line.
        QVERIFY(lines.contains(lines.first().left(11) + "⚠ Left out of the queue (its name holds a line feed): "
                               + m_games->path() + "/two\\nlines.nsp"));
        // The byte that cannot be decoded appears as the replacement character U+FFFD.
        QVERIFY(lines.contains(lines.first().left(11) + "⚠ Left out of the queue (its name is not valid UTF-8): "
                               + m_games->path() + "/bad" + QChar(0xFFFD) + ".xci"));
    }
#endif

    // ---- marks, the counter and the header box ----------------------------------

    void checkBoxClickTogglesOneRowAndLeavesTheSelection()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp"});
        // Selects b.nsp, so that the click on the box of a.nsp has a selection it could disturb.
        // Clicking a name selects, clicking a box marks, and neither does the other's work.
        click_cell(QStringLiteral("b.nsp"), 1);
        click_check_box(QStringLiteral("a.nsp"));
        QCOMPARE(checked_names(), (QStringList{"b.nsp", "c.nsp"}));
        // The header box sums up the marks: all on is checked, all off is unchecked and a mixture
        // is partial. Putting the mark of a.nsp back makes it fully checked again.
        QCOMPARE(window().header_checkbox->checkState(), Qt::PartiallyChecked);
        QCOMPARE(counter(), QStringLiteral("Selected: 2 / 3 files, 2.0 B / 3.0 B total"));
        QCOMPARE(tree().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(tree().selectionModel()->selectedRows().first().row(), row_of(QStringLiteral("b.nsp")));
        click_check_box(QStringLiteral("a.nsp"));
        QCOMPARE(window().header_checkbox->checkState(), Qt::Checked);
        // Marks are drawn, not widgets: the table is a single tab stop.
        QVERIFY(tree().findChildren<QCheckBox*>().isEmpty());
    }

    // The header box has three states, and clicks go round from unchecked to partial to checked
    // and back to unchecked.
    void headerBoxClicksFromAllUnchecked()
    {
        queue_games({"a.nsp", "b.nsp"});
        window().file_manager->set_checked(QStringLiteral("a.nsp"), false);
        window().file_manager->set_checked(QStringLiteral("b.nsp"), false);
        QCOMPARE(window().header_checkbox->checkState(), Qt::Unchecked);

        // From unchecked the first click reaches only the partial state, which stands for no
        // change, so the marks stay off. It takes a second click to check all rows.
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QCOMPARE(window().header_checkbox->checkState(), Qt::PartiallyChecked);
        QVERIFY(checked_names().isEmpty());
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QCOMPARE(window().header_checkbox->checkState(), Qt::Checked);
        QCOMPARE(checked_names(), (QStringList{"a.nsp", "b.nsp"}));
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QCOMPARE(window().header_checkbox->checkState(), Qt::Unchecked);
        QVERIFY(checked_names().isEmpty());
        // The first size adds up the checked rows and the second all rows, so clearing the marks
        // brings only the first to zero.
        QCOMPARE(counter(), QStringLiteral("Selected: 0 / 2 files, 0.0 B / 2.0 B total"));
    }

    // Space flips the marks of the selected rows and then selects the row after the current one,
    // so pressing it repeatedly works down the list.
    void spaceWalksDownAndWraps()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp"});
        tree().setFocus();
        click_cell(QStringLiteral("b.nsp"), 1);
        // With b.nsp current, its mark goes off and c.nsp becomes current. The next press clears
        // c.nsp, the last row, and goes on to row 0.
        QTest::keyClick(&tree(), Qt::Key_Space);
        QCOMPARE(checked_names(), (QStringList{"a.nsp", "c.nsp"}));
        QCOMPARE(tree().currentIndex().row(), row_of(QStringLiteral("c.nsp")));
        QTest::keyClick(&tree(), Qt::Key_Space);
        // From the last row the walk wraps to the first.
        QCOMPARE(checked_names(), QStringList{"a.nsp"});
        QCOMPARE(tree().currentIndex().row(), 0);
        QCOMPARE(tree().selectionModel()->selectedRows().size(), 1);

        // Several selected rows each flip; then only the row after the current one is selected.
        click_cell(QStringLiteral("a.nsp"), 1);
        // Ctrl adds b.nsp to the selection and makes it the current row. At this point a.nsp is
        // checked and b.nsp is not, so one press swaps the two marks, and c.nsp, the row after the
        // current one, is then selected alone.
        click_cell(QStringLiteral("b.nsp"), 1, Qt::ControlModifier);
        QTest::keyClick(&tree(), Qt::Key_Space);
        QCOMPARE(checked_names(), QStringList{"b.nsp"});
        QCOMPARE(tree().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(tree().currentIndex().row(), row_of(QStringLiteral("c.nsp")));
        // Space with a modifier is the table's own: no mark changes.
        QTest::keyClick(&tree(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(checked_names(), QStringList{"b.nsp"});
    }

    // With one row the next row is the same row. The second press can only restore the mark if the
    // first one left the row selected.
    void spaceOnASingleRowKeepsItSelected()
    {
        queue_games({"only.nsp"});
        click_cell(QStringLiteral("only.nsp"), 1);
        QTest::keyClick(&tree(), Qt::Key_Space);
        QTest::keyClick(&tree(), Qt::Key_Space);
        QCOMPARE(checked_names(), QStringList{"only.nsp"});
        QCOMPARE(tree().selectionModel()->selectedRows().size(), 1);
    }

    void filterHidesRowsButCountsThem()
    {
        queue_games({"Alpha.NSP", "beta.xci", "gamma.nsp", "delta.nsz"});
        // Typed in capitals, the text finds Alpha.NSP and gamma.nsp alike, so case does not
        // matter. delta.nsz has the letters NS but not NSP and is hidden.
        QTest::keyClicks(window().search_box, QStringLiteral("NSP"));
        QCOMPARE(visible_names().size(), 2);
        QVERIFY(visible_names().contains(QStringLiteral("Alpha.NSP")));
        QVERIFY(visible_names().contains(QStringLiteral("gamma.nsp")));
        QVERIFY(window().search_clear_btn->isVisible());
        // Hidden rows still count, both as files and in the sizes: four files although two are
        // visible.
        QCOMPARE(counter(), QStringLiteral("Selected: 4 / 4 files, 4.0 B / 4.0 B total"));
        // The header box reaches hidden rows too.
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QVERIFY(checked_names().isEmpty());
        // A rebuild keeps the filter.
        queue_games({"epsilon.nsp"});
        // Alpha, gamma and the new epsilon match out of five rows. Were the filter lost in the
        // rebuild, all five would show.
        QCOMPARE(visible_names().size(), 3);
        QTest::mouseClick(window().search_clear_btn, Qt::LeftButton);
        QCOMPARE(visible_names().size(), 5);
        QVERIFY(!window().search_clear_btn->isVisible());
    }

    // Removes a selection that mixes a checked and an unchecked row, then removes the last row
    // that is left, and follows the header box and the counter through both.
    void removalThroughTheMenuAction()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp"});
        window().file_manager->set_checked(QStringLiteral("c.nsp"), false);
        click_cell(QStringLiteral("a.nsp"), 1);
        click_cell(QStringLiteral("c.nsp"), 1, Qt::ControlModifier);
        window().remove_selected_files();
        QCOMPARE(row_names(window()), QStringList{"b.nsp"});
        QCOMPARE(window().file_manager->file_list.keys(), QStringList{"b.nsp"});
        // The unchecked c.nsp made the header box partial. With it gone the one row left is
        // checked, so the box has to be worked out again after a removal and not only after a
        // change of marks.
        QCOMPARE(window().header_checkbox->checkState(), Qt::Checked);
        QCOMPARE(counter(), QStringLiteral("Selected: 1 / 1 files, 1.0 B / 1.0 B total"));

        click_cell(QStringLiteral("b.nsp"), 1);
        window().remove_selected_files();
        QCOMPARE(window().file_manager->row_count(), 0);
        QVERIFY(window().file_manager->file_list.isEmpty());
        // An empty table counts as unchecked, although with no rows it would also be true that no
        // row lacks its mark.
        QCOMPARE(window().header_checkbox->checkState(), Qt::Unchecked);
        QCOMPARE(counter(), QStringLiteral("Selected: 0 / 0 files, 0.0 B / 0.0 B total"));
        // Nothing selected: nothing happens.
        window().remove_selected_files();
    }

    // ---- statuses and order -------------------------------------------------------

    void statusWordsAndColours_data()
    {
        // The word is what callers pass in, the text and colour are what the row shows, and the
        // code is the number kept under Qt::UserRole. An empty colour stands for the ordinary text
        // colour of the palette.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("code");
        QTest::newRow("process") << "process"
                                 << "🔄 Process"
                                 << "#2196f3" << 1;
        QTest::newRow("done") << "done"
                              << "✅ Done"
                              << "#4caf50" << 2;
        QTest::newRow("failed") << "failed"
                                << "❌ Failed"
                                << "#f44336" << 3;
        // The words are compared with their case. "DONE" is not "done" and falls back to Queued,
        // as does an empty word.
        QTest::newRow("other case") << "DONE"
                                    << "Queued"
                                    << "" << 0;
        QTest::newRow("empty") << ""
                               << "Queued"
                               << "" << 0;
    }

    void statusWordsAndColours()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(int, code);
        queue_games({"a.nsp", "b.nsp"});
        // The row is set to failed first, so that the cases ending in Queued have something to
        // undo. On a fresh row they would pass even if an unknown word were ignored and the red
        // colour left behind.
        window().file_manager->update_file_status(QStringLiteral("a.nsp"), QStringLiteral("failed"));
        window().file_manager->update_file_status(QStringLiteral("a.nsp"), word);
        const QModelIndex status = row_cell(window(), QStringLiteral("a.nsp"), 3);
        QCOMPARE(status.data().toString(), text);
        QCOMPARE(status.data(Qt::UserRole).toInt(), code);
        const QString expected = colour.isEmpty() ? window().palette().color(QPalette::Text).name() : colour;
        QCOMPARE(status.data(Qt::ForegroundRole).value<QBrush>().color().name(), expected);
        // A name without a row changes nothing.
        const QStringList before = row_names(window());
        // A status may come for a file that has no row, for one that was removed, say. It must not
        // create a row or change the order.
        window().file_manager->update_file_status(QStringLiteral("missing.nsp"), QStringLiteral("process"));
        QCOMPARE(row_names(window()), before);
    }

    // A status change makes Status the sorted column, whatever column the user had chosen, but
    // keeps the direction in use.
    void statusChangeResortsAndMovesTheIndicator()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp"});
        // Two clicks on the name header end in descending order, which the next lines confirm.
        // Starting from descending shows that the status change keeps the direction and does not
        // reset it.
        click_header_section(1);
        click_header_section(1);
        QCOMPARE(tree().header()->sortIndicatorSection(), 1);
        QCOMPARE(tree().header()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(row_names(window()), (QStringList{"c.nsp", "b.nsp", "a.nsp"}));

        // Ascending puts a file in transfer first, so descending puts c.nsp last. The two queued
        // rows keep b before a.
        window().file_manager->update_file_status(QStringLiteral("c.nsp"), QStringLiteral("process"));
        QCOMPARE(tree().header()->sortIndicatorSection(), 3);
        QCOMPARE(tree().header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Descending by Status: the file in transfer comes last.
        QCOMPARE(row_names(window()), (QStringList{"b.nsp", "a.nsp", "c.nsp"}));
        // Sorted by Status already, one change moves one row.
        window().file_manager->update_file_status(QStringLiteral("a.nsp"), QStringLiteral("done"));
        QCOMPARE(row_names(window()), (QStringList{"b.nsp", "a.nsp", "c.nsp"}));
        // b.nsp joins c.nsp in transfer and goes behind it at the end, which leaves a.nsp, already
        // done, at the top.
        window().file_manager->update_file_status(QStringLiteral("b.nsp"), QStringLiteral("process"));
        QCOMPARE(row_names(window()), (QStringList{"a.nsp", "c.nsp", "b.nsp"}));
    }

    void statusOrderWithAndWithoutPreset_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QStringList>("ascending");
        // In both orders d in transfer comes first, then c and a, which are done, then b, which is
        // queued and checked. They differ in the tail: after a preset load the unchecked e.nsp
        // goes behind the failed f.nsp, otherwise it stands before it.
        QTest::newRow("after a preset load")
            << true << QStringList{"d.nsp", "c.nsp", "a.nsp", "b.nsp", "f.nsp", "e.nsp"};
        QTest::newRow("without") << false << QStringList{"d.nsp", "c.nsp", "a.nsp", "b.nsp", "e.nsp", "f.nsp"};
    }

    // Brings the same six files to the same marks and statuses by two ways, once through a preset
    // and once through an intake, so that only the preset flag can account for a different order.
    void statusOrderWithAndWithoutPreset()
    {
        QFETCH(bool, preset);
        QFETCH(QStringList, ascending);
        // a.nsp and c.nsp are given sizes of their own, 2000 and 5000 bytes. Both end up done, and
        // the larger c.nsp is expected first in ascending order; the other files have one byte
        // each.
        make_game(QStringLiteral("a.nsp"), 2000);
        make_game(QStringLiteral("c.nsp"), 5000);
        for (const char* name : {"b.nsp", "d.nsp", "e.nsp", "f.nsp"})
            make_game(QString::fromLatin1(name));
        if (preset) {
            QString entries;
            for (const char* name : {"a.nsp", "b.nsp", "c.nsp", "d.nsp", "e.nsp", "f.nsp"}) {
                // One call to arg fills all three places in a single pass, so a percent sign
                // followed by a digit in the path is not taken for another place to fill. The path
                // goes into the JSON text unescaped, since Qt writes paths with forward slashes.
                entries += QStringLiteral(R"({"name": "%1", "path": "%2", "checked": %3},)")
                               .arg(QString::fromLatin1(name), game(QString::fromLatin1(name)),
                                    QLatin1String(qstrcmp(name, "e.nsp") == 0 ? "false" : "true"));
            }
            // The loop leaves a comma after each entry. The last one has to go, because JSON
            // allows no comma before the closing bracket.
            entries.chop(1);
            const QString file = m_games->filePath(QStringLiteral("q.dbi"));
            QVERIFY(write_file(file, QStringLiteral(R"({"files": [%1]})").arg(entries).toUtf8()));
            window().file_manager->load_preset(file);
            QVERIFY(wait_for_intake(window()));
            QVERIFY(window().file_manager->preset_loaded);
        } else {
            queue_games({"a.nsp", "b.nsp", "c.nsp", "d.nsp", "e.nsp", "f.nsp"});
            // Gives e.nsp the same cleared mark that the preset stores for it as false.
            window().file_manager->set_checked(QStringLiteral("e.nsp"), false);
        }
        FileManager& files = *window().file_manager;
        files.update_file_status(QStringLiteral("d.nsp"), QStringLiteral("process"));
        files.update_file_status(QStringLiteral("c.nsp"), QStringLiteral("done"));
        files.update_file_status(QStringLiteral("a.nsp"), QStringLiteral("done"));
        files.update_file_status(QStringLiteral("f.nsp"), QStringLiteral("failed"));
        QCOMPARE(row_names(window()), ascending);
        // The updates have already moved the sorting to Status, ascending, so a single click turns
        // it to descending.
        click_header_section(3);
        QStringList descending = ascending;
        // Descending is expected as the exact mirror image, rows of equal status included: c
        // before a becomes a before c. Sorting by the status code alone and leaving equal rows in
        // place would not do that.
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(row_names(window()), descending);
    }

    void sortBySizeIsNumeric()
    {
        // 1536 bytes are shown as 1.5 KB and 900 bytes as 900.0 B. Compared as text, "1.5 KB"
        // comes before "900.0 B", which would make the bigger file the smaller one.
        make_game(QStringLiteral("big.nsp"), 1536);
        make_game(QStringLiteral("small.nsp"), 900);
        queue_games({"big.nsp", "small.nsp"});
        click_header_section(2);
        QCOMPARE(tree().header()->sortIndicatorSection(), 2);
        const QStringList order = row_names(window());
        // The direction that the first click gives is left open. The test reads it from the header
        // and expects the order that goes with it.
        QCOMPARE(order,
                 (tree().header()->sortIndicatorOrder() == Qt::AscendingOrder ? QStringList{"small.nsp", "big.nsp"}
                                                                              : QStringList{"big.nsp", "small.nsp"}));
        // The texts alone would sort the other way.
        QVERIFY(QStringLiteral("900.0 B") > QStringLiteral("1.5 KB"));
    }

    // ---- zoom and painting ----------------------------------------------------------

    void zoomStopsAtItsLimits()
    {
        // Builds a wheel event with an angle delta and no pixel delta, as a notched mouse wheel
        // sends it; 120 is one notch. It goes to the viewport, where a scroll area receives its
        // wheel events.
        const auto wheel = [this](int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at(10, 10);
            QWheelEvent event(at, tree().viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tree().viewport(), &event);
        };
        // One notch more than the limit allows. The level stops at 10 and the font at 19 points,
        // so level 0 is 9 points.
        for (int i = 0; i < 11; ++i)
            wheel(120, Qt::ControlModifier);
        QCOMPARE(tree().zoom_level, 10);
        QCOMPARE(tree().font().pointSize(), 19);
        QCOMPARE(tree().styleSheet(), QStringLiteral("QTreeView { font-size: 19pt; }"));
        // Sixteen notches down from 10 would reach -6, but the level stops at -5, which gives 9 -
        // 5 = 4 points.
        for (int i = 0; i < 16; ++i)
            wheel(-120, Qt::ControlModifier);
        QCOMPARE(tree().zoom_level, -5);
        QCOMPARE(tree().font().pointSize(), 4);
        // Zooming wants Ctrl alone. With Shift held as well the level stays at -5, although there
        // is room to go up.
        wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tree().zoom_level, -5);
        wheel(120, Qt::ControlModifier);
        // The notch before this one raised the level to -4. A delta of zero with Ctrl counts as a
        // step down, so the level is back at -5.
        wheel(0, Qt::ControlModifier);
        QCOMPARE(tree().zoom_level, -5);
    }

    // Paints rows at known progress values, takes a picture of the table and measures the coloured
    // bars in it pixel by pixel.
    void rowBarsHaveTheirWidths()
    {
        queue_games({"a.nsp", "b.nsp", "c.nsp", "d.nsp"});
        // Stretching the last column would override the widths set below, and with them the total
        // that the bars are measured against. Both ways of stretching are therefore turned off.
        tree().header()->setStretchLastSection(false);
        tree().header()->setSectionResizeMode(4, QHeaderView::Interactive);
        // Together 780 pixels. A bar runs across the whole row and not within one column, so its
        // length is a share of this sum.
        const int widths[] = {50, 250, 100, 80, 300};
        for (int column = 0; column < 5; ++column)
            tree().setColumnWidth(column, widths[column]);
        // The 780 pixels of a row have to fit into the picture with room to spare, or a bar that
        // is too long would be cut at the edge and look right.
        QVERIFY(tree().viewport()->width() > 800);
        ProgressDelegate& bars = *window().progress_delegate;
        // Pure red and blue, so that pixels can be compared exactly and are unlikely to be
        // mistaken for anything else in the row.
        bars.progress_color = QColor(255, 0, 0);
        bars.skipped_color = QColor(0, 0, 255);
        bars.set_progress(QStringLiteral("a.nsp"), 50);
        bars.set_progress(QStringLiteral("b.nsp"), 33);
        bars.set_progress(QStringLiteral("c.nsp"), 1);
        bars.set_progress(QStringLiteral("d.nsp"), 20);
        bars.mark_skipped(QStringLiteral("d.nsp"));
        // The highlight of a selected row would be painted in the place where the bars are
        // measured.
        tree().clearSelection();

        const QImage shot = tree().viewport()->grab().toImage();
        const auto bar = [&](const QString& name, const QColor& colour) {
            // The row's top line, above its text; the check box may still
            // cover part of it, so the bar's end is its last pixel.
            const int y = tree().visualRect(row_cell(window(), name, 1)).top();
            // A bar begins at the left edge. Another colour there means no bar of this kind, and
            // the measured width is 0.
            if (shot.pixelColor(0, y) != colour)
                return 0;
            int end = 0;
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == colour)
                    end = x + 1;
            }
            return end;
        };
        // Half of 780 is 390. 33 percent is 257.4 and 1 percent is 7.8, so the expected 257 and 7
        // show that the width is cut down to whole pixels and not rounded.
        QCOMPARE(bar(QStringLiteral("a.nsp"), Qt::red), 390);
        QCOMPARE(bar(QStringLiteral("b.nsp"), Qt::red), 257);
        QCOMPARE(bar(QStringLiteral("c.nsp"), Qt::red), 7);
        // Skipped wins over progress: the full width in its own colour.
        QCOMPARE(bar(QStringLiteral("d.nsp"), Qt::blue), 780);
    }

    // ---- the header check ---------------------------------------------------------------

    // A damaged file keeps its row, status and mark; it gets a warning sign
    // with what is wrong as the tool tip, and one log line naming it. A sound
    // file gets neither; a row that goes away learns nothing.
    void damagedFilesAreMarked()
    {
        window().file_manager->set_install_checker(check_install_file);
        // The explicit lengths matter, because the data holds zero bytes and would otherwise end
        // at the first of them. The pieces add up to 16 + 24 + 16 + 100 = 156 bytes, and cut.nsp
        // lacks the last 10, which gives the 146 in its tool tip.
        QByteArray sound("PFS0\x01\0\0\0\x10\0\0\0\0\0\0\0", 16);
        QByteArray entry(24, '\0');
        entry[8] = char(100);
        sound += entry + QByteArray("a.nca\0\0\0\0\0\0\0\0\0\0\0", 16) + QByteArray(100, 'x');
        QVERIFY(write_file(game("good.nsp"), sound));
        QVERIFY(write_file(game("cut.nsp"), sound.chopped(10)));
        QVERIFY(write_file(game("page.xci"), "<!DOCTYPE html><html></html>"));
        queue_games({"good.nsp", "cut.nsp", "page.xci"});
        // queue_games waits for the rows but not for the checks, whose results arrive later
        // through the event loop. QTRY_VERIFY keeps that loop running while it waits.
        QTRY_VERIFY(window().file_manager->checks_idle());

        const auto tip
            = [&](const QString& name) { return row_cell(window(), name, 1).data(Qt::ToolTipRole).toString(); };
        // The trailing underscore is needed because signed is a keyword of the language.
        const auto signed_ = [&](const QString& name) {
            return !row_cell(window(), name, 1).data(Qt::DecorationRole).value<QIcon>().isNull();
        };
        QCOMPARE(tip("cut.nsp"), QStringLiteral("Cut short: 146.0 B of 156.0 B"));
        QCOMPARE(tip("page.xci"), QStringLiteral("Not an install file: an HTML page"));
        QCOMPARE(tip("good.nsp"), QString());
        QVERIFY(signed_("cut.nsp") && signed_("page.xci") && !signed_("good.nsp"));
        QCOMPARE(log_lines(window()).filter("Looks damaged").size(), 2);
        QCOMPARE(log_lines(window()).filter("Looks damaged: cut.nsp: Cut short: 146.0 B of 156.0 B").size(), 1);
        // Being damaged is kept apart from status and mark: the row is still queued and checked,
        // and so stays in the queue's work.
        QCOMPARE(row_status(window(), "cut.nsp"), QStringLiteral("Queued"));
        QVERIFY(window().file_manager->is_checked("cut.nsp"));
        // The sign survives a rebuild of the rows.
        make_game("other.nsp");
        // From here on the checker does not read files at all. The tool tip with 146.0 B that is
        // found after the rebuild can only come from the first check.
        window().file_manager->set_install_checker([](const QString&) { return InstallCheck{}; });
        queue_games({"other.nsp"});
        QVERIFY(signed_("cut.nsp"));
        QCOMPARE(tip("cut.nsp"), QStringLiteral("Cut short: 146.0 B of 156.0 B"));

        // A check under way for a row that goes away is not reported.
        std::atomic_bool release{false};
        // Holds the check until the test lets it go, so it has to run on another thread than this
        // one, which sets the flag. That is also why the flag is atomic. It is captured by
        // reference, so the check must be over before this function returns; the wait for
        // checks_idle sees to that.
        window().file_manager->set_install_checker([&release](const QString& path) {
            while (!release)
                QThread::msleep(1);
            return check_install_file(path);
        });
        // Contents that the real check would object to. With a sound file the missing log line
        // would prove nothing.
        QVERIFY(write_file(game("late.nsp"), "junk"));
        queue_games({"late.nsp"});
        // Takes the row away while its check is still held, so the result comes back for a file
        // that is no longer in the queue.
        window().clear_file_list();
        release = true;
        QTRY_VERIFY(window().file_manager->checks_idle());
        // Something that must not happen cannot be waited for. The pause gives a result still on
        // its way through the event loop time to arrive and be logged by mistake.
        QTest::qWait(50);
        QCOMPARE(log_lines(window()).filter("Looks damaged: late.nsp").size(), 0);
    }

    // Many damaged files at once are named a few at a time, then counted, so
    // the log never holds up the window; every row still has its sign.
    void manyDamagedFilesAreCountedInTheLog()
    {
        // Finds every file damaged without reading it, so results come in as fast as possible and
        // the log has to start counting.
        window().file_manager->set_install_checker([](const QString&) {
            InstallCheck check;
            check.verdict = InstallCheck::Verdict::not_install_file;
            check.found = QStringLiteral("zeros");
            return check;
        });
        QStringList names;
        for (int i = 0; i < 50; ++i)
            names.append(QStringLiteral("g%1.nsp").arg(i, 2, 10, QLatin1Char('0')));
        queue_games(names);
        QTRY_VERIFY(window().file_manager->checks_idle());
        const QStringList lines = log_lines(window());
        const int named = int(lines.filter("Looks damaged: ").size());
        // How many are named depends on how the results fall together in time, so only bounds are
        // fixed: at least 20 by name, and at most all 50.
        QVERIFY2(named >= 20 && named <= 50, qPrintable(QString::number(named)));
        int counted = 0;
        for (const QString& line : lines.filter("more files look damaged")) {
            // The search starts at 12 to get past the 11-character prefix and the sign behind it.
            // What follows the next space begins with the number, which is then read as the first
            // word.
            const QString text = line.mid(line.indexOf(QLatin1Char(' '), 12) + 1);
            counted += text.section(QLatin1Char(' '), 0, 0).toInt();
        }
        // Named and counted files must add up to all of them. A file that was both named and
        // counted, or neither, would show here.
        QCOMPARE(named + counted, 50);
        QCOMPARE(window().file_manager->damaged_count(window().file_manager->file_list), 50);
    }

    // Checking tens of thousands of files leaves the table to the user: rows
    // filter and check meanwhile, and every damaged file is found once.
    void checksRunWhileTheUserWorksAtScale()
    {
        constexpr int count = 20000;
        QDir().mkpath(game(QStringLiteral("lib")));
        for (int i = 0; i < count; ++i)
            QVERIFY(make_file(game(QStringLiteral("lib/g%1.nsp").arg(i, 5, 10, QLatin1Char('0'))), 1));
        // Every thousandth file is cut short; each check takes a moment.
        window().file_manager->set_install_checker([](const QString& path) {
            // Stretches the checking to at least 20000 times 20 microseconds of sleep, 0.4 seconds
            // in total, so that it can still be under way when the rows are in.
            QThread::usleep(20);
            InstallCheck check;
            // The numbers have five digits, so the names ending in 000 are g00000, g01000 and so
            // on up to g19000: 20 files, which is count / 1000.
            check.verdict = path.endsWith(QLatin1String("000.nsp")) ? InstallCheck::Verdict::truncated
                                                                    : InstallCheck::Verdict::sound;
            check.expected_size = 2;
            check.actual_size = 1;
            return check;
        });
        dialogs().next_directory.enqueue(game(QStringLiteral("lib")));
        QTest::mouseClick(window().add_folder_btn, Qt::LeftButton);
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(window().file_manager->row_count(), count);
        // The point of the test: the checks must still be running here, or the typing and clicking
        // below would not happen beside them.
        QVERIFY(!window().file_manager->checks_idle());
        QTest::keyClicks(window().search_box, QStringLiteral("g1"));
        // Clears the marks of all 20000 rows in one click, hidden ones included, while results are
        // still coming in for them.
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QTest::mouseClick(window().search_clear_btn, Qt::LeftButton);
        // The usual limit of five seconds may be too short for this many checks on a slow machine,
        // so a minute is allowed.
        QTRY_VERIFY_WITH_TIMEOUT(window().file_manager->checks_idle(), 60000);
        // The search text matches the lines that name a file, not the counting ones, so all 20
        // damaged files have to be named one by one.
        QCOMPARE(log_lines(window()).filter("Looks damaged").size(), count / 1000);
        QCOMPARE(window().file_manager->damaged_count(window().file_manager->file_list), count / 1000);
        QCOMPARE(window().file_manager->row_count(), count);
    }

    // ---- correctness at scale ---------------------------------------------------------

    void marksSurviveRebuildCheckAllAndRemovalAtScale()
    {
        // Works out the expected rows, marks and sizes beside the window, with plain loops, and
        // compares them after a rebuild, a check of all rows and a large removal.
        constexpr int count = 3000;
        QDir().mkpath(game(QStringLiteral("lib")));
        QStringList all;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("game%1.nsp").arg(i, 4, 10, QLatin1Char('0'));
            // File number i is i bytes long, so its size can later be read back from its name. The
            // digits are padded to four, which makes the order by name the same as the order by
            // number.
            QVERIFY(make_file(game(QStringLiteral("lib/") + name), i));
            all.append(name);
        }
        dialogs().next_directory.enqueue(game(QStringLiteral("lib")));
        QTest::mouseClick(window().add_folder_btn, Qt::LeftButton);
        QVERIFY(wait_for_intake(window()));
        QCOMPARE(window().file_manager->row_count(), count);
        QCOMPARE(row_names(window()), all);

        // Every third row cleared, then a rebuild by another intake.
        FileManager& files = *window().file_manager;
        QStringList expected;
        for (int i = 0; i < count; ++i) {
            if (i % 3 == 0)
                files.set_checked(all[i], false);
            else
                expected.append(all[i]);
        }
        // The new file makes the table build its rows again. Marks kept by row and not by file
        // could end up on other files.
        queue_games({"zz.nsp"});
        expected.append(QStringLiteral("zz.nsp"));
        QCOMPARE(checked_names(), expected);
        QCOMPARE(window().header_checkbox->checkState(), Qt::PartiallyChecked);

        // One click checks every row, hidden ones too.
        QTest::keyClicks(window().search_box, QStringLiteral("game1"));
        // The box was partial, so this single click goes on to checked. From unchecked it would
        // take two.
        QTest::mouseClick(window().header_checkbox, Qt::LeftButton);
        QCOMPARE(int(checked_names().size()), count + 1);
        QTest::mouseClick(window().search_clear_btn, Qt::LeftButton);

        // Every fifth row selected and removed, with some marks cleared first.
        QItemSelection selection;
        QStringList kept;
        qint64 kept_bytes = 0;
        qint64 kept_checked_bytes = 0;
        int kept_checked = 0;
        // The order is read once, before the loop. Its positions are then used as row numbers
        // while marks change, which works only as long as set_checked does not move rows.
        const QStringList order = row_names(window());
        for (int row = 0; row < order.size(); ++row) {
            const QString& name = order[row];
            const bool remove = row % 5 == 0;
            // Clearing and removing overlap on purpose. Row 7 is cleared and stays, row 35 is
            // cleared and then removed, and row 8 is neither, so it counts as kept and checked.
            const bool clear = row % 7 == 0;
            if (clear)
                files.set_checked(name, false);
            if (remove) {
                // The whole row is selected, from column 0 to 4, since Qt reports a row as
                // selected only if all its columns are.
                selection.select(tree().model()->index(row, 0), tree().model()->index(row, 4));
                continue;
            }
            kept.append(name);
            // Takes the four digits after "game": game0123.nsp gives 123, the number of bytes it
            // was made with.
            const qint64 size = name == QLatin1String("zz.nsp") ? 1 : name.mid(4, 4).toLongLong();
            kept_bytes += size;
            if (!clear) {
                ++kept_checked;
                kept_checked_bytes += size;
            }
        }
        // Selects all collected rows in one call. ClearAndSelect drops what was selected before,
        // so calling it row by row would leave only the last row.
        tree().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        window().remove_selected_files();
        QCOMPARE(row_names(window()), kept);
        QStringList queued = files.file_list.keys();
        QStringList sorted_kept = kept;
        // file_list keeps the order of queueing and kept has the order of the table. Only the set
        // of names matters here, so both are sorted before they are compared.
        queued.sort();
        sorted_kept.sort();
        QCOMPARE(queued, sorted_kept);
        QCOMPARE(int(checked_names().size()), kept_checked);
        // The expected sizes go through the same format_size as the program's own texts, so this
        // checks the sums and counts and not the way sizes are written.
        QCOMPARE(counter(),
                 QStringLiteral("Selected: %1 / %2 files, %3 / %4 total")
                     .arg(kept_checked)
                     .arg(kept.size())
                     .arg(format_size(kept_checked_bytes), format_size(kept_bytes)));
        // The marks of the rows that stayed are the ones they had.
        for (const auto& row : files.rows_in_table_order())
            QCOMPARE(row.checked, order.indexOf(row.name) % 7 != 0);
    }
};

// Supplies a main function that creates the QApplication and runs the private slots. The include
// after it brings in the meta-object code, which is needed because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestFileQueue)
#include "tst_file_queue.moc"
