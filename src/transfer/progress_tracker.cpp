// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/progress_tracker.h"

#include <QFileInfo>

// Counts the bytes requested and sent for the files of a list it holds by reference.
// register_file_request adds a file's size to the requested total and mark_file_skipped takes it
// off again; both use the cached size, so the amounts match even if the file changes in between.
// add_interval merges sent ranges per file.
ProgressTracker::ProgressTracker(const FileList& file_list) : file_list(file_list)
{
    clear_intervals();
}

qint64 ProgressTracker::get_file_size(const QString& name)
{
    const auto cached = file_sizes.constFind(name);
    if (cached != file_sizes.constEnd())
        return *cached;

    qint64 size = 0;
    if (file_list.contains(name)) {
        const QFileInfo info(file_list.value(name));
        if (info.exists())
            size = info.size();
    }
    // A failed look-up is cached too: the size is never asked for again.
    file_sizes.insert(name, size);
    return size;
}

qint64 ProgressTracker::add_interval(const QString& name, qint64 start, qint64 end)
{
    const qint64 file_total = add_byte_interval(file_intervals[name], {start, end});
    // Summed anew from the merged ranges, so overlaps count once: [0, 100) and then [50, 150) make
    // 150, not 200.
    unique_bytes_transferred = 0;
    for (const auto& intervals : std::as_const(file_intervals))
        unique_bytes_transferred += covered_bytes(intervals);
    return file_total;
}

void ProgressTracker::register_file_request(const QString& name)
{
    if (requested_files.contains(name))
        return;
    requested_files.insert(name);
    total_requested_size += get_file_size(name);
}

void ProgressTracker::mark_file_skipped(const QString& name)
{
    // A file never requested added nothing to the total, so nothing may be subtracted for it.
    if (!requested_files.contains(name))
        return;
    skipped_files.insert(name);
    total_requested_size -= get_file_size(name);
}

void ProgressTracker::reset()
{
    unique_bytes_transferred = 0;
    total_requested_size = 0;
    transferred_bytes = 0;
    requested_files.clear();
    completed_files_set.clear();
    skipped_files.clear();
    clear_intervals();
}

void ProgressTracker::clear_intervals()
{
    file_intervals.clear();
    // Every listed file gets an entry, empty until something is sent.
    for (const auto& entry : file_list)
        file_intervals.insert(entry.first, {});
}
