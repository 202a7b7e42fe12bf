// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

// The five words of the activity log's levels. Workers emit them as text in
// `log_message`; any other word is shown plain.
namespace LogLevel {
inline const QString debug = QStringLiteral("debug");
inline const QString info = QStringLiteral("info");
inline const QString success = QStringLiteral("success");
inline const QString warning = QStringLiteral("warning");
inline const QString error = QStringLiteral("error");
} // namespace LogLevel

enum class ConnectionStatus : int {
    DISCONNECTED = 0,
    CONNECTING = 1,
    CONNECTED = 2,
};

// The eight values of a progress report, in the order the display reads them.
struct ProgressReport
{
    QString file_name;
    qint64 transferred_bytes = 0;
    double speed_mb_s = 0.0;
    qint64 total_requested_bytes = 0;
    int requested_files = 0;
    qint64 current_file_bytes = 0;
    qint64 current_file_size = 0;
    qint64 unique_bytes_transferred = 0;

    friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
};

Q_DECLARE_METATYPE(ConnectionStatus)
Q_DECLARE_METATYPE(ProgressReport)
