// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/queue_table.h"

#include "transfer/file_intake.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace {

// Keeps the queue's rows in display order, with a name index and totals that each change updates
// in step. build_queue_table collects the rows, hands them to assign, which counts and indexes
// them, and then sorts them if asked. Every step that changes positions ends in reindex, since
// find relies on the index. The last sort's column, direction and preset flag are remembered;
// in_order_of and sorted_place use them so that one changed row can be put in place with move_row
// instead of sorting again.
quint64 next_mark_revision()
{
    // Shared by all tables and atomic, as tables may be built on different threads. Only
    // uniqueness matters, so relaxed order is enough. Starting at 1 leaves 0 to a table that was
    // never assigned.
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

void QueueTable::assign(std::vector<Row> rows)
{
    m_mark_changes = next_mark_revision();
    m_rows = std::move(rows);
    m_checked = 0;
    m_checked_bytes = 0;
    m_total_bytes = 0;
    for (const Row& row : m_rows) {
        m_total_bytes += row.size;
        if (row.checked) {
            ++m_checked;
            m_checked_bytes += row.size;
        }
    }
    m_index.clear();
    m_index.reserve(qsizetype(m_rows.size()));
    reindex(0, size());
    // New rows come in queue order, not in any sort's.
    m_sort_column = -1;
    m_stale = false;
}

void QueueTable::clear()
{
    assign({});
}

void QueueTable::reindex(int from, int to)
{
    for (int i = from; i < to; ++i)
        m_index.insert(m_rows[std::size_t(i)].name, i);
}

bool QueueTable::set_checked(int row, bool checked)
{
    Row& r = m_rows[std::size_t(row)];
    // An unchanged mark must leave the totals and the revision alone, or work prepared from the
    // marks would be taken for outdated.
    if (r.checked == checked)
        return false;
    r.checked = checked;
    m_mark_changes = next_mark_revision();
    const int sign = checked ? 1 : -1;
    m_checked += sign;
    m_checked_bytes += sign * r.size;
    // After a preset load the mark is part of the Status order; the rows do
    // not move when it changes, so that order is no longer the present one.
    if (m_sort_column == STATUS_COLUMN && m_sorted_with_preset)
        m_stale = true;
    return true;
}

int QueueTable::set_all_checked(bool checked)
{
    int changed = 0;
    for (int i = 0; i < size(); ++i)
        changed += set_checked(i, checked) ? 1 : 0;
    return changed;
}

void QueueTable::set_status(int row, quint8 status, Colour status_colour)
{
    Row& r = m_rows[std::size_t(row)];
    r.status = status;
    r.status_colour = status_colour;
}

void QueueTable::set_colours(int row, Colour status_colour, Colour row_colour)
{
    Row& r = m_rows[std::size_t(row)];
    r.status_colour = status_colour;
    r.row_colour = row_colour;
}

std::tuple<int, qint64, const QString&> QueueTable::status_sort_key(const Row& row, bool preset_loaded)
{
    if (row.status == PROCESS)
        return {0, 0, row.name};
    // The negated size puts larger files first in ascending order: sizes 500 and 300 give -500 and
    // -300. The key refers to the row's name, so it must not outlive the row.
    if (row.status == DONE)
        return {1, -row.size, row.name};
    // Reached only by rows neither in transfer nor done, so those two groups keep their place even
    // when unchecked.
    if (preset_loaded && !row.checked)
        return {3, 0, row.name};
    return {2, 0, row.name};
}

bool QueueTable::less_than(const Row& a, const Row& b, int column, bool preset_loaded)
{
    switch (column) {
    case 1:
        return a.name < b.name;
    case SIZE_COLUMN:
        return a.size < b.size;
    case STATUS_COLUMN:
        return status_sort_key(a, preset_loaded) < status_sort_key(b, preset_loaded);
    case 4:
        return a.path < b.path;
    default:
        // The first column shows no text: every row is equal there.
        return false;
    }
}

void QueueTable::sort(int column, Qt::SortOrder order, bool preset_loaded, std::vector<int>* old_to_new)
{
    std::vector<int> order_of(m_rows.size());
    std::iota(order_of.begin(), order_of.end(), 0);
    // Descending order swaps the two rows instead of negating the result. A negated "less" would
    // be true for equal rows, which std::stable_sort does not allow.
    const auto less = [&](int a, int b) {
        return order == Qt::AscendingOrder
            ? less_than(m_rows[std::size_t(a)], m_rows[std::size_t(b)], column, preset_loaded)
            : less_than(m_rows[std::size_t(b)], m_rows[std::size_t(a)], column, preset_loaded);
    };
    // Positions are sorted first and the rows moved once afterwards, which also leaves the old
    // positions at hand for `old_to_new`.
    std::stable_sort(order_of.begin(), order_of.end(), less);

    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const int i : order_of)
        sorted.push_back(std::move(m_rows[std::size_t(i)]));
    m_rows = std::move(sorted);
    reindex(0, size());
    if (old_to_new) {
        // Turns order_of, the old position at each new place, the other way round: {2, 0, 1}
        // becomes {1, 2, 0}, so old row 0 is now at 1.
        old_to_new->assign(order_of.size(), -1);
        for (std::size_t now = 0; now < order_of.size(); ++now)
            (*old_to_new)[std::size_t(order_of[now])] = int(now);
    }
    m_sort_column = column;
    m_sort_order = order;
    m_sorted_with_preset = preset_loaded;
    m_stale = false;
}

