// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/session_progress.h"

#include "transfer/translation.h"
#include "transfer/utility_functions.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Turns the byte and file counts of a progress report into percentages, bar positions and
// translated texts. Both figure builders pass their byte counts through truncated_percent(), keep
// that percent for the text and clamp a copy to 0..100 for the bar. Nothing is kept between calls,
// so they need no order.
int truncated_percent(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return 0;
    // Cut off, not rounded, so 100 does not show early: 999 of 1000 bytes gives 99.
    const double percent = std::trunc(double(part) / double(whole) * 100.0);
    // A report about a file that was never registered can hold any number:
    // saturate rather than let the conversion overflow.
    if (percent >= double(INT_MAX))
        return INT_MAX;
    if (percent <= double(INT_MIN))
        return INT_MIN;
    return int(percent);
}

namespace {

QString bar_text(int percent, qint64 part, qint64 whole)
{
    return QStringLiteral("%1% (%2 / %3)").arg(percent).arg(format_size(part), format_size(whole));
}

} // namespace

std::optional<CurrentFigures> current_figures(const ProgressReport& report)
{
    if (report.current_file_size <= 0)
        return std::nullopt;
    CurrentFigures f;
    f.percent = truncated_percent(report.current_file_bytes, report.current_file_size);
    // Only the bar is clamped: 150 of 100 bytes fills it while the text says 150%.
    f.bar_value = std::clamp(f.percent, 0, 100);
    f.bar_text = bar_text(f.percent, report.current_file_bytes, report.current_file_size);
    return f;
}

OverallFigures overall_figures(const ProgressReport& report, int completed)
{
    OverallFigures f;
    f.requested = report.requested_files;
    // With nothing requested, 0 >= 0 would count as done; the first test prevents that.
    f.all_done = f.requested > 0 && completed >= f.requested;

    if (report.total_requested_bytes > 0) {
        // Once the file count is reached this is 100 even if fewer bytes were transferred than
        // requested.
        f.percent = f.all_done ? 100 : truncated_percent(report.transferred_bytes, report.total_requested_bytes);
        f.bar_value = std::clamp(*f.percent, 0, 100);
        f.bar_text = bar_text(*f.percent, report.transferred_bytes, report.total_requested_bytes);
    }

    // Counts the file in progress: 2 completed of 5 gives 3, and 5 of 5 stays 5.
    f.file_index = f.requested > 0 ? std::min(completed + 1, f.requested) : 0;
    if (completed >= f.requested)
        f.file_index = f.requested;
    f.files_text = ActivityText::tr("%1 / %n files", nullptr, f.requested).arg(f.file_index);

    // Guards the division below against a zero speed and keeps the remaining bytes positive.
    if (report.speed_mb_s > 0.0 && report.total_requested_bytes > report.transferred_bytes) {
        const double remaining = double(report.total_requested_bytes - report.transferred_bytes);
        const double seconds = remaining / (report.speed_mb_s * 1024.0 * 1024.0);
        // double(LLONG_MAX) rounds up to 2^63, the first value qint64 cannot hold, hence >=.
        f.eta_seconds = seconds >= double(LLONG_MAX) ? LLONG_MAX : qint64(seconds);
        f.eta_text = ActivityText::tr("ETA: %1").arg(format_time(*f.eta_seconds));
    } else if (f.all_done) {
        f.eta_text = ActivityText::tr("ETA: Done");
    }
    return f;
}

QString speed_text(double speed_mb_s)
{
    return ActivityText::tr("Speed: %1 MB/s").arg(speed_mb_s, 0, 'f', 1);
}

QString session_time_text(qint64 elapsed_seconds)
{
    return ActivityText::tr("Time: %1").arg(format_time(std::max<qint64>(0, elapsed_seconds)));
}

QString session_summary_text(const QString& heading, int installed, int skipped, qint64 elapsed_seconds)
{
    // The count in the plural form: languages that inflect words after a
    // number can say "3 files installed".
    return ActivityText::tr("%1\n\nInstalled: %n\nSkipped: %2\nTime: %3", nullptr, installed)
        .arg(heading)
        .arg(skipped)
        .arg(format_time(std::max<qint64>(0, elapsed_seconds)));
}
