// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets.h"

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/queue_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

// ---- CustomSplitterHandle ----------------------------------------------------

CustomSplitterHandle::CustomSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{ }

// Folds or unfolds pane k, the one after this handle, by working on a copy of the sizes. With
// sizes 300, 150, 500 and k = 1, folding asks for 450, 0, 500; from 300, 0, 500, unfolding asks
// for 300, 200, 300.
void CustomSplitterHandle::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    auto* owner = qobject_cast<CustomSplitter*>(splitter());
    if (!owner)
        return;
    const QList<int> sizes = owner->sizes();
    const int k = owner->indexOf(this);
    // Handle 0 has no pane before it to take the room, so the fold below may rely on k - 1 being a
    // valid index.
    if (k <= 0 || k >= sizes.size())
        return;

    QList<int> requested = sizes;
    if (sizes[k] == 0) {
        requested[k] = 200;
        // The first of the largest panes gives the room back, if it can spare it.
        const auto largest = std::max_element(sizes.cbegin(), sizes.cend()) - sizes.cbegin();
        // If the largest pane has 200 pixels or fewer it keeps its size, and the request adds up
        // to more than there is; QSplitter then fits the sizes to the room it has.
        if (requested[largest] > 200)
            requested[largest] -= 200;
    } else {
        requested[k - 1] += sizes[k];
        requested[k] = 0;
    }
    // Goes through CustomSplitter's own setSizes, so sizes_changed is emitted; is_collapsed isn't
    // touched here and stays as it was until mark_collapsed_handles runs.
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
        // A vertical splitter stacks its panes, so its handle is a wide, flat bar and the three
        // dots lie side by side; otherwise they stand one above the other.
        const QPointF dot = orientation() == Qt::Vertical ? centre + QPointF(offset, 0) : centre + QPointF(0, offset);
        painter.drawEllipse(dot, 2.0, 2.0);
    }
}

// ---- CustomSplitter ----------------------------------------------------------

CustomSplitter::CustomSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) { }

// Emits even when the sizes come out unchanged. A call through a plain QSplitter pointer reaches
// the base method and emits nothing.
void CustomSplitter::setSizes(const QList<int>& sizes)
{
    QSplitter::setSizes(sizes);
    emit sizes_changed();
}

// The handles must be of this type: mark_collapsed_handles casts to it and skips others.
QSplitterHandle* CustomSplitter::createHandle()
{
    return new CustomSplitterHandle(orientation(), this);
}

void mark_collapsed_handles(QSplitter* splitter)
{
    const QList<int> sizes = splitter->sizes();
    // Starts at 1 because QSplitter keeps handle 0 hidden; handle k belongs to pane k, which
    // counts as collapsed at size 0.
    for (int k = 1; k < splitter->count(); ++k) {
        if (auto* handle = qobject_cast<CustomSplitterHandle*>(splitter->handle(k))) {
            handle->is_collapsed = sizes.value(k) == 0;
            handle->update();
        }
    }
}

// ---- ZoomableTreeWidget ------------------------------------------------------

ZoomableTreeWidget::ZoomableTreeWidget(MainWindow* main_window)
    : QTreeView(main_window), file_manager(main_window->file_manager.get()), m_model(new QueueModel(this))
{
    // The hook keeps the raw pointer and reads the flag anew at each call, so the file manager
    // must exist before this view is built and outlive the calls.
    if (file_manager) {
        const FileManager* files = file_manager;
        m_model->preset_loaded = [files] { return files->preset_loaded; };
    }
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Needs the model set above, as this sorts its rows at once.
    sortByColumn(3, Qt::AscendingOrder);
    header()->setSortIndicatorShown(true);
}

void ZoomableTreeWidget::sort_rows(int column, Qt::SortOrder order)
{
    {
        // Silences the header only while the indicator is set; otherwise whatever listens to
        // sortIndicatorChanged would take this for a click. The rows are then sorted by the
        // explicit call below.
        const QSignalBlocker quiet(header());
        header()->setSortIndicator(column, order);
    }
    header()->viewport()->update();
    m_model->sort(column, order);
}

std::vector<int> ZoomableTreeWidget::selected_rows() const
{
    const int count = m_model->rowCount();
    // One flag per row removes duplicates and gives ascending order whatever the order of the
    // ranges: ranges 5 to 6, 2 to 3 and 3 to 3 give 2, 3, 5, 6.
    std::vector<char> chosen(std::size_t(count), 0);
    const QItemSelection ranges = selectionModel()->selection();
    for (const QItemSelectionRange& range : ranges) {
        for (int row = std::max(range.top(), 0); row <= std::min(range.bottom(), count - 1); ++row)
            chosen[std::size_t(row)] = 1;
    }
    std::vector<int> rows;
    for (int row = 0; row < count; ++row) {
        if (chosen[std::size_t(row)])
            rows.push_back(row);
    }
    return rows;
}

