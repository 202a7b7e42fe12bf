// SPDX-License-Identifier: GPL-3.0-or-later
// The queue table at library scale: the window's own FileManager and table
// against a bare QTreeWidget doing the same work in the same run, at 10,000
// and 50,000 files. Each figure is printed with its ratio to the bare one.
//
//   bench_queue [small=10000] [large=50000]
//   bench_queue --look DIR [rows=50000]   pictures of a full queue in both themes
//   bench_queue --preset [rows=50000]     only the preset load into the window
//   bench_queue --checks [rows=50000] [rounds=3]
//                                         the window's figures with the header checks on and off
//
// Run it through `bench/run.sh queue`. Times are wall-clock milliseconds and
// include a synchronous repaint of the table, so "visible" means painted.
// Intake, the longest and noisiest step, is the best of three runs.
// Last, a preset naming the whole large library is loaded into the window:
// the worst lateness of the GUI thread's timer meanwhile and the time until
// the table shows every row, next to read_preset done on the GUI thread.
//
// With --checks, the library is made of synthetic install files instead, and
// the window's figures are measured with its real header checks and with a
// checker that does nothing, in turns, each printed with the ratio of the two.

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/queue_model.h"
#include "gui/widgets.h"
#include "support/lateness_probe.h"
#include "support/synthetic_install_files.h"
#include "transfer/file_intake.h"
#include "transfer/install_check.h"
#include "transfer/presets.h"
#include "transfer/utility_functions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

struct Figures
{
    double intake = 0;
    double uncheck_all = 0;
    double check_all = 0;
    double status_change = 0;
    double filter_type = 0;
    double filter_clear = 0;
    double sort_size = 0;
    double remove_half = 0;
    double bytes_per_row = 0;
    double worst_late = 0;
};

double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

qint64 heap_in_use()
{
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

// Wall time of `work` followed by a synchronous repaint of `view`.
double timed(QAbstractItemView* view, const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    view->viewport()->repaint();
    return ms(timer);
}

QString library_name(int i)
{
    return QStringLiteral("Game Title %1 [01000000%2][v0].nsp")
        .arg(i, 6, 10, QLatin1Char('0'))
        .arg(i, 8, 16, QLatin1Char('0'));
}

// `small` files in small/ and `large - small` more in more/, sparse, of varied sizes.
bool make_library(const QString& root, int small, int large)
{
    for (int i = 0; i < large; ++i) {
        const QString folder
            = root + (i < small ? QStringLiteral("/small/") : QStringLiteral("/more/")) + QString::number(i / 500);
        if (i % 500 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(folder + QLatin1Char('/') + library_name(i));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(i % 997) * 1048576 + i))
            return false;
    }
    return true;
}

// ---- the window's queue ----------------------------------------------------------------

