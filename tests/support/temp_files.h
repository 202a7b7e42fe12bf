// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

// Temporary files for tests, written once here.

// `size` bytes whose content depends on `seed` and the position, so misplaced,
// lost or repeated bytes show.
QByteArray pattern_bytes(qint64 size, quint32 seed);
// Writes `bytes` to `path`, creating missing parent folders; false on failure.
bool write_file(const QString& path, const QByteArray& bytes = QByteArrayLiteral("x"));
// The whole file, or nothing when it cannot be read.
QByteArray read_file(const QString& path);
// Creates a small file at `path` given as raw bytes, so that a name that is
// not valid UTF-8 can be made.
bool make_raw_named_file(const QByteArray& path);
// A file of `size` bytes without writing them (sparse where the file system allows).
bool make_file(const QString& path, qint64 size);

// A temporary folder of install files with known content, queued in `list`
// in the order they were added.
struct TestFiles
{
    // Writes `name` with `size` pattern bytes, queues it and returns its bytes.
    QByteArray add(const QString& name, qint64 size, quint32 seed);
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const { return content.value(name); }

    QTemporaryDir dir;
    QHash<QString, QByteArray> content;
    FileList list;
};
