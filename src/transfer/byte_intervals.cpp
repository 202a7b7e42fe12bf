// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/byte_intervals.h"

#include <algorithm>

// Keeps a file's covered ranges sorted and disjoint: the new range is appended, the list sorted by
// start, and one pass folds overlaps. Adding [50, 250) to [0, 100) and [200, 300) leaves [0, 300)
// and returns 300.
qint64 add_byte_interval(std::vector<ByteInterval>& list, ByteInterval interval)
{
    list.push_back(interval);
    std::sort(list.begin(), list.end(), [](const ByteInterval& a, const ByteInterval& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });

    std::vector<ByteInterval> merged;
    merged.reserve(list.size());
    for (const ByteInterval& next : list) {
        // Touching intervals merge too: [0, 100) and [100, 200) are one.
        if (!merged.empty() && next.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, next.end);
        else
            merged.push_back(next);
    }
    list = std::move(merged);
    return covered_bytes(list);
}

// Only sums lengths, so unmerged [0, 100) and [50, 150) would count as 200, not 150.
qint64 covered_bytes(const std::vector<ByteInterval>& list)
{
    qint64 total = 0;
    for (const ByteInterval& interval : list)
        total += interval.end - interval.start;
    return total;
}