// Intake alone, in a fresh window, for the best of several runs.
double corvane_intake_once(const QStringList& folders, const QString& base)
{
    MainWindow window(base);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    bool finished = false;
    QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] { finished = true; });
    return timed(window.file_tree, [&] {
        window.file_manager->take_in_async(folders, IntakeKind::handed);
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

double bare_intake_once(const QStringList& folders);

Figures measure_corvane(const QStringList& folders, int rows, const QString& base, bool probe_lateness)
{
    Figures f;
    double best_intake = corvane_intake_once(folders, base + QStringLiteral("-0"));
    best_intake = std::min(best_intake, corvane_intake_once(folders, base + QStringLiteral("-1")));
    MainWindow window(base);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    ZoomableTreeWidget* tree = window.file_tree;

    LatenessProbe probe;
    const qint64 heap_before = heap_in_use();
    if (probe_lateness)
        probe.start();
    bool finished = false;
    QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] { finished = true; });
    f.intake = timed(tree, [&] {
        window.file_manager->take_in_async(folders, IntakeKind::handed);
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    if (probe_lateness)
        f.worst_late = probe.stop();
    f.bytes_per_row = double(heap_in_use() - heap_before) / rows;
    f.intake = std::min(f.intake, best_intake);
    if (window.file_manager->row_count() != rows)
        std::fprintf(stderr, "corvane: %d rows instead of %d\n", window.file_manager->row_count(), rows);
    // The rows' header checks come back in batches for a while yet (the
    // library's files are not install files, so each is reported): each
    // operation below is timed on its own, after them.
    while (!window.file_manager->checks_idle())
        QTest::qWait(10);

    // Every row starts checked: one click clears all, the next shows the
    // partial mark, the third checks all.
    f.uncheck_all = timed(tree, [&] { QTest::mouseClick(window.header_checkbox, Qt::LeftButton); });
    QTest::mouseClick(window.header_checkbox, Qt::LeftButton);
    f.check_all = timed(tree, [&] { QTest::mouseClick(window.header_checkbox, Qt::LeftButton); });
    if (window.file_manager->checked_names_in_table_order().size() != rows)
        std::fprintf(stderr, "corvane: check-all missed rows\n");

    const QString middle = tree->model()->index(rows / 2, 1).data().toString();
    f.status_change = timed(tree, [&] { window.file_manager->update_file_status(middle, QStringLiteral("process")); });
    if (tree->model()->index(0, 1).data().toString() != middle)
        std::fprintf(stderr, "corvane: the row in transfer is not on top\n");

    f.filter_type = timed(tree, [&] { QTest::keyClicks(window.search_box, QStringLiteral("12")); });
    f.filter_clear = timed(tree, [&] { QTest::mouseClick(window.search_clear_btn, Qt::LeftButton); });
    f.sort_size = timed(tree, [&] { tree->sortByColumn(2, Qt::AscendingOrder); });

    QItemSelection every_other;
    for (int row = 0; row < rows; row += 2)
        every_other.select(tree->model()->index(row, 0), tree->model()->index(row, 4));
    tree->selectionModel()->select(every_other, QItemSelectionModel::ClearAndSelect);
    f.remove_half = timed(tree, [&] { window.remove_selected_files(); });
    if (window.file_manager->row_count() != rows / 2)
        std::fprintf(stderr, "corvane: %d rows left instead of %d\n", window.file_manager->row_count(), rows / 2);
    return f;
}

// ---- a bare QTreeWidget doing the same ---------------------------------------------------

std::unique_ptr<QTreeWidget> bare_tree()
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setHeaderLabels({QString(), QStringLiteral("Filename"), QStringLiteral("Size"), QStringLiteral("Status"),
                           QStringLiteral("Path")});
    tree->setSortingEnabled(true);
    tree->sortItems(3, Qt::AscendingOrder);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setUniformRowHeights(true);
    tree->resize(1200, 600);
    tree->show();
    QApplication::processEvents();
    return tree;
}

void fill_bare(QTreeWidget* tree, const QStringList& found)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(found.size());
    for (const QString& path : found) {
        const QString canonical = canonical_path(path);
        const qint64 size = readable_size(canonical);
        auto* item = new QTreeWidgetItem();
        item->setCheckState(0, Qt::Checked);
        item->setText(1, QFileInfo(path).fileName());
        item->setText(2, format_size(size));
        item->setData(2, Qt::UserRole, size);
        item->setText(3, QStringLiteral("Queued"));
        item->setData(3, Qt::UserRole, 0);
        item->setText(4, canonical);
        items.append(item);
    }
    tree->addTopLevelItems(items);
}

void set_all_bare(QTreeWidget* tree, Qt::CheckState state)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, state);
}

void filter_bare(QTreeWidget* tree, const QString& text)
{
    const QString needle = text.toLower();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        item->setHidden(!item->text(1).toLower().contains(needle));
    }
}

double bare_intake_once(const QStringList& folders)
{
    auto tree = bare_tree();
    return timed(tree.get(), [&] {
        fill_bare(tree.get(), collect_paths(folders));
        QCoreApplication::processEvents();
    });
}

