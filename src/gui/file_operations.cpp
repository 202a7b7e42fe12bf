// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/file_operations.h"

#include "gui/main_window.h"
#include "gui/queue_model.h"
#include "gui/widgets.h"
#include "transfer/config_manager.h"
#include "transfer/presets.h"
#include "transfer/transfer_types.h"
#include "transfer/utility_functions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <memory>

namespace {

// Keeps the queue and its table in step: names and paths live in file_list, while marks, statuses
// and hidden rows live in the model's table. Files and presets wait in m_intakes; the front entry
// is read on the m_scan thread against a snapshot, then finished on the window's thread, which
// takes over the prepared table if it still fits and rebuilds it otherwise. Files taken in go to a
// checker, whose findings are marked in the table and logged in bursts. The other methods read or
// change marks, statuses and visibility, or write the queue out as a preset or batch file.
QueueTable::Colour colour_of(const QColor& colour)
{
    return {colour.rgba(), true};
}

// A file dialog's filter: the translated description, then the patterns as
// they are ("Switch Files (*.nsp *.nsz *.xci *.xcz)").
QString filter(const QString& description, const char* patterns)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a translated
    // description would stay as it is.
    return QStringLiteral("%1 (%2)").arg(description, QLatin1String(patterns));
}

} // namespace

FileManager::FileManager(MainWindow& window, const QString& dir)
    : main_window(window), presets_dir(dir), m_checks(std::make_unique<InstallCheckQueue>())
{
    connect(m_checks.get(), &InstallCheckQueue::checked, this, &FileManager::show_checks);
    // show_checks() starts this timer at the first damaged file and leaves it alone while it runs,
    // so findings of the next 300 ms are logged together and a steady stream of results cannot
    // keep postponing the log.
    m_damage_log_timer.setSingleShot(true);
    m_damage_log_timer.setInterval(300);
    connect(&m_damage_log_timer, &QTimer::timeout, this, &FileManager::log_damaged_files);
    // Only the last level is created: a missing base folder is not ours to make.
    if (!QFileInfo(presets_dir).isDir())
        QDir().mkdir(presets_dir);
}

FileManager::~FileManager()
{
    // A walk still running is abandoned; its result would reach nobody.
    if (m_scan.joinable()) {
        // The worker tests for the stop between its steps and then returns without posting a
        // result. The join is needed because its function holds `this`; a result already posted is
        // dropped by Qt along with this object.
        m_scan.request_stop();
        m_scan.join();
    }
}

QueueModel& FileManager::model() const
{
    return *main_window.file_tree->queue_model();
}

bool FileManager::is_supported_file(const QString& path)
{
    // The leading `::` picks the free function; without it the method would call itself.
    return ::is_supported_file(path);
}

void FileManager::add_files()
{
    // Rows are built by the preset rule only while this flag is set. Clearing it also makes
    // still_current() refuse a scan that was started with the flag set, so that scan's rows are
    // ordered anew.
    preset_loaded = false;
    const QStringList chosen = main_window.dialogs->get_open_file_names(
        &main_window, tr("Select Files"), main_window.config->get_text("last_file_directory"),
        filter(tr("Switch Files"), "*.nsp *.nsz *.xci *.xcz") + QStringLiteral(";;") + filter(tr("All Files"), "*"));
    if (chosen.isEmpty())
        return;
    main_window.config->set("last_file_directory", QFileInfo(chosen.first()).absolutePath().toStdString());
    take_in_async(chosen, IntakeKind::named, [this](int count) {
        if (count > 0)
            main_window.log(QStringLiteral("info"), tr("Added %n files", nullptr, count));
    });
}

void FileManager::add_folder()
{
    preset_loaded = false;
    const QString folder = main_window.dialogs->get_existing_directory(
        &main_window, tr("Select Folder"), main_window.config->get_text("last_folder_directory"));
    if (folder.isEmpty())
        return;
    main_window.config->set("last_folder_directory", folder.toStdString());
    take_in_async({folder}, IntakeKind::folder, [this](int count) {
        if (count == 0)
            main_window.log(QStringLiteral("warning"), tr("No supported files found"));
        else
            main_window.log(QStringLiteral("info"), tr("Added %n files from folder", nullptr, count));
    });
}

