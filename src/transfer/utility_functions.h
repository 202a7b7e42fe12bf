#pragma once

#include <QString>

// "0.0 B", "1.5 KB", … up to "PB"; 1 KB = 1024 bytes.
QString format_size(qint64 size_bytes);
QString format_size(double size_bytes);

// "HH:MM:SS"; hours may run past 99.
QString format_time(qint64 seconds);

// One line on standard output, flushed at once: start-up, settings and
// hand-over messages go there rather than to the activity log.
void print_console_line(const QString& text);
