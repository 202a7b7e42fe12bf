// SPDX-License-Identifier: GPL-3.0-or-later
// corvane-cli: serves the queue without a window, for libraries kept on a
// NAS, a Raspberry Pi or a server without a screen.

#include "cli/cli_check.h"
#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "cli/stop_signal.h"
#include "cli/terminal.h"
#include "transfer/descriptor_limit.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    // A session holds a descriptor per connection, file and pipe.
    raise_descriptor_limit();

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Corvane Qt"));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));

    // Unbuffered, so a journal or a pipe sees each line as it happens.
    QFile out;
    QFile err;
    out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(fileno(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered);

    const CliOptions options = parse_cli_arguments(QCoreApplication::arguments().mid(1));
    switch (options.action) {
    case CliOptions::Action::help:
        out.write(cli_help_text().toUtf8());
        return 0;
    case CliOptions::Action::version:
        out.write(QByteArrayLiteral("corvane-cli " CORVANE_VERSION "\n"));
        return 0;
    case CliOptions::Action::usage_error:
        err.write(QStringLiteral("corvane-cli: %1\n%2").arg(options.error, cli_usage_text()).toUtf8());
        return 2;
    case CliOptions::Action::serve:
        break;
    }

    QList<LeftOut> left_out;
    const Result<FileList> collected = collect_session_files(options.paths, &left_out);
    if (!collected) {
        // The same words as the window's log: the file and what is wrong with it.
        err.write(QStringLiteral("corvane-cli: Error loading: %1\n").arg(collected.error()).toUtf8());
        return 2;
    }
    const FileList& files = *collected;

    if (options.mode == QLatin1String("check")) {
        for (const LeftOut& file : left_out)
            err.write((left_out_message(file) + QLatin1Char('\n')).toUtf8());
        if (files.isEmpty()) {
            err.write(QByteArrayLiteral("corvane-cli: No supported files found\n"));
            return 2;
        }
        return run_install_check(files, options.quiet, out);
    }

    CliSession::Io io;
    io.out = &out;
    io.err = &err;
    io.err_is_terminal = prepare_progress_terminal();
    io.terminal_columns = [] { return progress_terminal_columns(); };
    CliSession session(io);
    for (const LeftOut& file : left_out)
        session.log(LogLevel::warning, left_out_message(file));
    if (files.isEmpty()) {
        err.write(QByteArrayLiteral("corvane-cli: No supported files found\n"));
        return 2;
    }

    // A damaged file is named as soon as it is found, while serving goes on:
    // the console may still be asked for it, and a slow disk must not hold up
    // the start. The check ends before the session does.
    const std::jthread damage_check([&session, files](std::stop_token stop) {
        check_install_files(
            files, 4,
            [&session](const CheckedFile& file) {
                if (!file.check.damaged())
                    return;
                const QString line = QStringLiteral("Looks damaged (served anyway): %1").arg(check_line(file));
                QMetaObject::invokeMethod(
                    &session, [&session, line] { session.log(LogLevel::warning, line); }, Qt::QueuedConnection);
            },
            stop);
    });

    // The request reaches the session through its event loop, whatever
    // thread it arrives on. The watch ends before the session does.
    const StopRequestWatch stop_requests(
        [&session] { QMetaObject::invokeMethod(&session, &CliSession::request_stop, Qt::QueuedConnection); });
    if (!stop_requests.watching())
        err.write(QByteArrayLiteral("corvane-cli: cannot watch for Ctrl+C; it will end the program at once\n"));

    if (options.mode == QLatin1String("http")) {
        const int status = session.run_http(files, http_port_for(options));
        // Connection threads are never joined; one still streaming must not
        // meet the program's objects being torn down around it.
        if (session.downloads_remaining())
            std::_Exit(status);
        return status;
    }
    return session.run_usb(files, nullptr, {}, options.keep_serving);
}
