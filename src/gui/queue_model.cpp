// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/queue_model.h"

#include "transfer/utility_functions.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QStyle>

#include <algorithm>

namespace {

// Presents the rows of a `QueueTable` to Qt's views and pairs changes to them with the signals the
// views need. Value changes go to `m_table` first and are then announced through `rows_changed` as
// one range. Sorting and removal instead sit between the two layout signals, with
// `apply_permutation` carrying the views' persistent indexes to the new rows. Status words come
// from a cache that has to be rebuilt when the language changes. Known problems are kept by file
// path, apart from the rows, so they don't depend on row order.
QVariant brush(const QueueTable::Colour& colour)
{
    // An unset colour gives an invalid QVariant, which leaves the view to use its own text colour.
    return colour.set ? QVariant(QBrush(QColor::fromRgba(colour.argb))) : QVariant();
}

} // namespace

QueueModel::QueueModel(QObject* parent) : QAbstractTableModel(parent)
{
    make_status_texts();
}

void QueueModel::make_status_texts()
{
    // Made once per language: the Status cells are painted with every report.
    for (quint8 status = 0; status < m_status_texts.size(); ++status)
        m_status_texts[status] = status_text(status);
}

QString QueueModel::status_text(quint8 status)
{
    // The table keeps the status as a code; only what is shown is translated.
    switch (status) {
    case QueueTable::PROCESS:
        //: Queue status: the file is being sent now.
        return QStringLiteral("🔄 ") + tr("Process");
    case QueueTable::DONE:
        //: Queue status: the console has the whole file.
        return QStringLiteral("✅ ") + tr("Done");
    case QueueTable::FAILED:
        //: Queue status.
        return QStringLiteral("❌ ") + tr("Failed");
    // Takes any code without a case of its own, so an unknown status also reads as queued.
    default:
        //: Queue status: waiting to be sent.
        return tr("Queued");
    }
}

void QueueModel::retranslate()
{
    // The cache is rebuilt before the signals go out, because a view may read the cells again
    // while handling them.
    make_status_texts();
    emit headerDataChanged(Qt::Horizontal, 0, QueueTable::COLUMN_COUNT - 1);
    // An empty table has no last row to name. The range starts at column 1 because column 0 shows
    // no text.
    if (m_table.size() > 0)
        emit dataChanged(index(0, 1), index(m_table.size() - 1, QueueTable::STATUS_COLUMN),
                         {Qt::DisplayRole, Qt::ToolTipRole});
}

int QueueModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows, and a cell has no children.
    return parent.isValid() ? 0 : m_table.size();
}

int QueueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : QueueTable::COLUMN_COUNT;
}

QVariant QueueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_table.size())
        return {};
    const QueueTable::Row& row = m_table.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case 1:
            return row.name;
        case 2:
            return format_size(row.size);
        case 3:
            // Codes beyond the cached four are worded on the spot instead of reading past the
            // array.
            return row.status < m_status_texts.size() ? m_status_texts[row.status] : status_text(row.status);
        case 4:
            return row.path;
        default:
            return {};
        }
    case Qt::UserRole:
        // Raw numbers for callers that need the value, where the display role gives formatted or
        // translated text.
        if (column == QueueTable::SIZE_COLUMN)
            return row.size;
        if (column == QueueTable::STATUS_COLUMN)
            return int(row.status);
        return {};
    case Qt::CheckStateRole:
        if (column == 0)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole:
        return brush(column == QueueTable::STATUS_COLUMN ? row.status_colour : row.row_colour);
    case Qt::DecorationRole:
        // The emptiness test comes first, so painting costs no hash lookup while no problem is
        // known.
        if (column == 1 && !m_problems.isEmpty() && m_problems.contains(row.path)) {
            // Made at the first damaged row shown, when the application and its style exist, then
            // reused for later paints.
            static const QIcon sign = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return sign;
        }
        return {};
    case Qt::ToolTipRole:
        if (column == 1 && !m_problems.isEmpty())
            return problem(row.path);
        return {};
    default:
        return {};
    }
}

// Gathers the touched rows into one range for a single signal: problems at rows 2 and 7 announce
// rows 2 to 7, including the unaffected rows between them. With no row touched, `last` stays -1
// and nothing is emitted.
void QueueModel::set_problems(const QList<Problem>& problems)
{
    int first = m_table.size();
    int last = -1;
    for (const Problem& problem : problems) {
        if (!problem.check.damaged()) {
            // A sound result clears an earlier problem; if none was recorded, the row looks the
            // same and is left out of the range.
            if (m_problems.remove(problem.path) == 0)
                continue;
        } else {
            m_problems.insert(problem.path, problem.check);
        }
        const int row = m_table.find(problem.name);
        // The name may by now belong to a row for another file, so the path must match too. The
        // finding itself is recorded either way.
        if (row >= 0 && m_table.at(row).path == problem.path) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= 0)
        emit dataChanged(index(first, 1), index(last, 1), {Qt::DecorationRole, Qt::ToolTipRole});
}

QString QueueModel::problem(const QString& path) const
{
    const auto found = m_problems.constFind(path);
    return found == m_problems.constEnd() ? QString() : found->problem_text();
}

void QueueModel::forget_problems(const QSet<QString>& paths)
{
    for (const QString& path : paths)
        m_problems.remove(path);
}

