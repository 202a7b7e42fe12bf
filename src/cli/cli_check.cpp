// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_check.h"

#include <QIODevice>

// Turns the results of check_install_files into text and an exit status: run_install_check streams
// a line per reported file as it goes, counts the damaged ones, and takes both the summary and the
// status from that count.
QString check_line(const CheckedFile& file)
{
    return QStringLiteral("%1: %2").arg(file.path,
                                        file.check.damaged() ? file.check.problem_text() : QStringLiteral("ok"));
}

QString check_summary(int sound, int damaged)
{
    const int all = sound + damaged;
    return QStringLiteral("Checked %1 %2: %3 sound, %4 damaged")
        .arg(all)
        .arg(all == 1 ? QStringLiteral("file") : QStringLiteral("files"))
        .arg(sound)
        .arg(damaged);
}

int run_install_check(const FileList& files, bool quiet, QIODevice& out)
{
    int damaged = 0;
    for (const CheckedFile& file : check_install_files(files)) {
        if (file.check.damaged())
            ++damaged;
        if (!quiet || file.check.damaged())
            out.write((check_line(file) + QLatin1Char('\n')).toUtf8());
    }
    // Sound is what remains of the list: 3 files with 1 damaged print "2 sound, 1 damaged".
    if (!quiet)
        out.write((check_summary(int(files.size()) - damaged, damaged) + QLatin1Char('\n')).toUtf8());
    return damaged > 0 ? 1 : 0;
}
