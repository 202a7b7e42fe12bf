// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/transfer_types.h"

#include <QString>

#include <optional>

// What a progress display derives from one report: the window's progress
// panel and the headless front end show the same figures, computed here.

// (part ÷ whole) × 100 in floating point, truncated toward zero; 0 when the
// whole is not above 0. Not capped at 100 (parts sent twice can exceed it),
// but saturated at the limits of int instead of overflowing.
int truncated_percent(qint64 part, qint64 whole);

// The current file's bar: absent while the file's size is unknown (0).
struct CurrentFigures
{
    int percent = 0; // may exceed 100
    int bar_value = 0; // min(100, percent)
    QString bar_text; // "25% (1.0 MB / 4.0 MB)"
};
std::optional<CurrentFigures> current_figures(const ProgressReport& report);

struct OverallFigures
{
    // Overall percent; absent while the console has asked for nothing (total 0).
    std::optional<int> percent;
    int bar_value = 0; // min(100, percent), when there is a percent
    QString bar_text; // "50% (700.0 MB / 1.4 GB)", when there is a percent
    // "{file_index} / {requested} files".
    int file_index = 0;
    int requested = 0;
    QString files_text;
    // Seconds left at the current speed; absent when there is no speed or
    // nothing remains.
    std::optional<qint64> eta_seconds;
    // Every requested file is accounted for.
    bool all_done = false;
    // "ETA: 00:00:05", "ETA: Done", or absent when the display keeps what it shows.
    std::optional<QString> eta_text;
};

// `completed` counts the files announced complete plus those skipped.
OverallFigures overall_figures(const ProgressReport& report, int completed);

// "Speed: 1.5 MB/s".
QString speed_text(double speed_mb_s);
// "Time: 25:00:00"; negative spans (a clock set back) count as 0.
QString session_time_text(qint64 elapsed_seconds);
// The end-of-session lines: "{heading}", "", "Installed: n", "Skipped: n", "Time: HH:MM:SS".
QString session_summary_text(const QString& heading, int installed, int skipped, qint64 elapsed_seconds);