Figures measure_bare(const QStringList& folders, int rows, bool probe_lateness)
{
    Figures f;
    const double best_intake = std::min(bare_intake_once(folders), bare_intake_once(folders));
    auto tree = bare_tree();
    LatenessProbe probe;
    const qint64 heap_before = heap_in_use();
    if (probe_lateness)
        probe.start();
    f.intake = timed(tree.get(), [&] {
        // The same walk, link resolution and size reading, on the GUI thread.
        fill_bare(tree.get(), collect_paths(folders));
        QCoreApplication::processEvents();
    });
    if (probe_lateness)
        f.worst_late = probe.stop();
    f.bytes_per_row = double(heap_in_use() - heap_before) / rows;
    f.intake = std::min(f.intake, best_intake);

    f.uncheck_all = timed(tree.get(), [&] { set_all_bare(tree.get(), Qt::Unchecked); });
    f.check_all = timed(tree.get(), [&] { set_all_bare(tree.get(), Qt::Checked); });

    const QString middle = tree->topLevelItem(rows / 2)->text(1);
    f.status_change = timed(tree.get(), [&] {
        QTreeWidgetItem* item = tree->findItems(middle, Qt::MatchExactly, 1).value(0);
        item->setText(3, QStringLiteral("🔄 Process"));
        item->setForeground(3, QColor(0x21, 0x96, 0xF3));
        item->setData(3, Qt::UserRole, 1);
        tree->sortItems(3, tree->header()->sortIndicatorOrder());
    });
    f.filter_type = timed(tree.get(), [&] {
        filter_bare(tree.get(), QStringLiteral("1"));
        filter_bare(tree.get(), QStringLiteral("12"));
    });
    f.filter_clear = timed(tree.get(), [&] { filter_bare(tree.get(), QString()); });
    f.sort_size = timed(tree.get(), [&] { tree->sortItems(2, Qt::AscendingOrder); });

    QItemSelection every_other;
    for (int row = 0; row < rows; row += 2)
        every_other.select(tree->model()->index(row, 0), tree->model()->index(row, 4));
    tree->selectionModel()->select(every_other, QItemSelectionModel::ClearAndSelect);
    f.remove_half = timed(tree.get(), [&] {
        // A bare widget's quickest way: qDeleteAll(selectedItems()) carries
        // the whole selection through each single removal and takes minutes
        // at 50,000 rows. Without a selection, from the bottom up, each
        // removal costs the view little.
        QList<int> rows_to_take;
        for (const QModelIndex& index : tree->selectionModel()->selectedRows())
            rows_to_take.append(index.row());
        tree->selectionModel()->clearSelection();
        std::sort(rows_to_take.begin(), rows_to_take.end(), std::greater<>());
        for (const int row : rows_to_take)
            delete tree->takeTopLevelItem(row);
    });
    if (tree->topLevelItemCount() != rows / 2)
        std::fprintf(stderr, "bare: %d rows left instead of %d\n", tree->topLevelItemCount(), rows / 2);
    return f;
}

// ---- a preset of the whole library loaded into the window --------------------------------

struct PresetLoad
{
    double window = 0; // load_preset until the table is painted, best of the runs
    double worst_late = 0; // of the GUI thread's timer, worst of the runs
    double apply = 0; // on the GUI thread: the rows' reset until the load is done, worst
    double paint = 0; // on the GUI thread: the first paint of the new rows, worst
    double idle_late = 0; // the same window idle for 1 s before the load: the machine's own noise
    double checks = 0; // the header checks of the new rows that follow the load, until all are shown
    double checks_late = 0;
    double sync_read = 0; // read_preset alone on the GUI thread: what a synchronous load would block for
};

// A preset naming every file of `folders`, written to `path`; its entries.
int write_library_preset(const QStringList& folders, const QString& path)
{
    QList<PresetEntry> entries;
    for (const QString& file : collect_paths(folders))
        entries.append({QFileInfo(file).fileName(), file, true});
    if (!write_file_atomically(path,
                               preset_text(QStringLiteral("library"), QStringLiteral("2024-01-01T00:00:00"), entries)))
        return -1;
    return int(entries.size());
}

