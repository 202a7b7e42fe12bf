// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a tree of small synthetic install files for bench_check.sh: COUNT
// files of a few hundred bytes in folders of 500 under DIR, one in fifty cut
// short and one in fifty zeros. Prints what it made:
//   files COUNT cut-short N zeros N
//
//   bench_install_tree DIR [count=50000]

#include "support/synthetic_install_files.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_install_tree DIR [count=50000]\n");
        return 2;
    }
    const QString root = args.at(0);
    const int count = args.value(1, QStringLiteral("50000")).toInt();
    for (int i = 0; i < count; ++i) {
        const QString folder = root + QStringLiteral("/%1").arg(i / 500, 3, 10, QLatin1Char('0'));
        if (i % 500 == 0 && !QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
            return 1;
        }
        const QString path = folder
            + QStringLiteral("/Game Title %1 [01000000%2][v0]")
                  .arg(i, 6, 10, QLatin1Char('0'))
                  .arg(i, 8, 16, QLatin1Char('0'))
            + synthetic_install_extension(i);
        if (!write_synthetic_install_file(path, i, 64 + (i * 37) % 400)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const auto [cut_short, zeros] = synthetic_install_damaged(count);
    std::printf("files %d cut-short %d zeros %d\n", count, cut_short, zeros);
    return 0;
}