// Scans on the calling thread and returns the number of files taken in. It does not wait for the
// entries in m_intakes; a scan running meanwhile finds the changed queue through still_current().
int FileManager::take_in_paths(const QStringList& paths)
{
    return apply_intake(scan_for_intake(paths, IntakeKind::handed));
}

// Returns at once; `done` is called later on the window's thread with the number of files found,
// which may be 0.
void FileManager::take_in_async(const QStringList& paths, IntakeKind kind, std::function<void(int)> done)
{
    m_intakes.push_back({paths, kind, std::move(done), {}});
    // The front entry stays in the queue while its scan runs, so a size of 1 means that nothing
    // was under way. With one scan running, the size becomes 2 here and finish_scan() or
    // finish_preset() starts the new entry later.
    if (m_intakes.size() == 1)
        start_next_scan();
}

// Takes only the cheap part of a snapshot; `files` and `checked` stay unfilled, so it must not be
// used where those are read.
FileManager::QueueSnapshot FileManager::snapshot_sort() const
{
    const ZoomableTreeWidget* tree = main_window.file_tree;
    QueueSnapshot now;
    // -1 stands for a table that is not being sorted; the header's indicator alone would not tell,
    // as it keeps a section anyway.
    now.sort_column = tree->isSortingEnabled() ? tree->header()->sortIndicatorSection() : -1;
    now.order = tree->header()->sortIndicatorOrder();
    now.preset_loaded = preset_loaded;
    now.mark_changes = model().table().mark_changes();
    return now;
}

// Copies what the worker needs on the window's thread, since the worker must not read the widgets,
// the model or file_list while the user may be changing them.
FileManager::QueueSnapshot FileManager::snapshot() const
{
    QueueSnapshot now = snapshot_sort();
    now.files = file_list;
    now.checked = _get_current_checked_state();
    return now;
}

// Compares the list's revision and the table's mark counter instead of the files and marks
// themselves, so the test costs the same for a queue of any length. One difference is enough to
// make a prepared table unusable for finish_scan().
bool FileManager::still_current(const QueueSnapshot& was) const
{
    const QueueSnapshot now_sort = snapshot_sort();
    return file_list.revision() == was.files.revision() && model().table().mark_changes() == was.mark_changes
        && now_sort.sort_column == was.sort_column && now_sort.order == was.order && preset_loaded == was.preset_loaded;
}

void FileManager::start_next_scan()
{
    if (m_intakes.empty())
        return;
    if (m_scan.joinable())
        m_scan.join();
    // A reference into m_intakes, good only on this thread: the worker functions below copy the
    // path, paths and kind out of it.
    const PendingIntake& next = m_intakes.front();
    // Shared and const: the worker builds from it, and the finishing step later compares the live
    // queue with the same values.
    auto was = std::make_shared<const QueueSnapshot>(snapshot());
    if (!next.preset.isEmpty()) {
        m_scan = std::jthread([this, path = next.preset, was](std::stop_token stop) {
            auto prepared = std::make_shared<PreparedIntake>();
            prepare_preset(path, *was, *prepared, stop);
            if (stop.stop_requested())
                return;
            // The queued call moves the result to this object's thread. The worker does not touch
            // `prepared` after posting it, so no lock is needed.
            QMetaObject::invokeMethod(
                this, [this, path, was, prepared] { finish_preset(path, *was, *prepared); }, Qt::QueuedConnection);
        });
        return;
    }
    m_scan = std::jthread([this, paths = next.paths, kind = next.kind, was](std::stop_token stop) {
        // The sizes of the rows already queued are read on the way too: the
        // rebuild shows only files it can read, and reading tens of thousands
        // of sizes is a stall of its own. So is building and sorting the
        // table, which is done here as well.
        QStringList measure;
        measure.reserve(was->files.size());
        for (const auto& entry : was->files)
            measure.append(entry.second);
        auto prepared = std::make_shared<PreparedIntake>();
        prepared->scan = scan_for_intake(paths, kind, measure, stop);
        if (stop.stop_requested())
            return;
        // When nothing was found there is no table to build; finish_scan() then merely logs what
        // was left out.
        if (!prepared->scan.files.isEmpty()) {
            prepared->files = was->files;
            QSet<QString> checked = was->checked;
            for (const IntakeScan::File& file : prepared->scan.files) {
                prepared->files.insert(file.name, file.path);
                // Added to the marks of the snapshot: new files start checked, while rows already
                // queued keep the mark they had.
                checked.insert(file.name);
            }
            prepared->table = build_queue_table(prepared->files, checked, &prepared->scan.sizes, was->sort_column,
                                                was->order, was->preset_loaded);
        }
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, was, prepared] { finish_scan(*was, *prepared); }, Qt::QueuedConnection);
    });
}

