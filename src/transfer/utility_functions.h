// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/result.h"

#include <QByteArray>
#include <QString>

// "0.0 B", "1.5 KB", … up to "PB"; 1 KB = 1024 bytes.
QString format_size(qint64 size_bytes);
QString format_size(double size_bytes);

// "HH:MM:SS"; hours may run past 99.
QString format_time(qint64 seconds);

// One line on standard output, flushed at once: start-up, settings and
// hand-over messages go there rather than to the activity log.
void print_console_line(const QString& text);

// Writes `bytes` to `path` through a temporary file renamed into place, so a
// failed write leaves the previous file intact. The number of bytes written,
// or why it failed ("{path}: {description}").
Result<qint64> write_file_atomically(const QString& path, const QByteArray& bytes);
