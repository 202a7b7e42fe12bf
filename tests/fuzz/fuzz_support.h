// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// What the harnesses share: a Qt application object, stdout silenced (the
// loaders report bad files there), and one scratch file per process that
// each input is written to, since the loaders under test read files.
namespace fuzz {

inline void init_qt(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
}

// A folder of this process's own, removed when the process ends. In memory
// where there is such a folder: saving syncs to disk, which would make each
// run wait on the drive.
class ScratchDir
{
public:
    ScratchDir()
    {
        const QDir base(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm") : QDir::tempPath());
        path = base.filePath(QStringLiteral("corvane-fuzz-%1").arg(::getpid()));
        QDir().mkpath(path);
    }
    ~ScratchDir() { QDir(path).removeRecursively(); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    QString path;
};

inline QString scratch_dir()
{
    static const ScratchDir dir;
    return dir.path;
}

inline QString scratch_path(const char* name)
{
    return QDir(scratch_dir()).filePath(QString::fromLatin1(name));
}

inline void write_input(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
}

// A failed property is a finding: abort so libFuzzer keeps the input.
inline void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
