// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <tuple>
#include <vector>

// The rows of the queue table, without widgets: what each row shows, its
// mark, its status and colours, kept in the table's order with a name index
// and running totals, so that counting, finding a row and checking every row
// cost nothing per row the caller did not touch.
class QueueTable
{
public:
    // The integers of the Status column's user data.
    enum Status : quint8 {
        QUEUED = 0,
        PROCESS = 1,
        DONE = 2,
        FAILED = 3,
    };
    static constexpr int COLUMN_COUNT = 5;
    static constexpr int STATUS_COLUMN = 3;
    static constexpr int SIZE_COLUMN = 2;

    // An optional ARGB text colour.
    struct Colour
    {
        quint32 argb = 0;
        bool set = false;
        friend bool operator==(const Colour&, const Colour&) = default;
    };

    struct Row
    {
        QString name;
        QString path;
        qint64 size = 0;
        // The Status column's colour, and that of the other four columns.
        Colour status_colour;
        Colour row_colour;
        quint8 status = QUEUED;
        bool checked = false;
        bool hidden = false;
    };

    int size() const { return int(m_rows.size()); }
    const Row& at(int row) const { return m_rows[std::size_t(row)]; }
    // The position of the row named `name`, or -1.
    int find(const QString& name) const { return m_index.value(name, -1); }

    // Replaces every row; `rows` come in queue order and keep it until sorted.
    void assign(std::vector<Row> rows);
    void clear();

    // Marks. Each returns whether anything changed.
    bool set_checked(int row, bool checked);
    // How many rows changed.
    int set_all_checked(bool checked);
    int checked_count() const { return m_checked; }
    // Changes with every change of a mark or of the rows, and differs between
    // tables, so work prepared from the marks can tell whether they still hold.
    quint64 mark_changes() const { return m_mark_changes; }
    qint64 checked_bytes() const { return m_checked_bytes; }
    qint64 total_bytes() const { return m_total_bytes; }

    void set_status(int row, quint8 status, Colour status_colour);
    void set_colours(int row, Colour status_colour, Colour row_colour);
    void set_hidden(int row, bool hidden) { m_rows[std::size_t(row)].hidden = hidden; }

    // The Status order: rows in transfer, then completed ones (largest first),
    // then queued and failed ones, and last, after a preset load, the
    // unchecked ones; each group by name.
    static std::tuple<int, qint64, const QString&> status_sort_key(const Row& row, bool preset_loaded);
    // Whether `a` sorts before `b` in ascending order of `column`.
    static bool less_than(const Row& a, const Row& b, int column, bool preset_loaded);

    // Sorts stably by `column`; a descending sort puts the greater rows first
    // and keeps equal ones in their order. `old_to_new` receives where each
    // row went.
    void sort(int column, Qt::SortOrder order, bool preset_loaded, std::vector<int>* old_to_new = nullptr);
    int sort_column() const { return m_sort_column; }
    Qt::SortOrder sort_order() const { return m_sort_order; }
    // Whether the rows are in the order of their last sort by `column`, with
    // every key as it is now (a mark changed after a preset load can stale it).
    bool in_order_of(int column, Qt::SortOrder order, bool preset_loaded) const;
    // Where `row` belongs in the current sort with its present key, counted
    // among the other rows; valid only while in_order_of holds for them.
    int sorted_place(int row) const;
    // Moves one row, the rows between shifting by one.
    void move_row(int from, int to);

    // Takes out the rows at the given positions in one pass; `old_to_new`
    // receives each row's new position, -1 for a removed one.
    void remove_rows(const std::vector<int>& rows, std::vector<int>* old_to_new = nullptr);

private:
    void reindex(int from, int to);

    std::vector<Row> m_rows;
    QHash<QString, int> m_index;
    int m_checked = 0;
    qint64 m_checked_bytes = 0;
    qint64 m_total_bytes = 0;
    int m_sort_column = -1;
    Qt::SortOrder m_sort_order = Qt::AscendingOrder;
    bool m_sorted_with_preset = false;
    // A key changed since the last sort in a way the sort cannot see.
    bool m_stale = false;
    quint64 m_mark_changes = 0;
};

// The rows of a rebuild: one Queued row for each entry of `files` whose size
// can be read (from `sizes` where it holds the path), checked when its name
// is in `checked`, sorted by `sort_column` unless that is -1. Touches no
// widget, so it can run on any thread.
QueueTable build_queue_table(const FileList& files, const QSet<QString>& checked, const QHash<QString, qint64>* sizes,
                             int sort_column, Qt::SortOrder order, bool preset_loaded);
