// SPDX-License-Identifier: GPL-3.0-or-later
// The queue table at library scale: the window's own FileManager and table
// against a bare QTreeWidget doing the same work in the same run, at 10,000
// and 50,000 files. Each figure is printed with its ratio to the bare one.
//
//   bench_queue [small=10000] [large=50000]
//   bench_queue --look DIR [rows=50000]   pictures of a full queue in both themes
//   bench_queue --preset [rows=50000]     only the preset load into the window
//
// Run it through `bench/run.sh queue`. Times are wall-clock milliseconds and
// include a synchronous repaint of the table, so "visible" means painted.
// Intake, the longest and noisiest step, is the best of three runs.
// Last, a preset naming the whole large library is loaded into the window:
// the worst lateness of the GUI thread's timer meanwhile and the time until
// the table shows every row, next to read_preset done on the GUI thread.

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/queue_model.h"
#include "gui/widgets.h"
#include "support/lateness_probe.h"
#include "transfer/file_intake.h"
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
