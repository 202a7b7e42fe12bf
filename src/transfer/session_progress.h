#pragma once

#include "transfer/transfer_types.h"

#include <optional>

// What a progress display derives from one report: the window's progress
// panel and the headless front end show the same figures.

// (part ÷ whole) × 100 in floating point, truncated toward zero; 0 when the
// whole is not above 0. Not capped: parts sent twice can exceed 100.
int truncated_percent(qint64 part, qint64 whole);

struct OverallFigures
{
    // Overall percent; absent while the console has asked for nothing (total 0).
    std::optional<int> percent;
    // "{file_index} / {requested} files".
    int file_index = 0;
    int requested = 0;
    // Seconds left at the current speed; absent when there is no speed or
    // nothing remains.
    std::optional<qint64> eta_seconds;
    // Every requested file is accounted for.
    bool all_done = false;
};

// `completed` counts the files announced complete plus those skipped.
OverallFigures overall_figures(const ProgressReport& report, int completed);
