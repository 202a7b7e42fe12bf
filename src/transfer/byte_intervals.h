// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// A half-open byte range [start, end) of one file.
struct ByteInterval
{
    qint64 start = 0;
    qint64 end = 0; // exclusive

    friend bool operator==(const ByteInterval&, const ByteInterval&) = default;
};

// Adds `interval` to the sorted, merged `list` of one file and merges again:
// overlapping and touching ranges become one, so bytes sent twice count once.
// Returns the number of distinct bytes the list now covers.
qint64 add_byte_interval(std::vector<ByteInterval>& list, ByteInterval interval);

// The number of bytes a merged list covers.
qint64 covered_bytes(const std::vector<ByteInterval>& list);
