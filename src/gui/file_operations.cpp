#include "gui/file_operations.h"

#include "gui/main_window.h"
#include "gui/widgets.h"
#include "transfer/config_manager.h"
#include "transfer/file_intake.h"
#include "transfer/utility_functions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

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
    for (const QTreeWidgetItem* row : all_rows(main_window.file_tree)) {
        const QCheckBox* box = row_check_box(row);
        if (box && box->isChecked() && file_list.contains(row->text(1)))
            names.append(row->text(1));
    }
    return names;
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
        QObject::connect(box, &QCheckBox::stateChanged, &main_window, &MainWindow::on_item_checked);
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

// Presets and batch export arrive with their own change; until then these
// operations do nothing and report nothing.
void FileManager::save_preset() { }

void FileManager::load_preset(const QString& /*path*/) { }

void FileManager::delete_preset() { }

void FileManager::save_file_list_as_batch() { }
