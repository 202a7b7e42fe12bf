// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

// Makes, writes and reads test files with repeatable content; TestFiles::add() joins these steps
// and keeps the bytes for later comparison.
QByteArray pattern_bytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Seed 0 starts from state 1; from state 0 the shifts below would yield nothing but zeros.
    quint32 state = seed * 2654435761u + 1u;
    for (qint64 i = 0; i < size; ++i) {
        // xorshift: cheap, and no period short enough to hide a shifted range
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state & 0xff);
    }
    return bytes;
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool make_file(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

QByteArray TestFiles::add(const QString& name, qint64 size, quint32 seed)
{
    const QByteArray bytes = pattern_bytes(size, seed);
    write_file(path(name), bytes);
    content.insert(name, bytes);
    list.insert(name, path(name));
    return bytes;
}

bool make_raw_named_file(const QByteArray& path)
{
    // The name goes to the system call byte for byte, with no QString conversion that could alter
    // it.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "x", 1) == 1;
    // close() comes first in the condition so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && written;
}
