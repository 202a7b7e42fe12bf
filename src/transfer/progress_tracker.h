// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/byte_intervals.h"
#include "transfer/file_list.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

#include <vector>

// The byte accounting of one USB session: which files the console asked for,
// which ranges of each were sent (merged, so bytes sent twice count once) and
// how many data bytes went out in all. Used from the worker's thread only.
class ProgressTracker final
{
public:
    using Interval = ByteInterval;

    // `file_list` is the worker's snapshot; it must outlive the tracker.
    explicit ProgressTracker(const FileList& file_list);

    // The size of the named file, asked of the file system once and cached;
    // 0 for a name outside the list or a file whose size cannot be read.
    qint64 get_file_size(const QString& name);
    // Records [start, end) as sent and returns the file's distinct bytes sent.
    qint64 add_interval(const QString& name, qint64 start, qint64 end);
    void register_file_request(const QString& name);
    void mark_file_skipped(const QString& name);
    // The console restarted its selection: counters and sets start over; the
    // size cache stays.
    void reset();

    const FileList& file_list;
    QMap<QString, std::vector<Interval>> file_intervals;
    qint64 unique_bytes_transferred = 0;
    qint64 total_requested_size = 0;
    QSet<QString> requested_files;
    QSet<QString> completed_files_set;
    QHash<QString, qint64> file_sizes;
    qint64 transferred_bytes = 0;
    QSet<QString> skipped_files;

private:
    void clear_intervals();
};
