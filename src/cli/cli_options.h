// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_intake.h"
#include "transfer/file_list.h"
#include "transfer/result.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the headless front end.
struct CliOptions
{
    enum class Action { serve, help, version, usage_error };

    Action action = Action::usage_error;
    QString mode; // "usb", "http" or "check"
    QStringList paths;
    std::optional<quint16> port; // http --port
    bool keep_serving = false; // usb --keep-serving
    bool quiet = false; // check --quiet
    QString error; // for usage_error
};

CliOptions parse_cli_arguments(const QStringList& arguments); // without the program name

QString cli_usage_text();
// The port of an HTTP session: --port, else "http_port" of the program's
// config.json when it holds a valid one, else 8080.
quint16 http_port_for(const CliOptions& options, const QString& config_path = QString());
QString cli_help_text();

// The files a session serves, from PATH arguments: either one ".dbi" preset
// (its checked entries that exist) or files and folders taken by the same
// rules as the window's handed-over paths. A preset that cannot be read is a
// failure. Files whose names cannot be listed go to `left_out`, and so does
// every PATH that adds nothing (missing, unsupported, a folder without a
// supported file, a ".dbi" beside other paths), so none is skipped unsaid.
Result<FileList> collect_session_files(const QStringList& paths, QList<LeftOut>* left_out = nullptr);