// Runs on the window's thread as the queued end of a file scan, whose entry is still at the front
// of m_intakes.
void FileManager::finish_scan(const QueueSnapshot& was, PreparedIntake& prepared)
{
    // Posting this call was the worker's last act, so the join waits only for the thread to wind
    // down.
    if (m_scan.joinable())
        m_scan.join();
    PendingIntake intake = std::move(m_intakes.front());
    m_intakes.pop_front();
    int count = 0;
    // An empty result takes this way too, since no table was prepared for it: apply_intake() logs
    // the files left out and returns 0.
    if (prepared.scan.files.isEmpty() || !still_current(was)) {
        // The queue changed while the files were read: taken in afresh.
        count = apply_intake(prepared.scan);
    } else {
        for (const LeftOut& file : prepared.scan.left_out)
            main_window.log(LogLevel::warning, left_out_message(file));
        // Replacing the whole list loses nothing, because still_current() has shown that the
        // snapshot it grew from is still the queue. The list is set before the table, as the
        // readers of rows skip names that file_list does not hold.
        file_list = std::move(prepared.files);
        show_table(std::move(prepared.table));
        // The number of files the scan found, not the growth of the queue: a name queued before
        // counts as well.
        count = int(prepared.scan.files.size());
        QList<std::pair<QString, QString>> taken;
        taken.reserve(prepared.scan.files.size());
        for (const IntakeScan::File& file : prepared.scan.files)
            taken.append({file.name, file.path});
        check_files(taken);
    }
    if (intake.done)
        intake.done(count);
    emit intake_finished(count);
    start_next_scan();
}

// Adds a finished scan to the queue as it is now, whatever it was when the scan began. The table
// is built on the calling thread, which is why finish_scan() prefers the prepared one.
int FileManager::apply_intake(const IntakeScan& scan)
{
    for (const LeftOut& file : scan.left_out)
        main_window.log(LogLevel::warning, left_out_message(file));
    if (scan.files.isEmpty())
        return 0;
    // Read before the rebuild, because the marks exist only in the table that is about to be
    // replaced.
    QSet<QString> checked = _get_current_checked_state();
    QList<std::pair<QString, QString>> taken;
    taken.reserve(scan.files.size());
    for (const IntakeScan::File& file : scan.files) {
        file_list.insert(file.name, file.path);
        checked.insert(file.name);
        taken.append({file.name, file.path});
    }
    rebuild(checked, &scan.sizes);
    check_files(taken);
    return int(scan.files.size());
}

void FileManager::check_files(const QList<std::pair<QString, QString>>& files)
{
    if (files.isEmpty())
        return;
    // A file taken in again may have changed: what was known of it goes.
    QSet<QString> paths;
    paths.reserve(files.size());
    for (const auto& file : files)
        paths.insert(file.second);
    m_checks->forget(paths);
    m_checks->enqueue(files);
}

