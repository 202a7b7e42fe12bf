#include "transfer/session_progress.h"

#include <algorithm>

int truncated_percent(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return 0;
    return int(double(part) / double(whole) * 100.0);
}

OverallFigures overall_figures(const ProgressReport& report, int completed)
{
    OverallFigures f;
    f.requested = report.requested_files;
    f.all_done = f.requested > 0 && completed >= f.requested;

    if (report.total_requested_bytes > 0)
        f.percent = f.all_done ? 100 : truncated_percent(report.transferred_bytes, report.total_requested_bytes);

    f.file_index = f.requested > 0 ? std::min(completed + 1, f.requested) : 0;
    if (completed >= f.requested)
        f.file_index = f.requested;

    if (report.speed_mb_s > 0.0 && report.total_requested_bytes > report.transferred_bytes) {
        const double remaining = double(report.total_requested_bytes - report.transferred_bytes);
        f.eta_seconds = qint64(remaining / (report.speed_mb_s * 1024.0 * 1024.0));
    }
    return f;
}
