// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <vector>

class FileManager;
class MainWindow;

// A splitter handle that folds the pane below it into the pane above on a
// double-click, and shows a solid bar while that pane is collapsed.
class CustomSplitterHandle final : public QSplitterHandle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomSplitterHandle)

public:
    CustomSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

    bool is_collapsed = false;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CustomSplitter final : public QSplitter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomSplitter)

public:
    explicit CustomSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    // QSplitter::setSizes is not virtual: size changes that must be announced
    // go through this one.
    void setSizes(const QList<int>& sizes);

signals:
    void sizes_changed();

protected:
    QSplitterHandle* createHandle() override;
};

// Sets every handle's collapsed mark from the current pane sizes.
void mark_collapsed_handles(QSplitter* splitter);

class QueueModel;

// The queue table: a view over the queue's rows (`model()` is its
// QueueModel). Ctrl+wheel zooms its font; a plain Space is reported rather
// than handled, so the window can toggle the selected rows.
class ZoomableTreeWidget final : public QTreeView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoomableTreeWidget)

public:
    explicit ZoomableTreeWidget(MainWindow* main_window);

    void apply_zoom();
    QueueModel* queue_model() const { return m_model; }
    // Sorts by `column` and shows it in the header, also when the header
    // already shows that column and order (the header then stays silent).
    void sort_rows(int column, Qt::SortOrder order);
    // The selected rows, top to bottom, read from the selection's ranges in
    // one pass (asking row by row costs a pass over the ranges per row).
    std::vector<int> selected_rows() const;

    FileManager* file_manager = nullptr;
    int zoom_level = 0;
    int base_font_size = 9;
    int min_zoom = -5;
    int max_zoom = 10;

signals:
    void space_pressed();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QueueModel* m_model = nullptr;
};

// Paints each row's transfer progress as a bar behind the row, and the row's
// mark as a check box centred in the first column.
class ProgressDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressDelegate)

public:
    ProgressDelegate(QTreeView* tree_widget, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the check box of a first-column cell at `cell` is drawn.
    QRect check_box_rect(const QStyleOptionViewItem& option) const;

    void set_progress(const QString& file_name, int percent);
    void mark_skipped(const QString& file_name);
    void clear_all();
    void set_theme_color(const QString& hex_color);

    QTreeView* tree_widget = nullptr;
    QHash<QString, int> progress_data;
    QSet<QString> skipped_files;
    QColor progress_color{33, 150, 243, 50};
    QColor skipped_color{244, 67, 54, 80};
};