void FileManager::show_checks(const QList<CheckedFile>& results)
{
    QList<QueueModel::Problem> problems;
    problems.reserve(results.size());
    // Results come in some time after the files were queued, so each is matched with the present
    // list by name and path before it is used.
    for (const CheckedFile& result : results) {
        // A row that went, or now shows another file, learns nothing.
        if (file_list.value(result.name) != result.path)
            continue;
        // Sound results are passed on as well as damaged ones; only the damaged ones go on to the
        // log.
        problems.append({result.name, result.path, result.check});
        if (result.check.damaged())
            m_damaged_to_log.append({result.name, result.path});
    }
    model().set_problems(problems);
    if (!m_damaged_to_log.isEmpty() && !m_damage_log_timer.isActive())
        m_damage_log_timer.start();
}

void FileManager::log_damaged_files()
{
    // One line per file, but a library of thousands of broken files is not
    // written into the log line by line, which would hold up the window for
    // seconds: a few at a time, then how many more there are.
    constexpr int NAMED_AT_ONCE = 20;
    // Emptied up front, so results that arrive from now on belong to the next burst.
    const QList<std::pair<QString, QString>> found = std::exchange(m_damaged_to_log, {});
    int named = 0;
    int more = 0;
    for (const auto& [name, path] : found) {
        if (file_list.value(name) != path || !model().has_problem(path))
            continue; // gone, or sound again, meanwhile
        // With 27 files still damaged, the first 20 get a line each and `more` ends at 7. Files
        // skipped above use up none of the 20.
        if (named < NAMED_AT_ONCE) {
            main_window.log(LogLevel::warning, tr("Looks damaged: %1: %2").arg(name, model().problem(path)));
            ++named;
        } else {
            ++more;
        }
    }
    if (more > 0)
        main_window.log(
            LogLevel::warning,
            tr("%n more files look damaged; each is marked with a warning sign in the queue", nullptr, more));
}

// Problems are looked up by path, so two names for the same damaged path count as two.
int FileManager::damaged_count(const FileList& files) const
{
    int damaged = 0;
    for (const auto& [name, path] : files)
        if (model().has_problem(path))
            ++damaged;
    return damaged;
}

QString FileManager::problem(const QString& path) const
{
    return model().problem(path);
}

// Findings are kept in two places, the checker and the model, and both have to drop these paths or
// one would still know of them.
void FileManager::forget_checks(const QSet<QString>& paths)
{
    m_checks->forget(paths);
    model().forget_problems(paths);
}

bool FileManager::checks_idle() const
{
    // Damaged files waiting for the log timer count as unfinished work, so this can stay false for
    // up to 300 ms after the last check.
    return m_checks->idle() && m_damaged_to_log.isEmpty();
}

// Leaves m_intakes alone: a scan still under way adds its files to the emptied queue when it
// finishes.
void FileManager::clear_file_list()
{
    preset_loaded = false;
    QSet<QString> paths;
    // Collected before the list is cleared, since the checks are forgotten by path and the paths
    // are known only here.
    for (const auto& entry : file_list)
        paths.insert(entry.second);
    forget_checks(paths);
    file_list.clear();
    model().reset_table(QueueTable());
    main_window.progress_delegate->clear_all();
    update_count_label();
    main_window.header_checkbox->setChecked(false);
    main_window.log(QStringLiteral("info"), tr("File list cleared"));
}

int FileManager::row_count() const
{
    return model().table().size();
}

// ---- marks: every reader and writer of a row's mark is here ----------------------

bool FileManager::is_checked(const QString& name) const
{
    const QueueTable& table = model().table();
    const int row = table.find(name);
    // find() gives a negative row for a name that is not in the table; such a name reads as
    // unchecked.
    return row >= 0 && table.at(row).checked;
}

void FileManager::set_checked(const QString& name, bool checked)
{
    const int row = model().table().find(name);
    if (row >= 0)
        model().set_checked(row, checked);
}

int FileManager::set_all_checked(bool checked)
{
    return model().set_all_checked(checked);
}