PresetLoad measure_preset_load(const QString& preset, int rows, const QString& base)
{
    PresetLoad f;
    f.sync_read = 1e300;
    for (int run = 0; run < 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        const Result<PresetContents> read = read_preset(preset);
        f.sync_read = std::min(f.sync_read, ms(timer));
        if (!read || read->entries.size() != rows)
            std::fprintf(stderr, "read_preset: %s\n", read ? "entries missing" : qPrintable(read.error()));
    }
    f.window = 1e300;
    for (int run = 0; run < 2; ++run) {
        MainWindow window(base + QString::number(run));
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        LatenessProbe probe;
        probe.start();
        QElapsedTimer idle;
        idle.start();
        while (ms(idle) < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        f.idle_late = std::max(f.idle_late, probe.stop());

        QElapsedTimer total;
        QElapsedTimer apply;
        double loaded = 0;
        QObject::connect(&window.file_manager->model(), &QAbstractItemModel::modelAboutToBeReset, &window,
                         [&] { apply.start(); });
        QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] {
            loaded = ms(total);
            if (apply.isValid())
                f.apply = std::max(f.apply, ms(apply));
        });
        probe.start();
        total.start();
        window.file_manager->load_preset(preset);
        while (loaded == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window.file_tree->viewport()->repaint(); // lays the new rows out too
        const double painted = ms(total);
        f.paint = std::max(f.paint, painted - loaded);
        f.window = std::min(f.window, painted);
        f.worst_late = std::max(f.worst_late, probe.stop());
        if (window.file_manager->row_count() != rows)
            std::fprintf(stderr, "preset: %d rows instead of %d\n", window.file_manager->row_count(), rows);

        // The files' headers are checked in the background next, and the
        // results come to the window in batches.
        probe.start();
        QElapsedTimer checks;
        checks.start();
        while (!window.file_manager->checks_idle() && ms(checks) < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        f.checks = std::max(f.checks, ms(checks));
        f.checks_late = std::max(f.checks_late, probe.stop());
    }
    return f;
}

void print_preset_load(const PresetLoad& f, int rows)
{
    std::printf("\n%-36s %6s %11s %11s %8s\n", "load a preset (ms, painted)", "rows", "Corvane", "sync read", "ratio");
    std::printf("%-36s %6d %11.1f %11.1f %8.2f   the table shows every row\n", "time to the full table", rows, f.window,
                f.sync_read, f.window / f.sync_read);
    std::printf("%-36s %6d %11.1f %11.1f            target Corvane < 100 (the sync read blocks throughout)\n",
                "worst 10 ms timer lateness (ms)", rows, f.worst_late, f.sync_read);
    std::printf("%-36s %6d %11.1f %11.1f            the rows' reset; their first paint\n",
                "  on the GUI thread: reset, paint", rows, f.apply, f.paint);
    std::printf("%-36s %6d %11.1f                        the same window idle for 1 s before\n",
                "  the machine's own lateness", rows, f.idle_late);
    std::printf("%-36s %6d %11.1f %11.1f            worst lateness; time until all are shown\n",
                "then the rows' header checks", rows, f.checks_late, f.checks);
}

// ---- start-up with paths on the command line, in a child process -------------------------

int startup_child(const QString& kind, const QStringList& paths)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (kind == QLatin1String("corvane")) {
        // As the program's main does, less the single-instance check.
        QTemporaryDir base;
        MainWindow window(base.path());
        window.handle_external_files(paths.join(QLatin1Char('\n')));
        window.show();
        QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&window] {
            window.file_tree->viewport()->repaint();
            std::printf("ready %d\n", window.file_manager->row_count());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return QApplication::exec();
    }
    auto tree = bare_tree();
    fill_bare(tree.get(), collect_paths(paths));
    tree->viewport()->repaint();
    std::printf("ready %d\n", tree->topLevelItemCount());
    std::fflush(stdout);
    return 0;
}

double startup_time(const QString& kind, const QStringList& paths)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--startup-child"), kind} + paths);
    while (child.state() != QProcess::NotRunning && !child.canReadLine())
        child.waitForReadyRead(10);
    const double elapsed = ms(timer);
    const QByteArray line = child.readLine().trimmed();
    child.waitForFinished(30000);
    if (line != "ready " + QByteArray::number(paths.size()))
        std::fprintf(stderr, "%s start-up: \"%s\"\n", qPrintable(kind), line.constData());
    return elapsed;
}