bool QueueTable::in_order_of(int column, Qt::SortOrder order, bool preset_loaded) const
{
    if (m_stale || m_sort_column != column || m_sort_order != order)
        return false;
    // The preset flag affects only the Status keys, so a different flag does not matter for the
    // other columns.
    return column != STATUS_COLUMN || m_sorted_with_preset == preset_loaded;
}

int QueueTable::sorted_place(int row) const
{
    const Row& moving = m_rows[std::size_t(row)];
    const auto before = [&](const Row& other) {
        // Whether `other` stays in front of the moving row: it is not greater,
        // so a stable sort would have kept an equal one where it was.
        return m_sort_order == Qt::AscendingOrder ? !less_than(moving, other, m_sort_column, m_sorted_with_preset)
                                                  : !less_than(other, moving, m_sort_column, m_sorted_with_preset);
    };
    // Binary search over the other rows, which are in order.
    int lo = 0;
    // There are size() - 1 other rows, so the result runs from 0 to size() - 1 and can be passed
    // to move_row as `to`.
    int hi = size() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // Steps over the moving row, whose key may be out of order: with row 2, mid 1 looks at row
        // 1 and mid 2 at row 3.
        const int at = mid < row ? mid : mid + 1;
        if (before(m_rows[std::size_t(at)]))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void QueueTable::move_row(int from, int to)
{
    if (from == to)
        return;
    // Rotating only the stretch between the two positions keeps the other rows still: moving 1 to
    // 3 turns a b c d into a c d b. Just that stretch needs new index entries.
    const auto base = m_rows.begin();
    if (from < to)
        std::rotate(base + from, base + from + 1, base + to + 1);
    else
        std::rotate(base + to, base + from, base + from + 1);
    reindex(std::min(from, to), std::max(from, to) + 1);
}

void QueueTable::remove_rows(const std::vector<int>& rows, std::vector<int>* old_to_new)
{
    // One flag per row makes a position given twice count once, so its size is not subtracted from
    // the totals twice.
    std::vector<char> gone(m_rows.size(), 0);
    for (const int row : rows) {
        if (row >= 0 && row < size())
            gone[std::size_t(row)] = 1;
    }
    if (old_to_new)
        old_to_new->assign(m_rows.size(), -1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& r = m_rows[i];
        if (gone[i]) {
            // reindex only writes entries for rows that remain, so a removed name left here would
            // still be found, at a position now held by another row or by none.
            m_index.remove(r.name);
            m_total_bytes -= r.size;
            if (r.checked) {
                --m_checked;
                m_checked_bytes -= r.size;
            }
            continue;
        }
        if (old_to_new)
            (*old_to_new)[i] = int(kept);
        // Skipped while nothing has been removed yet, as the row would be moved onto itself.
        if (kept != i)
            m_rows[kept] = std::move(r);
        ++kept;
    }
    m_rows.resize(kept);
    reindex(0, size());
}

QueueTable build_queue_table(const FileList& files, const QSet<QString>& checked, const QHash<QString, qint64>* sizes,
                             int sort_column, Qt::SortOrder order, bool preset_loaded)
{
    std::vector<QueueTable::Row> rows;
    rows.reserve(std::size_t(files.size()));
    for (const auto& [name, path] : files) {
        // Without `sizes` this is only a placeholder; the test of `sizes` below comes first, so it
        // is never read.
        const auto known = sizes ? sizes->constFind(path) : QHash<QString, qint64>::const_iterator();
        const qint64 size = sizes && known != sizes->constEnd() ? *known : readable_size(path);
        // A file that cannot be read now gets no row; its entry stays queued.
        if (size < 0)
            continue;
        QueueTable::Row row;
        row.name = name;
        row.path = path;
        row.size = size;
        row.checked = checked.contains(name);
        rows.push_back(std::move(row));
    }
    QueueTable table;
    table.assign(std::move(rows));
    // Any column outside the table's range, not just -1, leaves the rows in queue order.
    if (sort_column >= 0 && sort_column < QueueTable::COLUMN_COUNT)
        table.sort(sort_column, order, preset_loaded);
    return table;
}