// The order is the one shown on screen, with the current sort. Rows hidden by the search are
// included, because only the mark and the presence in file_list are tested.
QStringList FileManager::checked_names_in_table_order() const
{
    QStringList names;
    const QueueTable& table = model().table();
    names.reserve(table.checked_count());
    for (int row = 0; row < table.size(); ++row) {
        const QueueTable::Row& r = table.at(row);
        if (r.checked && file_list.contains(r.name))
            names.append(r.name);
    }
    return names;
}

// Like checked_names_in_table_order(), but keeps the unchecked rows and returns each mark, which
// is what a saved preset needs.
QList<FileManager::RowMark> FileManager::rows_in_table_order() const
{
    QList<RowMark> rows;
    const QueueTable& table = model().table();
    rows.reserve(table.size());
    for (int row = 0; row < table.size(); ++row) {
        const QueueTable::Row& r = table.at(row);
        if (file_list.contains(r.name))
            rows.append({r.name, r.checked});
    }
    return rows;
}

// A set for carrying the marks over to a newly built table: names find their mark again wherever
// sorting puts their row.
QSet<QString> FileManager::_get_current_checked_state() const
{
    QSet<QString> names;
    const QueueTable& table = model().table();
    names.reserve(table.checked_count());
    for (int row = 0; row < table.size(); ++row) {
        if (table.at(row).checked)
            names.insert(table.at(row).name);
    }
    return names;
}

// ---- the rebuild and the counter -------------------------------------------------

void FileManager::update_file_list(const QSet<QString>& previously_checked)
{
    // No sizes are at hand here, unlike after an intake, whose scan has already read them and
    // passes them along.
    rebuild(previously_checked, nullptr);
}

void FileManager::rebuild(const QSet<QString>& previously_checked, const QHash<QString, qint64>* sizes)
{
    const ZoomableTreeWidget* tree = main_window.file_tree;
    // Sorted once, by the table's current sort.
    const int sort_column = tree->isSortingEnabled() ? tree->header()->sortIndicatorSection() : -1;
    show_table(build_queue_table(file_list, previously_checked, sizes, sort_column,
                                 tree->header()->sortIndicatorOrder(), preset_loaded));
}

void FileManager::show_table(QueueTable table)
{
    // Keeps the header's checkbox from sending signals while the rows are swapped;
    // on_item_checked() is called once below, when the new table is complete.
    main_window.header_checkbox->blockSignals(true);
    model().reset_table(std::move(table));
    main_window.header_checkbox->blockSignals(false);
    update_count_label();
    main_window.on_item_checked();
    // The rows were replaced, so a search still in its box has to be applied to them again.
    if (!main_window.search_box->text().isEmpty())
        filter_files(main_window.search_box->text());
}

void FileManager::update_count_label()
{
    main_window.show_text(main_window.file_count_label, [this] { return count_text(); });
}

// tr() puts the row count in for %n first, then arg() fills the rest: 3 checked rows of 5 begin as
// "Selected: 3 / 5 files".
QString FileManager::count_text() const
{
    const QueueTable& table = model().table();
    //: %1 of the %n files in the queue are checked; %2 and %3 are their sizes.
    return tr("Selected: %1 / %n files, %2 / %3 total", nullptr, table.size())
        .arg(QString::number(table.checked_count()), format_size(table.checked_bytes()),
             format_size(table.total_bytes()));
}

// ---- statuses, colours, filter ---------------------------------------------------

