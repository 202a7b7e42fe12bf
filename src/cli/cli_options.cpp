// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include "transfer/config_manager.h"
#include "transfer/file_intake.h"
#include "transfer/http/http_handler.h"
#include "transfer/presets.h"

#include <QFileInfo>

// Turns the command line into a CliOptions, and that into the files and the port a session uses.
// parse_cli_arguments scans once from left to right and returns at the first bad argument; action
// starts as usage_error, so such a return has only to fill in error. The paths it gathers go to
// collect_session_files, which expands them into a FileList and notes in left_out what it passed
// over. http_port_for settles the port from the option, the config file or the default, in that
// order.
CliOptions parse_cli_arguments(const QStringList& arguments)
{
    CliOptions options;
    if (arguments.isEmpty()) {
        options.error = QStringLiteral("missing mode");
        return options;
    }
    const QString& first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        options.action = CliOptions::Action::help;
        return options;
    }
    // Counts only in first place: after a mode, "--version" falls through to the unknown-option
    // branch.
    if (first == QLatin1String("--version")) {
        options.action = CliOptions::Action::version;
        return options;
    }
    if (first != QLatin1String("usb") && first != QLatin1String("http") && first != QLatin1String("check")) {
        // A leading dash tells a mistyped option from a mistyped mode: "--prot" is an unknown
        // option, "ubs" an unknown mode.
        options.error = first.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option: %1").arg(first)
                                                           : QStringLiteral("unknown mode: %1").arg(first);
        return options;
    }
    options.mode = first;

    // Once "--" sets this, each option branch below is barred and the rest of the arguments, a
    // second "--" included, land in paths.
    bool only_paths = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (!only_paths && arg == QLatin1String("--")) {
            only_paths = true;
        } else if (!only_paths && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            // Whichever comes first wins: "usb --help --bad" shows the help, "usb --bad --help"
            // ends in the error.
            options.action = CliOptions::Action::help;
            return options;
        } else if (!only_paths && options.mode == QLatin1String("http")
                   && (arg == QLatin1String("--port") || arg.startsWith(QLatin1String("--port=")))) {
            QString value;
            if (arg == QLatin1String("--port")) {
                // Steps onto the value, so the loop does not read it again as a path. It is taken
                // whatever it looks like: "--port --help" reports an invalid port. The bound has
                // to be tested before at(), which must not be given an index past the end.
                if (++i >= arguments.size()) {
                    options.error = QStringLiteral("--port needs a number");
                    return options;
                }
                value = arguments.at(i);
            } else {
                // 7 is the length of "--port=". With nothing after it the value is empty, which
                // toUInt refuses below.
                value = arg.mid(7);
            }
            bool ok = false;
            const uint port = value.toUInt(&ok);
            // Tested on the full uint, before the cast: as a quint16, 65537 would wrap to 1 and
            // pass for a valid port.
            if (!ok || port < 1 || port > 65535) {
                options.error = QStringLiteral("invalid port: %1 (1 to 65535)").arg(value);
                return options;
            }
            // A repeated --port overwrites the earlier one, so the last valid value counts.
            options.port = quint16(port);
        } else if (!only_paths && options.mode == QLatin1String("usb") && arg == QLatin1String("--keep-serving")) {
            options.keep_serving = true;
        } else if (!only_paths && options.mode == QLatin1String("check") && arg == QLatin1String("--quiet")) {
            // Options of another mode end here too, since their branches test the mode: "usb
            // --quiet" is an unknown option. A lone "-" is one character long and is taken as a
            // path.
            options.quiet = true;
        } else if (!only_paths && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            options.error = QStringLiteral("unknown option: %1").arg(arg);
            return options;
        } else {
            options.paths.append(arg);
        }
    }
    if (options.paths.isEmpty()) {
        options.error = QStringLiteral("%1 needs at least one PATH").arg(options.mode);
        return options;
    }
    // Also set for the check mode, so a caller has to look at mode to tell checking from serving.
    options.action = CliOptions::Action::serve;
    return options;
}

// Opens the full help as well, so the synopsis is written in one place.
QString cli_usage_text()
{
    return QStringLiteral("Usage: corvane-cli usb [--keep-serving] PATH...\n"
                          "       corvane-cli http [--port N] PATH...\n"
                          "       corvane-cli check [--quiet] PATH...\n"
                          "       corvane-cli --help | --version\n");
}