// A full queue with a filter typed, some rows in transfer, done or skipped
// and their bars, in the light and the dark theme, saved as DIR/queue-THEME.png.
int look(const QString& dir, int rows)
{
    QTemporaryDir library;
    QTemporaryDir settings;
    if (!make_library(library.path(), rows, rows))
        return 1;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        MainWindow window(settings.filePath(theme));
        window.apply_theme(theme);
        window.resize(1280, 900);
        window.show();
        bool finished = false;
        QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] { finished = true; });
        window.file_manager->take_in_async({library.path()}, IntakeKind::handed);
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QTest::keyClicks(window.search_box, QStringLiteral("00012"));
        FileManager& files = *window.file_manager;
        const QStringList names = files.checked_names_in_table_order().filter(QStringLiteral("00012"));
        files.update_file_status(names.value(3), QStringLiteral("process"));
        window.progress_delegate->set_progress(names.value(3), 64);
        for (int i = 4; i < 7; ++i) {
            files.update_file_status(names.value(i), QStringLiteral("done"));
            window.progress_delegate->set_progress(names.value(i), 100);
            files.set_checked(names.value(i), false);
        }
        files.update_file_status(names.value(8), QStringLiteral("failed"));
        window.progress_delegate->mark_skipped(names.value(8));
        window.progress_delegate->set_progress(names.value(9), 33);
        files.set_checked(names.value(10), false);
        window.file_tree->selectionModel()->select(window.file_tree->model()->index(7, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window.file_tree->viewport()->update();
        QTest::qWait(300);
        const QString file = QDir(dir).filePath(QStringLiteral("queue-%1.png").arg(theme));
        if (!window.grab().save(file))
            return 1;
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

// ---- the window's figures with the header checks on and off -----------------------------

// `rows` synthetic install files with the library's names and varied sizes
// (sparse), in folders of 500; one in fifty cut short and one in fifty zeros.
bool make_install_library(const QString& root, int rows)
{
    for (int i = 0; i < rows; ++i) {
        const QString folder = root + QLatin1Char('/') + QString::number(i / 500);
        if (i % 500 == 0 && !QDir().mkpath(folder))
            return false;
        const QString name = library_name(i).chopped(4) + synthetic_install_extension(i);
        if (!write_synthetic_install_file(folder + QLatin1Char('/') + name, i, qint64(i % 997) * 1048576 + i))
            return false;
    }
    return true;
}

struct CheckedRun
{
    double intake = 0; // to a visible sorted table; the checks start as it is shown
    double uncheck_all = 0; // these right after, while the checks run
    double check_all = 0;
    double status_change = 0;
    double filter_type = 0;
    double filter_clear = 0;
    double sort_size = 0;
    double checks_shown = 0; // from the intake's start until every check is shown
    double remove_half = 0; // after the checks
    double preset_table = 0; // a preset of the library into a fresh window, to the full table
    double preset_checks = 0; // from the load until every check of its rows is shown
    double preset_late = 0; // the worst lateness of a 10 ms timer throughout, the window left idle
};

// Checks on: the window's own checker, check_install_file. Off: one that
// finds every file sound without looking at it.
void use_checks(MainWindow& window, bool checks_on)
{
    if (checks_on) {
        window.file_manager->set_install_checker(check_install_file);
        return;
    }
    window.file_manager->set_install_checker([](const QString&) {
        InstallCheck sound;
        sound.verdict = InstallCheck::Verdict::sound;
        return sound;
    });
}

void wait_for_checks(const MainWindow& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!window.file_manager->checks_idle() && ms(waited) < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void expect_damaged(const MainWindow& window, int damaged, const char* where)
{
    const int shown = window.file_manager->damaged_count(window.file_manager->file_list);
    if (shown != damaged)
        std::fprintf(stderr, "%s: %d rows marked damaged instead of %d\n", where, shown, damaged);
}

CheckedRun measure_checked(const QStringList& folders, const QString& preset, int rows, int damaged,
                           const QString& base, bool checks_on)
{
    CheckedRun f;
    const int want_damaged = checks_on ? damaged : 0;
    {
        MainWindow window(base + QStringLiteral("-i"));
        use_checks(window, checks_on);
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        ZoomableTreeWidget* tree = window.file_tree;
        bool finished = false;
        QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] { finished = true; });
        QElapsedTimer since_intake;
        since_intake.start();
        f.intake = timed(tree, [&] {
            window.file_manager->take_in_async(folders, IntakeKind::handed);
            while (!finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        if (window.file_manager->row_count() != rows)
            std::fprintf(stderr, "checks %s: %d rows instead of %d\n", checks_on ? "on" : "off",
                         window.file_manager->row_count(), rows);

        // Right away, as someone who has just dropped a library in would:
        // the checks' results come in between the clicks.
        f.uncheck_all = timed(tree, [&] { QTest::mouseClick(window.header_checkbox, Qt::LeftButton); });
        QTest::mouseClick(window.header_checkbox, Qt::LeftButton);
        f.check_all = timed(tree, [&] { QTest::mouseClick(window.header_checkbox, Qt::LeftButton); });
        if (window.file_manager->checked_names_in_table_order().size() != rows)
            std::fprintf(stderr, "checks %s: check-all missed rows\n", checks_on ? "on" : "off");
        const QString middle = tree->model()->index(rows / 2, 1).data().toString();
        f.status_change
            = timed(tree, [&] { window.file_manager->update_file_status(middle, QStringLiteral("process")); });
        f.filter_type = timed(tree, [&] { QTest::keyClicks(window.search_box, QStringLiteral("12")); });
        f.filter_clear = timed(tree, [&] { QTest::mouseClick(window.search_clear_btn, Qt::LeftButton); });
        f.sort_size = timed(tree, [&] { tree->sortByColumn(2, Qt::AscendingOrder); });

        wait_for_checks(window);
        f.checks_shown = ms(since_intake);
        expect_damaged(window, want_damaged, checks_on ? "intake, checks on" : "intake, checks off");

        QItemSelection every_other;
        for (int row = 0; row < rows; row += 2)
            every_other.select(tree->model()->index(row, 0), tree->model()->index(row, 4));
        tree->selectionModel()->select(every_other, QItemSelectionModel::ClearAndSelect);
        f.remove_half = timed(tree, [&] { window.remove_selected_files(); });
        if (window.file_manager->row_count() != rows / 2)
            std::fprintf(stderr, "checks %s: %d rows left instead of %d\n", checks_on ? "on" : "off",
                         window.file_manager->row_count(), rows / 2);
    }
    {
        MainWindow window(base + QStringLiteral("-p"));
        use_checks(window, checks_on);
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        bool loaded = false;
        QObject::connect(window.file_manager.get(), &FileManager::intake_finished, &window, [&] { loaded = true; });
        LatenessProbe probe;
        probe.start();
        QElapsedTimer total;
        total.start();
        window.file_manager->load_preset(preset);
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window.file_tree->viewport()->repaint();
        f.preset_table = ms(total);
        wait_for_checks(window);
        f.preset_checks = ms(total);
        f.preset_late = probe.stop();
        if (window.file_manager->row_count() != rows)
            std::fprintf(stderr, "preset, checks %s: %d rows instead of %d\n", checks_on ? "on" : "off",
                         window.file_manager->row_count(), rows);
        expect_damaged(window, want_damaged, checks_on ? "preset, checks on" : "preset, checks off");
    }
    return f;
}

double median_of(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One figure: the median and range of each side and the median and range
// of the rounds' own ratios ON/OFF, against `target`; without one (0),
// `note` says what the figure is.
void checked_row(const char* what, const std::vector<CheckedRun>& on, const std::vector<CheckedRun>& off,
                 double CheckedRun::*field, double target, const char* note = "")
{
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < on.size(); ++i) {
        a.push_back(on[i].*field);
        b.push_back(off[i].*field);
        ratios.push_back(off[i].*field > 0 ? on[i].*field / (off[i].*field) : 0);
    }
    const auto [a_low, a_high] = std::minmax_element(a.begin(), a.end());
    const auto [b_low, b_high] = std::minmax_element(b.begin(), b.end());
    const auto [r_low, r_high] = std::minmax_element(ratios.begin(), ratios.end());
    const double ratio = median_of(ratios);
    std::printf("%-36s %8.1f %8.1f-%-8.1f %8.1f %8.1f-%-8.1f %6.2f %5.2f-%-5.2f %s\n", what, median_of(a), *a_low,
                *a_high, median_of(b), *b_low, *b_high, ratio, *r_low, *r_high,
                target <= 0           ? note
                    : ratio <= target ? "ok"
                                      : "OVER");
}

int measure_checks(int rows, int rounds)
{
    QTemporaryDir library;
    QTemporaryDir settings;
    std::printf("Making a library of %d synthetic install files...\n", rows);
    std::fflush(stdout);
    const QString preset = settings.filePath(QStringLiteral("library.dbi"));
    if (!make_install_library(library.path(), rows) || write_library_preset({library.path()}, preset) != rows) {
        std::fprintf(stderr, "could not write the library or its preset\n");
        return 1;
    }
    const auto [cut_short, zeros] = synthetic_install_damaged(rows);
    const QStringList folders{library.path()};
    // Warm the page cache for the headers and the directory cache, so neither side pays for it.
    for (const QString& path : collect_paths(folders))
        check_install_file(path);

    std::vector<CheckedRun> on;
    std::vector<CheckedRun> off;
    for (int round = 0; round < rounds; ++round) {
        // Who goes first alternates by round.
        for (const bool checks_on : round % 2 ? std::vector{false, true} : std::vector{true, false}) {
            const QString base = settings.filePath(
                QStringLiteral("r%1-%2").arg(round).arg(checks_on ? QStringLiteral("on") : QStringLiteral("off")));
            (checks_on ? on : off)
                .push_back(measure_checked(folders, preset, rows, cut_short + zeros, base, checks_on));
            const CheckedRun& f = (checks_on ? on : off).back();
            std::printf("  round %d, checks %-3s: intake %7.1f  check all %6.1f  checks shown %7.1f  preset %7.1f"
                        "  its checks %7.1f  lateness %5.1f ms\n",
                        round + 1, checks_on ? "on" : "off", f.intake, f.check_all, f.checks_shown, f.preset_table,
                        f.preset_checks, f.preset_late);
            std::fflush(stdout);
        }
    }

    std::printf("\n%d rows, %d cut short and %d zeros; %d rounds, checks on and off in turns\n", rows, cut_short, zeros,
                rounds);
    std::printf("%-36s %8s %-17s %8s %-17s %6s %-11s %s\n", "ms, painted", "ON", " lowest-highest", "OFF",
                " lowest-highest", "ON/OFF", "rounds'", "target <= 1.10");
    std::printf("right after the intake, the checks running:\n");
    checked_row("intake to visible sorted table", on, off, &CheckedRun::intake, 1.10);
    checked_row("uncheck all (header box)", on, off, &CheckedRun::uncheck_all, 1.10);
    checked_row("check all (header box)", on, off, &CheckedRun::check_all, 1.10);
    checked_row("one status change (re-sort)", on, off, &CheckedRun::status_change, 1.10);
    checked_row("type a filter (2 keys)", on, off, &CheckedRun::filter_type, 1.10);
    checked_row("clear the filter", on, off, &CheckedRun::filter_clear, 1.10);
    checked_row("sort by size", on, off, &CheckedRun::sort_size, 1.10);
    checked_row("every check shown, from the intake", on, off, &CheckedRun::checks_shown, 0, "the checks' own time");
    std::printf("after the checks:\n");
    checked_row("remove half the rows", on, off, &CheckedRun::remove_half, 1.10);
    std::printf("a preset of the library, the window idle:\n");
    checked_row("time to the full table", on, off, &CheckedRun::preset_table, 1.10);
    checked_row("every check shown, from the load", on, off, &CheckedRun::preset_checks, 0, "the checks' own time");
    checked_row("worst 10 ms timer lateness", on, off, &CheckedRun::preset_late, 0, "target ON < 100");
    return 0;
}

void row(const char* what, int rows, double corvane, double bare, double target)
{
    const double ratio = bare > 0 ? corvane / bare : 0;
    std::printf("%-34s %6d %11.1f %11.1f %8.2f   %s\n", what, rows, corvane, bare, ratio,
                ratio <= target ? "ok" : "OVER");
}

void growth(const char* what, double c10, double c50, double b10, double b50)
{
    const double corvane = c10 > 0 ? c50 / c10 : 0;
    const double bare = b10 > 0 ? b50 / b10 : 0;
    const double ratio = bare > 0 ? corvane / bare : 0;
    std::printf("%-34s %11.2f %11.2f %8.2f   %s\n", what, corvane, bare, ratio, ratio <= 1.5 ? "ok" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--startup-child"))
        return startup_child(args.value(1), args.mid(2));
    if (args.value(0) == QLatin1String("--look"))
        return look(args.value(1), args.value(2, QStringLiteral("50000")).toInt());
    if (args.value(0) == QLatin1String("--checks"))
        return measure_checks(args.value(1, QStringLiteral("50000")).toInt(),
                              args.value(2, QStringLiteral("3")).toInt());
    if (args.value(0) == QLatin1String("--preset")) {
        // The preset load alone, on a library of its own.
        const int rows = args.value(1, QStringLiteral("50000")).toInt();
        QTemporaryDir library;
        QTemporaryDir settings;
        std::printf("Making a library of %d files...\n", rows);
        std::fflush(stdout);
        const QString preset = settings.filePath(QStringLiteral("library.dbi"));
        if (!make_library(library.path(), rows, rows) || write_library_preset({library.path()}, preset) != rows) {
            std::fprintf(stderr, "could not write the library or its preset\n");
            return 1;
        }
        print_preset_load(measure_preset_load(preset, rows, settings.filePath(QStringLiteral("p"))), rows);
        return 0;
    }

    const int small = args.value(0, QStringLiteral("10000")).toInt();
    const int large = args.value(1, QStringLiteral("50000")).toInt();
    QTemporaryDir library;
    QTemporaryDir settings;
    std::printf("Making a library of %d files...\n", large);
    std::fflush(stdout);
    if (!make_library(library.path(), small, large)) {
        std::fprintf(stderr, "could not write the library\n");
        return 1;
    }
    const QStringList small_folders{library.path() + QStringLiteral("/small")};
    const QStringList large_folders{library.path() + QStringLiteral("/small"),
                                    library.path() + QStringLiteral("/more")};
    // Warm the page cache and the directory cache once, so neither side pays for it.
    collect_paths(large_folders);

    const Figures b10 = measure_bare(small_folders, small, false);
    const Figures c10 = measure_corvane(small_folders, small, settings.filePath(QStringLiteral("a")), false);
    const Figures b50 = measure_bare(large_folders, large, true);
    const Figures c50 = measure_corvane(large_folders, large, settings.filePath(QStringLiteral("b")), true);

    std::printf("\n%-34s %6s %11s %11s %8s   %s\n", "operation (ms, painted)", "rows", "Corvane", "bare QTW", "ratio",
                "target <= 2");
    const auto both = [&](const char* what, double Figures::*field) {
        row(what, small, c10.*field, b10.*field, 2.0);
        row(what, large, c50.*field, b50.*field, 2.0);
    };
    both("intake to visible sorted table", &Figures::intake);
    both("uncheck all (header box)", &Figures::uncheck_all);
    both("check all (header box)", &Figures::check_all);
    both("one status change (re-sort)", &Figures::status_change);
    both("type a filter (2 keys)", &Figures::filter_type);
    both("clear the filter", &Figures::filter_clear);
    both("sort by size", &Figures::sort_size);
    both("remove half the rows", &Figures::remove_half);

    std::printf("\n%-34s %11s %11s %8s   %s\n", "growth 10k -> 50k (x times)", "Corvane", "bare QTW", "ratio",
                "target <= 1.5");
    const auto grows = [&](const char* what, double Figures::*field) {
        growth(what, c10.*field, c50.*field, b10.*field, b50.*field);
    };
    grows("intake to visible sorted table", &Figures::intake);
    grows("uncheck all", &Figures::uncheck_all);
    grows("check all", &Figures::check_all);
    grows("one status change", &Figures::status_change);
    grows("type a filter", &Figures::filter_type);
    grows("clear the filter", &Figures::filter_clear);
    grows("sort by size", &Figures::sort_size);
    grows("remove half the rows", &Figures::remove_half);

    std::printf("\n%-34s %6s %11s %11s %8s   %s\n", "memory (heap bytes per row)", "rows", "Corvane", "bare QTW",
                "ratio", "target <= 2");
    row("after intake", small, c10.bytes_per_row, b10.bytes_per_row, 2.0);
    row("after intake", large, c50.bytes_per_row, b50.bytes_per_row, 2.0);

    std::printf("\n%-34s %6d %11.1f %11.1f            target Corvane < 100\n", "worst 10 ms timer lateness (ms)", large,
                c50.worst_late, b50.worst_late);

    const QString preset = settings.filePath(QStringLiteral("library.dbi"));
    if (write_library_preset(large_folders, preset) != large) {
        std::fprintf(stderr, "could not write the library's preset\n");
        return 1;
    }
    print_preset_load(measure_preset_load(preset, large, settings.filePath(QStringLiteral("p"))), large);

    // Start-up with `small` file paths on the command line.
    QStringList paths = collect_paths(small_folders);
    paths.sort();
    const double start_bare = startup_time(QStringLiteral("bare"), paths);
    const double start_corvane = startup_time(QStringLiteral("corvane"), paths);
    std::printf("%-34s %6d %11.1f %11.1f %8.2f   target Corvane < 2000\n", "start with paths (ms to painted)",
                int(paths.size()), start_corvane, start_bare, start_bare > 0 ? start_corvane / start_bare : 0);
    return 0;
}