void FileManager::update_file_status(const QString& file_name, const QString& status)
{
    // A name without a row is ignored, so a status that arrives after its file has left the queue
    // does no harm.
    const int row = model().table().find(file_name);
    if (row < 0)
        return;
    QColor colour = main_window.palette().color(QPalette::Text);
    // The default for every status other than the three tested below, including ones not known
    // here; the row then shows as queued in the normal text colour.
    quint8 code = QueueTable::QUEUED;
    if (status == QLatin1String("process")) {
        colour = QColor(0x21, 0x96, 0xF3);
        code = QueueTable::PROCESS;
    } else if (status == QLatin1String("done")) {
        colour = QColor(0x4C, 0xAF, 0x50);
        code = QueueTable::DONE;
    } else if (status == QLatin1String("failed")) {
        colour = QColor(0xF4, 0x43, 0x36);
        code = QueueTable::FAILED;
    }
    ZoomableTreeWidget* tree = main_window.file_tree;
    const Qt::SortOrder order = tree->header()->sortIndicatorOrder();
    // The table ends sorted by Status in the header's direction. When it is
    // already, only this row can be out of place.
    if (tree->header()->sortIndicatorSection() == QueueTable::STATUS_COLUMN) {
        // Moves the one row to its place instead of sorting the whole table for each change. `row`
        // must not be used afterwards, as it may now be another file's.
        model().set_status_and_place(row, code, colour_of(colour), order);
    } else {
        model().set_status(row, code, colour_of(colour));
        tree->sort_rows(QueueTable::STATUS_COLUMN, order);
    }
}