// Restates by hand what is decided elsewhere, such as the default port, the once-a-second progress
// lines and the exit statuses; a change to one of those needs the same change here.
QString cli_help_text()
{
    return cli_usage_text()
        + QStringLiteral("\n"
                         "Serves Nintendo Switch install files (.nsp, .nsz, .xci, .xcz) to DBI\n"
                         "without a window.\n"
                         "\n"
                         "Modes:\n"
                         "  usb [--keep-serving] PATH...\n"
                         "                 serve over the USB cable until DBI exits; with\n"
                         "                 --keep-serving, wait for a console without a time limit\n"
                         "                 and serve session after session until SIGINT or SIGTERM\n"
                         "  http [--port N] PATH...\n"
                         "                 serve over the network until SIGINT or SIGTERM, as a\n"
                         "                 directory listing with byte-range downloads; prints the\n"
                         "                 address and the line for DBI's dbi.config. The port is\n"
                         "                 N, else \"http_port\" of the program's config.json, else\n"
                         "                 8080\n"
                         "  check [--quiet] PATH...\n"
                         "                 check the headers of every file it would serve: one line\n"
                         "                 per file (\"ok\", or what is wrong: cut short, not an\n"
                         "                 install file, unreadable) and a summary; with --quiet,\n"
                         "                 only the damaged files. Nothing is decrypted or hashed:\n"
                         "                 a sound header does not prove sound data\n"
                         "\n"
                         "PATH is a file or a folder (walked recursively; only supported files are\n"
                         "taken; a later file replaces an earlier one of the same name), or a single\n"
                         ".dbi preset, whose checked entries that exist are served. Use -- before\n"
                         "paths that begin with a dash.\n"
                         "\n"
                         "Output: every activity line goes to standard output as\n"
                         "\"HH:MM:SS level message\"; progress goes to standard error (one updating\n"
                         "line on a terminal, otherwise a line at most once per second). A summary\n"
                         "ends the session.\n"
                         "\n"
                         "Exit status:\n"
                         "  0  DBI ended the session, or SIGINT/SIGTERM stopped it; check: every\n"
                         "     file is sound\n"
                         "  1  the session failed (no console found, a command-loop error, the\n"
                         "     HTTP port could not be bound); check: a file is damaged\n"
                         "  2  usage error, unreadable preset, or no supported files\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     show this help\n"
                         "  --version      show the version\n"
                         "  --port N       the HTTP port (http mode)\n"
                         "  --keep-serving serve one USB session after another (usb mode)\n"
                         "  --quiet        print only the damaged files (check mode)\n");
}

// Only a preset that cannot be read is a failure. A list that ends up empty is still returned as a
// success, so the caller has to test for it.
Result<FileList> collect_session_files(const QStringList& paths, QList<LeftOut>* left_out)
{
    FileList files;
    // A lone ".dbi" path that does not exist goes on to the loop below, to be reported there like
    // other missing paths instead of as a broken preset.
    if (paths.size() == 1 && file_extension(paths.first()).toLower() == QLatin1String(".dbi")
        && QFileInfo::exists(paths.first())) {
        const auto preset = read_preset(paths.first());
        if (!preset)
            return Result<FileList>::failure(preset.error());
        // As in the window: a later entry of the same name replaces an earlier
        // one in its place, and the name is served if either was checked.
        if (left_out)
            left_out->append(preset->left_out);
        const PresetQueue queue = preset_queue(preset->entries);
        // Walking the checked names, and not the whole queue, keeps unchecked entries out of the
        // session.
        for (const QString& name : queue.checked)
            files.insert(name, queue.files.value(name));
        return files;
    }
    // Each PATH on its own, so one that adds nothing can be named.
    const auto leave_out = [left_out](const QString& path, const QString& reason) {
        if (left_out)
            left_out->append({path, reason});
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A path for which unlistable_reason has an answer is not written off as missing, even if
        // exists() says so: it goes on to collect_paths, which can note the reason itself.
        if (!info.exists() && unlistable_reason(path).isEmpty()) {
            leave_out(path, QStringLiteral("no such file or folder"));
            continue;
        }
        // Because of isFile(), a folder whose name ends in ".dbi" is still walked. Two presets
        // given together are both left out.
        if (info.isFile() && file_extension(path).toLower() == QLatin1String(".dbi")) {
            leave_out(path, QStringLiteral("a preset is served only as the one PATH"));
            continue;
        }
        // The growth of left_out shows whether collect_paths has already named something. For a
        // folder that holds nothing but one unlistable file the list grows from 0 to 1, and the
        // general reason below is not added on top.
        const qsizetype left_before = left_out ? left_out->size() : 0;
        const QStringList found = collect_paths({path}, left_out);
        const bool named = left_out && left_out->size() > left_before;
        if (found.isEmpty() && !named) {
            leave_out(path,
                      info.isDir() ? QStringLiteral("no .nsp, .nsz, .xci or .xcz file in this folder")
                                   : QStringLiteral("not a .nsp, .nsz, .xci or .xcz file"));
        }
        // Taken in the order of the PATHs, which settles which of two files with the same name is
        // the later one and so replaces the other.
        for (const QString& file : found)
            take_in(files, file);
    }
    return files;
}

quint16 http_port_for(const CliOptions& options, const QString& config_path)
{
    // Returns before the config file is touched, so --port works whatever that file holds.
    if (options.port)
        return *options.port;
    ConfigManager config(config_path);
    config.load();
    // The bounds given to get_integer keep the cast lossless; without a value inside them the
    // default is used.
    return quint16(config.get_integer("http_port", 1, 65535).value_or(HTTPHandler::DEFAULT_PORT));
}
