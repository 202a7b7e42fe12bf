// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/utility_functions.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <array>

// Turns sizes and times into display text, prints console lines and replaces files in one step.
// The double version of format_size() divides by 1024 until the value drops below it: 1536 is too
// large for B and becomes "1.5 KB".
QString format_size(double size)
{
    static const std::array<const char*, 5> units{"B", "KB", "MB", "GB", "TB"};
    for (const char* unit : units) {
        if (size < 1024.0)
            return QStringLiteral("%1 %2").arg(size, 0, 'f', 1).arg(QLatin1String(unit));
        size /= 1024.0;
    }
    return QStringLiteral("%1 PB").arg(size, 0, 'f', 1);
}

QString format_size(qint64 size_bytes)
{
    return format_size(double(size_bytes));
}

// 3725 seconds split into 1 hour, 2 minutes and 5 seconds, giving "01:02:05".
QString format_time(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 secs = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

void print_console_line(const QString& text)
{
    QTextStream out(stdout);
    out << text << Qt::endl;
}

Result<qint64> write_file_atomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto fail = [&] {
        return Result<qint64>::failure(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes) != bytes.size())
        return fail();
    // The target is replaced here; on an earlier return the QSaveFile destructor discards the
    // temporary file.
    if (!file.commit())
        return fail();
    return qint64(bytes.size());
}
