#include "gui/widgets.h"

#include "gui/file_operations.h"
#include "gui/main_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

// ---- CustomSplitterHandle ----------------------------------------------------

CustomSplitterHandle::CustomSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{ }

void CustomSplitterHandle::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    auto* owner = qobject_cast<CustomSplitter*>(splitter());
    if (!owner)
        return;
    const QList<int> sizes = owner->sizes();
    const int k = owner->indexOf(this);
    if (k <= 0 || k >= sizes.size())
        return;

    QList<int> requested = sizes;
    if (sizes[k] == 0) {
        requested[k] = 200;
        // The first of the largest panes gives the room back, if it can spare it.
        const auto largest = std::max_element(sizes.cbegin(), sizes.cend()) - sizes.cbegin();
        if (requested[largest] > 200)
            requested[largest] -= 200;
    } else {
        requested[k - 1] += sizes[k];
        requested[k] = 0;
    }
    owner->setSizes(requested);
}

void CustomSplitterHandle::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();
    if (is_collapsed) {
        painter.fillRect(area, QColor(0x21, 0x96, 0xF3));
        return;
    }
    QColor grip = palette().color(QPalette::Text);
    grip.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(grip);
    const QPointF centre = area.center();
    for (const int offset : {-8, 0, 8}) {
        const QPointF dot = orientation() == Qt::Vertical ? centre + QPointF(offset, 0) : centre + QPointF(0, offset);
        painter.drawEllipse(dot, 2.0, 2.0);
    }
}

// ---- CustomSplitter ----------------------------------------------------------

CustomSplitter::CustomSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) { }

void CustomSplitter::setSizes(const QList<int>& sizes)
{
    QSplitter::setSizes(sizes);
    emit sizes_changed();
}

QSplitterHandle* CustomSplitter::createHandle()
{
    return new CustomSplitterHandle(orientation(), this);
}

void mark_collapsed_handles(QSplitter* splitter)
{
    const QList<int> sizes = splitter->sizes();
    for (int k = 1; k < splitter->count(); ++k) {
        if (auto* handle = qobject_cast<CustomSplitterHandle*>(splitter->handle(k))) {
            handle->is_collapsed = sizes.value(k) == 0;
            handle->update();
        }
    }
}

// ---- FileTreeWidgetItem ------------------------------------------------------

std::tuple<int, qint64, QString> FileTreeWidgetItem::_get_status_sort_tuple() const
{
    const int status = data(3, Qt::UserRole).toInt();
    const QString name = text(1);
    if (status == 1)
        return {0, 0, name};
    if (status == 2)
        return {1, -data(2, Qt::UserRole).toLongLong(), name};

    const auto* tree = qobject_cast<const ZoomableTreeWidget*>(treeWidget());
    const bool preset_loaded = tree && tree->file_manager && tree->file_manager->preset_loaded;
    if (preset_loaded && tree) {
        const QWidget* cell = tree->itemWidget(const_cast<FileTreeWidgetItem*>(this), 0);
        const QCheckBox* box = cell ? cell->findChild<QCheckBox*>() : nullptr;
        if (box && !box->isChecked())
            return {3, 0, name};
    }
    return {2, 0, name};
}

bool FileTreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* tree = treeWidget();
    const int column = tree ? tree->sortColumn() : 0;
    if (column == 3) {
        if (const auto* row = dynamic_cast<const FileTreeWidgetItem*>(&other))
            return _get_status_sort_tuple() < row->_get_status_sort_tuple();
    }
    if (column == 2)
        return data(2, Qt::UserRole).toLongLong() < other.data(2, Qt::UserRole).toLongLong();
    return QTreeWidgetItem::operator<(other);
}

// ---- ZoomableTreeWidget ------------------------------------------------------

ZoomableTreeWidget::ZoomableTreeWidget(MainWindow* main_window)
    : QTreeWidget(main_window), file_manager(main_window->file_manager.get())
{
    sortByColumn(3, Qt::AscendingOrder);
    header()->setSortIndicatorShown(true);
}

void ZoomableTreeWidget::apply_zoom()
{
    const int size = base_font_size + zoom_level;
    QFont zoomed = font();
    if (size > 0)
        zoomed.setPointSize(size);
    setFont(zoomed);
    setStyleSheet(QStringLiteral("QTreeWidget { font-size: %1pt; }").arg(size));
}

void ZoomableTreeWidget::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier) {
        QTreeWidget::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        zoom_level = std::min(zoom_level + 1, max_zoom);
    else
        zoom_level = std::max(zoom_level - 1, min_zoom);
    apply_zoom();
    event->accept();
}

void ZoomableTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit space_pressed();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// ---- ProgressDelegate --------------------------------------------------------

ProgressDelegate::ProgressDelegate(QTreeWidget* tree, QObject* parent) : QStyledItemDelegate(parent), tree_widget(tree)
{ }

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QTreeWidgetItem* row = tree_widget ? tree_widget->itemFromIndex(index.siblingAtColumn(1)) : nullptr;
    if (row) {
        const QString name = row->text(1);
        const bool skipped = skipped_files.contains(name);
        const int progress = progress_data.value(name, 0);
        if (skipped || progress > 0) {
            painter->save();
            int total_width = 0;
            for (int column = 0; column < tree_widget->columnCount(); ++column) {
                if (!tree_widget->isColumnHidden(column))
                    total_width += tree_widget->columnWidth(column);
            }
            const int width = skipped ? total_width : int(double(total_width) * progress / 100.0);
            const QRect bar(0, option.rect.top(), width, option.rect.height());
            painter->setClipRect(option.rect);
            painter->fillRect(bar, skipped ? skipped_color : progress_color);
            painter->restore();
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void ProgressDelegate::set_progress(const QString& file_name, int percent)
{
    progress_data.insert(file_name, std::clamp(percent, 0, 100));
}

void ProgressDelegate::mark_skipped(const QString& file_name)
{
    skipped_files.insert(file_name);
}

void ProgressDelegate::clear_all()
{
    progress_data.clear();
    skipped_files.clear();
}

void ProgressDelegate::set_theme_color(const QString& hex_color)
{
    QColor colour(hex_color);
    colour.setAlpha(60);
    progress_color = colour;
}
