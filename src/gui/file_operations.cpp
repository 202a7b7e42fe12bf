#include "gui/file_operations.h"

#include "gui/main_window.h"
#include "gui/widgets.h"
#include "transfer/config_manager.h"
#include "transfer/file_intake.h"
#include "transfer/presets.h"
#include "transfer/transfer_types.h"
#include "transfer/utility_functions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <chrono>

namespace {

QList<QTreeWidgetItem*> all_rows(const QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> rows;
    rows.reserve(tree->topLevelItemCount());
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows.append(tree->topLevelItem(i));
    return rows;
}

} // namespace

FileManager::FileManager(MainWindow& window, const QString& dir) : main_window(window), presets_dir(dir)
{
    // Only the last level is created: a missing base folder is not ours to make.
    if (!QFileInfo(presets_dir).isDir())
        QDir().mkdir(presets_dir);
}

QCheckBox* FileManager::row_check_box(const QTreeWidgetItem* row)
{
    if (!row || !row->treeWidget())
        return nullptr;
    QWidget* cell = row->treeWidget()->itemWidget(const_cast<QTreeWidgetItem*>(row), 0);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

bool FileManager::is_supported_file(const QString& path)
{
    return ::is_supported_file(path);
}

void FileManager::add_files()
{
    preset_loaded = false;
    const QStringList chosen = main_window.dialogs->get_open_file_names(
        &main_window, QStringLiteral("Select Files"), main_window.config->get_text("last_file_directory"),
        QStringLiteral("Switch Files (*.nsp *.nsz *.xci *.xcz);;All Files (*)"));
    if (chosen.isEmpty())
        return;
    QSet<QString> checked = _get_current_checked_state();
    main_window.config->set("last_file_directory", QFileInfo(chosen.first()).absolutePath().toStdString());
    int count = 0;
    for (const QString& path : chosen) {
        if (!::is_supported_file(path))
            continue;
        take_in(file_list, path);
        checked.insert(QFileInfo(path).fileName());
        ++count;
    }
    if (count > 0) {
        update_file_list(checked);
        main_window.log(QStringLiteral("info"), QStringLiteral("Added %1 files").arg(count));
    }
}

void FileManager::add_folder()
{
    preset_loaded = false;
    const QString folder = main_window.dialogs->get_existing_directory(
        &main_window, QStringLiteral("Select Folder"), main_window.config->get_text("last_folder_directory"));
    if (folder.isEmpty())
        return;
    QSet<QString> checked = _get_current_checked_state();
    main_window.config->set("last_folder_directory", folder.toStdString());
    const QStringList found = walk_folder(folder);
    for (const QString& path : found) {
        take_in(file_list, path);
        checked.insert(QFileInfo(path).fileName());
    }
    if (found.isEmpty()) {
        main_window.log(QStringLiteral("warning"), QStringLiteral("No supported files found"));
        return;
    }
    update_file_list(checked);
    main_window.log(QStringLiteral("info"), QStringLiteral("Added %1 files from folder").arg(found.size()));
}

int FileManager::take_in_paths(const QStringList& paths)
{
    const QStringList found = collect_paths(paths);
    if (found.isEmpty())
        return 0;
    QSet<QString> checked = _get_current_checked_state();
    for (const QString& path : found) {
        take_in(file_list, path);
        checked.insert(QFileInfo(path).fileName());
    }
    update_file_list(checked);
    return int(found.size());
}

void FileManager::clear_file_list()
{
    preset_loaded = false;
    file_list.clear();
    main_window.file_tree->clear();
    main_window.progress_delegate->clear_all();
    update_count_label();
    main_window.header_checkbox->setChecked(false);
    main_window.log(QStringLiteral("info"), QStringLiteral("File list cleared"));
}

int FileManager::row_count() const
{
    return main_window.file_tree->topLevelItemCount();
}

bool FileManager::is_checked(const QString& name) const
{
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        if (row->text(1) == name) {
            const QCheckBox* box = row_check_box(row);
            return box && box->isChecked();
        }
    }
    return false;
}

void FileManager::set_checked(const QString& name, bool checked)
{
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        if (row->text(1) == name) {
            if (QCheckBox* box = row_check_box(row))
                box->setChecked(checked);
            break;
        }
    }
    main_window.on_item_checked();
}

QStringList FileManager::checked_names_in_table_order() const
{
    QStringList names;
    for (const RowMark& row : rows_in_table_order()) {
        if (row.checked)
            names.append(row.name);
    }
    return names;
}

QList<FileManager::RowMark> FileManager::rows_in_table_order() const
{
    QList<RowMark> rows;
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        if (!file_list.contains(row->text(1)))
            continue;
        const QCheckBox* box = row_check_box(row);
        rows.append({row->text(1), box && box->isChecked()});
    }
    return rows;
}

QSet<QString> FileManager::_get_current_checked_state() const
{
    QSet<QString> names;
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        const QCheckBox* box = row_check_box(row);
        if (box && box->isChecked())
            names.insert(row->text(1));
    }
    return names;
}