// Flips the marks of the selected rows, then steps the current row on by one, so repeating the
// action walks down the list.
void FileManager::invert_selected_files()
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    const std::vector<int> rows = tree->selected_rows();
    if (rows.empty())
        return;
    model().toggle_rows(rows);
    main_window.on_item_checked();
    const QModelIndex current = tree->currentIndex();
    if (!current.isValid())
        return;
    const int count = model().rowCount();
    if (count == 0)
        return;
    // Wraps at the end: of 5 rows, current row 1 leads to row 2, while row 4 gives 5, which is not
    // below 5, and leads back to row 0.
    const int target = current.row() + 1 < count ? current.row() + 1 : 0;
    tree->selectionModel()->setCurrentIndex(model().index(target, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the rows whose name contains the text, in upper or lower case alike; an empty text shows
// every row again.
void FileManager::filter_files(const QString& text)
{
    const QString needle = text.toLower();
    ZoomableTreeWidget* tree = main_window.file_tree;
    QueueModel& rows = model();
    const QueueTable& table = rows.table();
    // Only rows whose visibility changes are told to the view.
    for (int row = 0; row < table.size(); ++row) {
        const bool hide = !needle.isEmpty() && !table.at(row).name.toLower().contains(needle);
        if (hide != table.at(row).hidden) {
            // The flag in the table and the view's own state are changed together. The next call
            // compares only with the flag, so changing one alone would leave a row wrongly shown
            // or hidden.
            rows.set_hidden(row, hide);
            tree->setRowHidden(row, QModelIndex(), hide);
        }
    }
}

void FileManager::dim_unchecked_items()
{
    const QueueTable::Colour grey = colour_of(QColor(0x80, 0x80, 0x80));
    model().set_all_colours(grey, grey, true);
}

void FileManager::resort_by_status()
{
    // Rows move as soon as their Status changes while the table is sorted by it.
    ZoomableTreeWidget* tree = main_window.file_tree;
    // The bulk status changes write to all rows without placing them, so their callers come here
    // afterwards. A table sorted by another column keeps its order.
    if (tree->isSortingEnabled() && tree->header()->sortIndicatorSection() == QueueTable::STATUS_COLUMN)
        model().sort(QueueTable::STATUS_COLUMN, tree->header()->sortIndicatorOrder());
}

void FileManager::mark_all_queued()
{
    model().set_all_statuses(QueueTable::QUEUED, colour_of(main_window.palette().color(QPalette::Text)));
    resort_by_status();
}

void FileManager::reset_items_visuals()
{
    const QueueTable::Colour normal = colour_of(main_window.palette().color(QPalette::Text));
    main_window.progress_delegate->clear_all();
    // The progress belongs to the delegate and not to the model's data, so the view is told to
    // repaint directly.
    main_window.file_tree->viewport()->update();
    model().set_all_colours(normal, normal, false);
    model().set_all_statuses(QueueTable::QUEUED, normal);
    resort_by_status();
}

// ---- presets and batch export ----------------------------------------------------

QString FileManager::preset_start_directory() const
{
    // Tests whether the setting exists, not whether it is empty; the presets folder is the start
    // only until a directory has been remembered.
    if (!main_window.config->config.contains("last_preset_directory"))
        return presets_dir;
    return main_window.config->get_text("last_preset_directory");
}

void FileManager::save_preset()
{
    if (file_list.isEmpty())
        return;
    const QString chosen = main_window.dialogs->get_save_file_name(
        &main_window, tr("Save Preset"), preset_start_directory(), filter(tr("DBI Presets"), "*.dbi"));
    if (chosen.isEmpty())
        return;
    // The path written can differ from the one chosen, so everything below uses `target`; a
    // refused choice ends here, before any setting changes.
    const auto target = preset_save_path(presets_dir, chosen);
    if (!target) {
        main_window.log(LogLevel::error, tr("Error: %1").arg(target.error()));
        return;
    }
    main_window.config->set("last_preset_directory", QFileInfo(*target).absolutePath().toStdString());

    // Unchecked rows are saved too, each with its mark, and in the order now shown.
    QList<PresetEntry> entries;
    for (const RowMark& row : rows_in_table_order())
        entries.append({row.name, file_list.value(row.name), row.checked});
    // Cut down to whole microseconds since the epoch, the count handed to preset_timestamp().
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const QByteArray text = preset_text(file_stem(*target), preset_timestamp(now.time_since_epoch().count()), entries);
    if (const auto written = write_file_atomically(*target, text); !written) {
        main_window.log(LogLevel::error, tr("Error: %1").arg(written.error()));
        return;
    }
    main_window.update_presets_menu();
    main_window.log(LogLevel::success, tr("Saved preset: %1").arg(QFileInfo(*target).fileName()));
}

// An empty `path` asks the user for the file. Only then is its directory remembered, so loading
// from a given path does not move the dialogs' starting place.
void FileManager::load_preset(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = main_window.dialogs->get_open_file_name(&main_window, tr("Load Preset"), preset_start_directory(),
                                                       filter(tr("DBI Presets"), "*.dbi") + QStringLiteral(";;")
                                                           + filter(tr("All Files"), "*"));
        if (file.isEmpty())
            return;
        main_window.config->set("last_preset_directory", QFileInfo(file).absolutePath().toStdString());
    }
    // A menu entry whose file has vanished, or a dropped name that is not there.
    if (!QFileInfo::exists(file))
        return;
    preset_loaded = true;
    // A preset waits in the same queue as added files, so requests take effect in the order they
    // were made. The filled last field is what makes start_next_scan() treat it as a preset; the
    // paths and kind go unused.
    m_intakes.push_back({{}, IntakeKind::handed, {}, file});
    if (m_intakes.size() == 1)
        start_next_scan();
}

// Runs on the worker thread and therefore works only on its arguments, never on the members that
// the window's thread may be changing.
void FileManager::prepare_preset(const QString& path, const QueueSnapshot& was, PreparedIntake& prepared,
                                 const std::stop_token& stop)
{
    // Read and checked as a whole before the queue is touched: a bad preset
    // leaves the queue and the table exactly as they were.
    prepared.preset = read_preset(path);
    // After a failed read only `preset` is filled, and finish_preset() looks at nothing else in
    // that case.
    if (!*prepared.preset || stop.stop_requested())
        return;
    PresetQueue queue = preset_queue((*prepared.preset)->entries);
    prepared.checked = QSet<QString>(queue.checked.cbegin(), queue.checked.cend());
    for (const auto& [name, file] : queue.files) {
        // Tested before each file, so closing the window waits for one size to be read at most,
        // not for the whole preset.
        if (stop.stop_requested())
            return;
        // Kept by path, not by name, and handed to the table builder so that the window's thread
        // need not read the sizes again.
        prepared.scan.sizes.insert(file, readable_size(file));
    }
    prepared.files = std::move(queue.files);
    // A preset's rows are ordered by the preset rule, whatever the queue was.
    prepared.table
        = build_queue_table(prepared.files, prepared.checked, &prepared.scan.sizes, was.sort_column, was.order, true);
}

// The queued end of a preset load, on the window's thread. A preset that could not be read is
// logged and leaves file_list and the table alone, and the next waiting entry is started either
// way.
void FileManager::finish_preset(const QString& path, const QueueSnapshot& was, PreparedIntake& prepared)
{
    if (m_scan.joinable())
        m_scan.join();
    PendingIntake intake = std::move(m_intakes.front());
    m_intakes.pop_front();
    const Result<PresetContents>& read = *prepared.preset;
    if (!read) {
        main_window.log(LogLevel::error, tr("Error loading: %1").arg(read.error()));
    } else {
        for (const LeftOut& entry : read->left_out)
            main_window.log(LogLevel::warning, left_out_message(entry));
        // The preset replaces the queue, so only a changed order of the
        // table (a header click meanwhile) asks for the rows to be built again.
        const QueueSnapshot now = snapshot_sort();
        // The old paths must be gathered before file_list is replaced below; afterwards nothing
        // would tell which findings to forget.
        QSet<QString> gone;
        for (const auto& entry : file_list)
            gone.insert(entry.second);
        forget_checks(gone);
        file_list = std::move(prepared.files);
        // The prepared table was built with the preset rule on, so it also fails to fit if the
        // flag was cleared meanwhile, as add_files() does. The sizes already read are used for the
        // rebuild.
        if (now.sort_column == was.sort_column && now.order == was.order && preset_loaded)
            show_table(std::move(prepared.table));
        else
            rebuild(prepared.checked, &prepared.scan.sizes);
        main_window.log(LogLevel::info, tr("Loaded preset: %1").arg(QFileInfo(path).fileName()));
        QList<std::pair<QString, QString>> loaded;
        loaded.reserve(file_list.size());
        for (const auto& [name, file] : file_list)
            loaded.append({name, file});
        check_files(loaded);
    }
    // Reports the length of the whole queue, also after a failed load, whereas finish_scan()
    // reports only the files it found.
    emit intake_finished(int(file_list.size()));
    start_next_scan();
}

void FileManager::delete_preset()
{
    const QString chosen = main_window.dialogs->get_open_file_name(
        //: The title of the file dialog that picks a preset to delete.
        &main_window, tr("Delete"), preset_start_directory(), filter(tr("DBI Presets"), "*.dbi"));
    if (chosen.isEmpty())
        return;
    QFile file(chosen);
    // The menu is refreshed only after a successful removal; on failure the file's own error text
    // is logged with the path.
    if (!file.remove()) {
        main_window.log(LogLevel::error, tr("Error: %1: %2").arg(QDir::toNativeSeparators(chosen), file.errorString()));
        return;
    }
    main_window.update_presets_menu();
    main_window.log(LogLevel::info, tr("Deleted: %1").arg(QFileInfo(chosen).fileName()));
}

void FileManager::save_file_list_as_batch()
{
    if (file_list.isEmpty())
        return;
    //: The title of the file dialog that saves the batch file.
    const QString chosen = main_window.dialogs->get_save_file_name(&main_window, tr("Batch"), QString(),
                                                                   filter(tr("Batch", "file type"), "*.bat"));
    if (chosen.isEmpty())
        return;
    QStringList paths;
    // Names come in the order shown and only from checked rows, so the batch file lists its paths
    // in that order.
    for (const QString& name : checked_names_in_table_order())
        paths.append(file_list.value(name));
    if (paths.isEmpty()) {
        main_window.dialogs->warning(&main_window, tr("No Selection"), tr("None checked."));
        return;
    }
    const BatchFile batch = batch_text(paths);
    // Paths that cannot be written in a batch line are named in the log one by one, and the file
    // is still written with the others.
    for (const QString& left_out : batch.left_out)
        main_window.log(LogLevel::warning,
                        tr("Left out of the batch file (a batch line cannot carry its name): %1").arg(left_out));
    if (const auto written = write_file_atomically(chosen, batch.text); !written) {
        main_window.log(LogLevel::error, tr("Error: %1").arg(written.error()));
        return;
    }
    main_window.log(LogLevel::success, tr("Saved batch: %1").arg(chosen));
}
