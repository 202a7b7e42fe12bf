// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/install_check.h"
#include "transfer/queue_table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

#include <array>
#include <functional>
#include <vector>

// The queue table's rows as Qt's views read them: column 0 carries the row's
// mark (Qt::CheckStateRole), column 2 the size in bytes and column 3 the
// status code as user data. Every change goes through here, so the view hears
// of it once per batch rather than once per row.
class QueueModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QueueModel)

public:
    explicit QueueModel(QObject* parent = nullptr);

    const QueueTable& table() const { return m_table; }

    // A status as the Status column shows it, in the language of the moment.
    static QString status_text(quint8 status);
    // Tells the views that the header titles and the shown statuses and
    // problems are to be read again (the language changed).
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Whether a preset load decides the Status order (read at each sort).
    std::function<bool()> preset_loaded = [] { return false; };

    // Every row at once, as prepared (and sorted) elsewhere.
    void reset_table(QueueTable table);

    // Marks. `marks_changed` follows any change, once per call.
    void set_checked(int row, bool checked);
    // How many rows changed.
    int set_all_checked(bool checked);
    int toggle_rows(const std::vector<int>& rows);

    void set_status(int row, quint8 status, QueueTable::Colour colour);
    // Every row's status, and colours when given, in one pass.
    void set_all_statuses(quint8 status, QueueTable::Colour status_colour);
    void set_all_colours(QueueTable::Colour status_colour, QueueTable::Colour row_colour, bool unchecked_only);
    void set_hidden(int row, bool hidden) { m_table.set_hidden(row, hidden); }

    // Sets one row's status and puts the row where the Status order wants
    // it: that row alone moves when the others are in that order already,
    // otherwise every row is sorted. Returns the row's new place.
    int set_status_and_place(int row, quint8 status, QueueTable::Colour colour, Qt::SortOrder order);

    void remove_rows(const std::vector<int>& rows);

    // What the header check found of the files (by path), shown by every row
    // of a damaged one as a warning sign in its Filename cell with the words
    // as the tool tip, made when shown so they follow the language. Kept
    // across rebuilds of the rows. One change for the view per call.
    struct Problem
    {
        QString name; // the row that shows it now
        QString path;
        InstallCheck check;
    };
    void set_problems(const QList<Problem>& problems);
    // What is wrong with the file at `path`, in words; empty when nothing is known to be.
    QString problem(const QString& path) const;
    bool has_problem(const QString& path) const { return m_problems.contains(path); }
    void forget_problems(const QSet<QString>& paths);

signals:
    void marks_changed();

private:
    void make_status_texts();
    void apply_permutation(const std::vector<int>& old_to_new);
    void rows_changed(int first, int last, int first_column, int last_column);

    QueueTable m_table;
    QHash<QString, InstallCheck> m_problems; // path to what is wrong with the file
    // The shown words of QUEUED, PROCESS, DONE and FAILED, in the language of the moment.
    std::array<QString, 4> m_status_texts;
};