void FileManager::update_file_list(const QSet<QString>& previously_checked)
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    tree->clear();
    main_window.header_checkbox->blockSignals(true);
    for (const auto& [name, path] : file_list) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        auto* row = new FileTreeWidgetItem();
        tree->addTopLevelItem(row); // the table owns the row from here on

        auto* box = new QCheckBox();
        box->setChecked(previously_checked.contains(name));
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        // stateChanged(int) is deprecated from Qt 6.7 on.
        QObject::connect(box, &QCheckBox::checkStateChanged, &main_window, &MainWindow::on_item_checked);
#else
        QObject::connect(box, &QCheckBox::stateChanged, &main_window, &MainWindow::on_item_checked);
#endif
        auto* cell = new QWidget();
        auto* layout = new QHBoxLayout(cell);
        layout->addWidget(box);
        layout->setAlignment(Qt::AlignCenter);
        layout->setContentsMargins(0, 0, 0, 0);

        const qint64 size = info.size();
        row->setText(1, name);
        row->setText(2, format_size(size));
        row->setData(2, Qt::UserRole, size);
        row->setText(3, QStringLiteral("Queued"));
        row->setData(3, Qt::UserRole, 0);
        row->setText(4, path);
        tree->setItemWidget(row, 0, cell);
    }
    main_window.header_checkbox->blockSignals(false);
    update_count_label();
    main_window.on_item_checked();
    if (!main_window.search_box->text().isEmpty())
        filter_files(main_window.search_box->text());
}

void FileManager::update_count_label()
{
    int rows = 0;
    int checked_rows = 0;
    qint64 total = 0;
    qint64 checked_size = 0;
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        const qint64 size = row->data(2, Qt::UserRole).toLongLong();
        ++rows;
        total += size;
        const QCheckBox* box = row_check_box(row);
        if (box && box->isChecked()) {
            ++checked_rows;
            checked_size += size;
        }
    }
    main_window.file_count_label->setText(QStringLiteral("Selected: %1 / %2 files, %3 / %4 total")
                                              .arg(checked_rows)
                                              .arg(rows)
                                              .arg(format_size(checked_size), format_size(total)));
}

void FileManager::update_file_status(const QString& file_name, const QString& status)
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItem* candidate : all_rows(tree)) {
        if (candidate->text(1) == file_name) {
            row = candidate;
            break;
        }
    }
    if (!row)
        return;
    QString text = QStringLiteral("Queued");
    QColor colour = main_window.palette().color(QPalette::Text);
    int code = 0;
    if (status == QLatin1String("process")) {
        text = QStringLiteral("🔄 Process");
        colour = QColor(0x21, 0x96, 0xF3);
        code = 1;
    } else if (status == QLatin1String("done")) {
        text = QStringLiteral("✅ Done");
        colour = QColor(0x4C, 0xAF, 0x50);
        code = 2;
    } else if (status == QLatin1String("failed")) {
        text = QStringLiteral("❌ Failed");
        colour = QColor(0xF4, 0x43, 0x36);
        code = 3;
    }
    row->setText(3, text);
    row->setForeground(3, colour);
    row->setData(3, Qt::UserRole, code);
    tree->sortItems(3, tree->header()->sortIndicatorOrder());
}

void FileManager::invert_selected_files()
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.isEmpty())
        return;
    for (const QTreeWidgetItem* row : selected) {
        if (QCheckBox* box = row_check_box(row))
            box->setChecked(!box->isChecked());
    }
    main_window.on_item_checked();
    if (QTreeWidgetItem* current = tree->currentItem()) {
        const int i = tree->indexOfTopLevelItem(current);
        const int count = tree->topLevelItemCount();
        QTreeWidgetItem* target = i + 1 < count ? tree->topLevelItem(i + 1) : tree->topLevelItem(0);
        if (target) {
            tree->clearSelection();
            target->setSelected(true);
            tree->setCurrentItem(target);
        }
    }
}

void FileManager::filter_files(const QString& text)
{
    const QString needle = text.toLower();
    for (QTreeWidgetItem* row : all_rows(main_window.file_tree))
        row->setHidden(!row->text(1).toLower().contains(needle));
}

void FileManager::dim_unchecked_items()
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    const QColor grey(0x80, 0x80, 0x80);
    for (QTreeWidgetItem* row : all_rows(tree)) {
        const QCheckBox* box = row_check_box(row);
        if (box && box->isChecked())
            continue;
        for (int column = 0; column < tree->columnCount(); ++column)
            row->setForeground(column, grey);
    }
}

void FileManager::mark_all_queued()
{
    const QColor normal = main_window.palette().color(QPalette::Text);
    // Collected first: each status change moves its row while sorted by Status.
    const QList<QTreeWidgetItem*> rows = all_rows(main_window.file_tree);
    for (QTreeWidgetItem* row : rows) {
        row->setText(3, QStringLiteral("Queued"));
        row->setForeground(3, normal);
        row->setData(3, Qt::UserRole, 0);
    }
}

