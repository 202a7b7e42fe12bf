// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_intake.h"
#include "transfer/file_list.h"
#include "transfer/install_check_queue.h"
#include "transfer/presets.h"
#include "transfer/queue_table.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class MainWindow;
class QueueModel;

// The queue and the queue table's contents. Widgets are reached only through
// the window's handles.
class FileManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileManager)

public:
    // `presets_dir` is where presets live; the folder is created when missing.
    FileManager(MainWindow& main_window, const QString& presets_dir);
    ~FileManager() override;

    // Intake.
    static bool is_supported_file(const QString& path);
    void add_files();
    void add_folder();
    void clear_file_list();
    void update_file_list(const QSet<QString>& previously_checked);
    void update_count_label();
    // "Selected: 2 / 3 files, 1.0 GB / 1.5 GB total" for the table as it is now.
    QString count_text() const;
    // Takes the existing supported files and folders among `paths`; returns
    // how many files were taken in (the table is rebuilt when any were).
    int take_in_paths(const QStringList& paths);
    // The same for any kind of intake, with the walk, the link resolution and
    // the size reading done on a thread of its own, so a library of tens of
    // thousands of files does not hold up the window. The result is taken in
    // on the GUI thread, intakes in the order they were asked for; `done` then
    // runs with the count, and `intake_finished` follows.
    void take_in_async(const QStringList& paths, IntakeKind kind, std::function<void(int count)> done = {});
    // Whether an intake is still being read or waits for its turn.
    bool intake_pending() const { return !m_intakes.empty(); }

    // Row looks and marks.
    void update_file_status(const QString& file_name, const QString& status);
    void invert_selected_files();
    void filter_files(const QString& text);
    void dim_unchecked_items();
    void reset_items_visuals();
    // Every row's status back to Queued, as update_file_status(name, "") on
    // each row would leave it; greyed rows stay grey.
    void mark_all_queued();

    // Presets and batch export.
    void save_preset();
    // Without a path, asks for one. The file is read, checked and made into
    // the new table on the intake thread, so a preset of tens of thousands of
    // entries does not hold up the window; it replaces the queue in one step
    // on the GUI thread, in turn with the intakes asked for before it.
    void load_preset(const QString& path = QString());
    void delete_preset();
    void save_file_list_as_batch();
    // Where the preset dialogs open: the stored folder (also when empty);
    // the presets folder only when the settings hold no such key at all.
    QString preset_start_directory() const;

    MainWindow& main_window;
    FileList file_list;
    QString presets_dir;
    bool preset_loaded = false;

    // How many rows the table holds, hidden ones included.
    int row_count() const;

    // Check marks. Every reader and writer of a row's mark goes through these.
    // Whether the first row named `name`, from the top, is checked.
    bool is_checked(const QString& name) const;
    // Sets the mark of the first row named `name`, from the top; the header
    // box and the counter follow.
    void set_checked(const QString& name, bool checked);
    // The names of the checked rows that are keys of `file_list`, from the
    // top in the table's current order; rows hidden by the filter count.
    QStringList checked_names_in_table_order() const;
    // Every row whose name is a key of `file_list`, with its mark, from the
    // top in the table's current order.
    struct RowMark
    {
        QString name;
        bool checked = false;
    };
    QList<RowMark> rows_in_table_order() const;

    // Sets every row's mark; returns how many changed (the header box and
    // the counter follow when any did).
    int set_all_checked(bool checked);

    // The table's rows, marks and order.
    QueueModel& model() const;

    // The header check of the queued files: files taken in are checked in
    // the background; a damaged one gets a sign and a tool tip in its row
    // and a warning line in the log. Keeps its row, status and mark.
    // How many entries of `files` are known to be damaged.
    int damaged_count(const FileList& files) const;
    // What is known to be wrong with the file at `path` (empty: nothing).
    QString problem(const QString& path) const;
    // The checks of these paths are no longer wanted (their rows went away).
    void forget_checks(const QSet<QString>& paths);
    // Whether every check asked for has been made and shown.
    bool checks_idle() const;
    // How files are checked; tests replace it.
    void set_install_checker(InstallCheckQueue::Checker checker) { m_checks->set_checker(std::move(checker)); }

signals:
    void intake_finished(int count);

private:
    QSet<QString> _get_current_checked_state() const;
    // Logs the files left out, takes the found ones in and rebuilds; the count.
    int apply_intake(const IntakeScan& scan);
    // The rebuild, with the sizes already read where `sizes` holds them.
    void rebuild(const QSet<QString>& previously_checked, const QHash<QString, qint64>* sizes);
    // Shows the rows of a rebuild, then the counter, the header box and the filter follow.
    void show_table(QueueTable table);
    // Re-sorts after statuses changed in bulk, when the table is sorted by Status.
    void resort_by_status();
    // What the queue looked like when an intake started; the intake
    // prepares the whole table from it on its own thread, and that table is
    // shown as it is if nothing of this has changed by the time it is done.
    struct QueueSnapshot
    {
        FileList files;
        QSet<QString> checked;
        int sort_column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        bool preset_loaded = false;
        quint64 mark_changes = 0;
    };
    struct PreparedIntake
    {
        IntakeScan scan;
        FileList files;
        QueueTable table;
        // A preset's load: what it gave, or why it could not be read.
        std::optional<Result<PresetContents>> preset;
        QSet<QString> checked;
    };
    QueueSnapshot snapshot() const;
    // The same without the files and marks.
    QueueSnapshot snapshot_sort() const;
    bool still_current(const QueueSnapshot& was) const;
    void start_next_scan();
    void finish_scan(const QueueSnapshot& was, PreparedIntake& prepared);

    struct PendingIntake
    {
        QStringList paths;
        IntakeKind kind = IntakeKind::handed;
        std::function<void(int)> done;
        QString preset; // a preset to load in place of the queue, when not empty
    };
    // Checks these (name, path) files anew, in the background.
    void check_files(const QList<std::pair<QString, QString>>& files);
    void show_checks(const QList<CheckedFile>& results);
    void log_damaged_files();
    std::unique_ptr<InstallCheckQueue> m_checks;
    QList<std::pair<QString, QString>> m_damaged_to_log; // name, path
    QTimer m_damage_log_timer;
    // Reads a preset and prepares the table it makes, off the GUI thread.
    static void prepare_preset(const QString& path, const QueueSnapshot& was, PreparedIntake& prepared,
                               const std::stop_token& stop);
    void finish_preset(const QString& path, const QueueSnapshot& was, PreparedIntake& prepared);
    std::deque<PendingIntake> m_intakes;
    std::jthread m_scan;
};