// Must be called after zoom_level or base_font_size is changed from outside, since nothing else
// applies them. With the initial values the size runs from 9 - 5 = 4 to 9 + 10 = 19 points.
void ZoomableTreeWidget::apply_zoom()
{
    const int size = base_font_size + zoom_level;
    QFont zoomed = font();
    if (size > 0)
        zoomed.setPointSize(size);
    setFont(zoomed);
    // A size in a style sheet wins over the widget's font, so both are set. This replaces the
    // view's whole sheet, including rules set by other code.
    setStyleSheet(QStringLiteral("QTreeView { font-size: %1pt; }").arg(size));
}

void ZoomableTreeWidget::wheelEvent(QWheelEvent* event)
{
    // Only Ctrl alone zooms; Ctrl+Shift, for example, goes to the normal scrolling. Each event
    // moves one step, however far the wheel turned.
    if (event->modifiers() != Qt::ControlModifier) {
        QTreeView::wheelEvent(event);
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
    QTreeView::keyPressEvent(event);
}

// ---- ProgressDelegate --------------------------------------------------------

ProgressDelegate::ProgressDelegate(QTreeView* tree, QObject* parent)
    : QStyledItemDelegate(parent), tree_widget(tree) { }

// Both paint and editorEvent take the box from here, so the area that reacts to clicks is the one
// drawn. The style gives only the size: a 16 by 16 box in a 40 by 24 cell sits 12 from its left
// and 4 from its top.
QRect ProgressDelegate::check_box_rect(const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem probe(option);
    // Set on a copy, because the style reserves room for a box only when this flag is present.
    probe.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &probe, widget).size();
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The text of column 1 is the key, so set_progress and mark_skipped must be given exactly that
    // text, and rows with equal text share one state.
    const QString name = index.siblingAtColumn(1).data().toString();
    const bool skipped = skipped_files.contains(name);
    const int progress = progress_data.value(name, 0);
    if (tree_widget && (skipped || progress > 0)) {
        painter->save();
        int total_width = 0;
        const int columns = tree_widget->model() ? tree_widget->model()->columnCount() : 0;
        for (int column = 0; column < columns; ++column) {
            if (!tree_widget->isColumnHidden(column))
                total_width += tree_widget->columnWidth(column);
        }
        // Each cell computes the bar for the whole row and clips it to itself, so the pieces join
        // up. With columns of 40, 160, 100 and 100, 60 percent is 240 pixels: two full columns and
        // 40 pixels of the third. A skipped row is filled entirely, whatever its progress.
        const int width = skipped ? total_width : int(double(total_width) * progress / 100.0);
        const QRect bar(0, option.rect.top(), width, option.rect.height());
        painter->setClipRect(option.rect);
        painter->fillRect(bar, skipped ? skipped_color : progress_color);
        painter->restore();
    }
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The mark sits in the middle of its cell rather than at the left edge.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool checked = cell.checkState == Qt::Checked;
    // Keeps the style from drawing a second box at its usual place; the check state was read just
    // before.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box(option);
    box.rect = check_box_rect(option);
    box.state = (option.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    box.features |= QStyleOptionViewItem::HasCheckIndicator;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool ProgressDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (index.column() != 0 || !(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    // Keys never toggle here: plain Space toggles the selected rows through
    // the window, and Space with a modifier moves the selection as usual.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease
        && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Returning false hands the event back to the view, so a click beside the box selects the row
    // as usual.
    if (mouse->button() != Qt::LeftButton || !check_box_rect(option).contains(mouse->position().toPoint()))
        return false;
    // A press on the box neither selects the row nor starts a drag; the release toggles.
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // The result is the model's answer, so a refused change counts as not handled.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// Only stores the value; repainting is up to the caller. Clamping, such as 130 to 100, keeps the
// bar within the row.
void ProgressDelegate::set_progress(const QString& file_name, int percent)
{
    progress_data.insert(file_name, std::clamp(percent, 0, 100));
}

// The mark outranks any progress set later and lasts until clear_all.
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
    // Replaces any alpha in the given colour, so that the bar stays translucent.
    colour.setAlpha(60);
    progress_color = colour;
}