bool QueueModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || index.row() >= m_table.size())
        return false;
    // A partly checked value counts as unchecked. `set_checked` emits the signals, and only if the
    // mark really changes.
    set_checked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags QueueModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The titles are only marked for translation here; `tr` runs at each read, so they follow the
    // current language. Column 0 has no title.
    static const char* const titles[QueueTable::COLUMN_COUNT]{nullptr, QT_TR_NOOP("Filename"), QT_TR_NOOP("Size"),
                                                              QT_TR_NOOP("Status"), QT_TR_NOOP("Path")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= QueueTable::COLUMN_COUNT)
        return {};
    return titles[section] ? tr(titles[section]) : QString();
}

void QueueModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= QueueTable::COLUMN_COUNT)
        return;
    // Must precede the reordering, since views use this signal to save their state as persistent
    // indexes against the old rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> old_to_new;
    m_table.sort(column, order, preset_loaded(), &old_to_new);
    apply_permutation(old_to_new);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Entry i of `old_to_new` is the new row of old row i, negative if it is gone. With {2, 0, -1}, an
// index on row 0 moves to row 2, and one on row 2 becomes invalid.
void QueueModel::apply_permutation(const std::vector<int>& old_to_new)
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int row = index.row() < int(old_to_new.size()) ? old_to_new[std::size_t(index.row())] : -1;
        // A lost row still adds an entry, because Qt pairs `from` and `to` by position.
        to.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(from, to);
}

void QueueModel::rows_changed(int first, int last, int first_column, int last_column)
{
    // Callers may pass an empty range, such as 0 to -1 for an empty table; it emits nothing.
    if (first <= last)
        emit dataChanged(index(first, first_column), index(last, last_column));
}

void QueueModel::reset_table(QueueTable table)
{
    // A reset invalidates the views' indexes, so selections are not carried over. `m_problems` is
    // left as it is.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void QueueModel::set_checked(int row, bool checked)
{
    if (!m_table.set_checked(row, checked))
        return;
    rows_changed(row, row, 0, 0);
    emit marks_changed();
}

int QueueModel::set_all_checked(bool checked)
{
    const int changed = m_table.set_all_checked(checked);
    if (changed > 0) {
        rows_changed(0, m_table.size() - 1, 0, 0);
        emit marks_changed();
    }
    return changed;
}

// Each row must exist. A row listed twice is flipped back and counted twice.
int QueueModel::toggle_rows(const std::vector<int>& rows)
{
    int first = m_table.size();
    int last = -1;
    for (const int row : rows) {
        // Goes to the table directly, so the signals follow once after the loop and not per row.
        m_table.set_checked(row, !m_table.at(row).checked);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    rows_changed(first, last, 0, 0);
    if (!rows.empty())
        emit marks_changed();
    return int(rows.size());
}

void QueueModel::set_status(int row, quint8 status, QueueTable::Colour colour)
{
    m_table.set_status(row, status, colour);
    rows_changed(row, row, QueueTable::STATUS_COLUMN, QueueTable::STATUS_COLUMN);
}

void QueueModel::set_all_statuses(quint8 status, QueueTable::Colour status_colour)
{
    for (int row = 0; row < m_table.size(); ++row)
        m_table.set_status(row, status, status_colour);
    rows_changed(0, m_table.size() - 1, QueueTable::STATUS_COLUMN, QueueTable::STATUS_COLUMN);
}

void QueueModel::set_all_colours(QueueTable::Colour status_colour, QueueTable::Colour row_colour, bool unchecked_only)
{
    for (int row = 0; row < m_table.size(); ++row) {
        if (!unchecked_only || !m_table.at(row).checked)
            m_table.set_colours(row, status_colour, row_colour);
    }
    // Covers all columns, because the row colour applies to every cell outside Status.
    rows_changed(0, m_table.size() - 1, 0, QueueTable::COLUMN_COUNT - 1);
}

int QueueModel::set_status_and_place(int row, quint8 status, QueueTable::Colour colour, Qt::SortOrder order)
{
    // Asked before the status changes, since the new status may itself put this row out of order.
    const bool in_order = m_table.in_order_of(QueueTable::STATUS_COLUMN, order, preset_loaded());
    set_status(row, status, colour);
    if (!in_order) {
        // Sorting moves the row, so its name is copied first and used to find it again.
        const QString name = m_table.at(row).name;
        sort(QueueTable::STATUS_COLUMN, order);
        return m_table.find(name);
    }
    // `place` is the index after the move: going from row 2 to 5 passes 6 to Qt, while going from
    // 5 to 2 passes 2.
    const int place = m_table.sorted_place(row);
    // Qt refuses a move of a row onto itself, so this case must leave before `beginMoveRows`.
    if (place == row)
        return row;
    // Qt counts the destination before the move.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), place > row ? place + 1 : place);
    // Qt adjusts the persistent indexes itself for a row move, so no permutation is applied here.
    m_table.move_row(row, place);
    endMoveRows();
    return place;
}

void QueueModel::remove_rows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    // One change of layout for the whole batch: taking rows out one run at a
    // time costs the view and the selection a pass over everything per run.
    emit layoutAboutToBeChanged();
    std::vector<int> old_to_new;
    m_table.remove_rows(rows, &old_to_new);
    // Runs after the rows are gone and before `layoutChanged`, when views read their indexes
    // again; those of removed rows are invalid by then.
    apply_permutation(old_to_new);
    emit layoutChanged();
}