void FileManager::reset_items_visuals()
{
    ZoomableTreeWidget* tree = main_window.file_tree;
    const QBrush normal(main_window.palette().color(QPalette::Text));
    main_window.progress_delegate->clear_all();
    tree->viewport()->update();
    // Collected first: each status change moves its row while sorted by Status.
    const QList<QTreeWidgetItem*> rows = all_rows(tree);
    for (QTreeWidgetItem* row : rows) {
        for (int column = 0; column < tree->columnCount(); ++column)
            row->setForeground(column, normal);
        row->setText(3, QStringLiteral("Queued"));
        row->setData(3, Qt::UserRole, 0);
    }
}

// ---- presets and batch export ----------------------------------------------------

QString FileManager::preset_start_directory() const
{
    if (!main_window.config->config.contains("last_preset_directory"))
        return presets_dir;
    return main_window.config->get_text("last_preset_directory");
}

void FileManager::save_preset()
{
    if (file_list.isEmpty())
        return;
    const QString chosen = main_window.dialogs->get_save_file_name(
        &main_window, QStringLiteral("Save Preset"), preset_start_directory(), QStringLiteral("DBI Presets (*.dbi)"));
    if (chosen.isEmpty())
        return;
    const auto target = preset_save_path(presets_dir, chosen);
    if (!target) {
        main_window.log(LogLevel::error, QStringLiteral("Error: %1").arg(target.error()));
        return;
    }
    main_window.config->set("last_preset_directory", QFileInfo(*target).absolutePath().toStdString());

    QList<PresetEntry> entries;
    for (const RowMark& row : rows_in_table_order())
        entries.append({row.name, file_list.value(row.name), row.checked});
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const QByteArray text = preset_text(file_stem(*target), preset_timestamp(now.time_since_epoch().count()), entries);
    if (const auto written = write_file_atomically(*target, text); !written) {
        main_window.log(LogLevel::error, QStringLiteral("Error: %1").arg(written.error()));
        return;
    }
    main_window.update_presets_menu();
    main_window.log(LogLevel::success, QStringLiteral("Saved preset: %1").arg(QFileInfo(*target).fileName()));
}

void FileManager::load_preset(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = main_window.dialogs->get_open_file_name(&main_window, QStringLiteral("Load Preset"),
                                                       preset_start_directory(),
                                                       QStringLiteral("DBI Presets (*.dbi);;All Files (*)"));
        if (file.isEmpty())
            return;
        main_window.config->set("last_preset_directory", QFileInfo(file).absolutePath().toStdString());
    }
    // A menu entry whose file has vanished, or a dropped name that is not there.
    if (!QFileInfo::exists(file))
        return;
    preset_loaded = true;
    // Read and checked as a whole before the queue is touched: a bad preset
    // leaves the queue and the table exactly as they were.
    const auto entries = read_preset(file);
    if (!entries) {
        main_window.log(LogLevel::error, QStringLiteral("Error loading: %1").arg(entries.error()));
        return;
    }
    PresetQueue queue = preset_queue(*entries);
    file_list = std::move(queue.files);
    update_file_list(QSet<QString>(queue.checked.cbegin(), queue.checked.cend()));
    main_window.log(LogLevel::info, QStringLiteral("Loaded preset: %1").arg(QFileInfo(file).fileName()));
}

void FileManager::delete_preset()
{
    const QString chosen = main_window.dialogs->get_open_file_name(
        &main_window, QStringLiteral("Delete"), preset_start_directory(), QStringLiteral("DBI Presets (*.dbi)"));
    if (chosen.isEmpty())
        return;
    QFile file(chosen);
    if (!file.remove()) {
        main_window.log(LogLevel::error,
                        QStringLiteral("Error: %1: %2").arg(QDir::toNativeSeparators(chosen), file.errorString()));
        return;
    }
    main_window.update_presets_menu();
    main_window.log(LogLevel::info, QStringLiteral("Deleted: %1").arg(QFileInfo(chosen).fileName()));
}

void FileManager::save_file_list_as_batch()
{
    if (file_list.isEmpty())
        return;
    const QString chosen = main_window.dialogs->get_save_file_name(&main_window, QStringLiteral("Batch"), QString(),
                                                                   QStringLiteral("Batch (*.bat)"));
    if (chosen.isEmpty())
        return;
    QStringList paths;
    for (const QString& name : checked_names_in_table_order())
        paths.append(file_list.value(name));
    if (paths.isEmpty()) {
        main_window.dialogs->warning(&main_window, QStringLiteral("No Selection"), QStringLiteral("None checked."));
        return;
    }
    const BatchFile batch = batch_text(paths);
    for (const QString& left_out : batch.left_out)
        main_window.log(
            LogLevel::warning,
            QStringLiteral("Left out of the batch file (a batch line cannot carry its name): %1").arg(left_out));
    if (const auto written = write_file_atomically(chosen, batch.text); !written) {
        main_window.log(LogLevel::error, QStringLiteral("Error: %1").arg(written.error()));
        return;
    }
    main_window.log(LogLevel::success, QStringLiteral("Saved batch: %1").arg(chosen));
}
