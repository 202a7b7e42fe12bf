// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

// A quick look at an install file's headers, without keys and without reading
// its data: whether the file is as long as its headers say it must be, so a
// download or copy cut short is known before the console spends twenty
// minutes on it. A sound header does not prove sound data: nothing is
// decrypted or hashed.
//
// `.nsp` and `.nsz` are PFS0 containers; `.xci` and `.xcz` game-card images
// whose root HFS0 lists partitions, each an HFS0 of its own. Every count,
// offset and size comes from a file that may be hostile: counts are bounded
// before anything is read, sums are checked for overflow, and nothing is read
// past the end.

struct InstallCheck
{
    enum class Verdict {
        sound, // the headers hold together and the file is long enough
        truncated, // shorter than its headers say it must be
        not_install_file, // no header where the extension says one must be, or one that contradicts itself
        unreadable, // could not be opened or read
    };
    Verdict verdict = Verdict::unreadable;

    int entry_count = 0; // sound: the container's entries (a card image's secure partition)
    qint64 required_size = 0; // sound: how long the headers say the file must be
    QStringList contents; // sound: the content names (.nca, .ncz, .tik, .cert, .cnmt.*)
    qint64 expected_size = 0; // truncated: what the headers need (or at least need)
    qint64 actual_size = 0; // truncated: what the file holds
    bool expected_is_lower_bound = false; // truncated inside the headers themselves
    // Not an install file: what is there instead, in English ("an HTML page",
    // "zeros", "a ZIP archive", ...), with the values of its %1, %2, ...
    QString found;
    QStringList found_args;
    QString reason; // unreadable: why

    bool damaged() const { return verdict != Verdict::sound; }
    // What is wrong, in plain words for a tool tip or a log line: "Cut short:
    // 3.1 GB of 4.2 GB", "Not an install file: an HTML page", "Cannot be
    // read: Permission denied"; "Sound" for a sound file.
    QString problem_text() const;
};

// Reads `len` bytes at `offset` of the thing being checked into `buffer`;
// returns how many it read (fewer only at the end), or -1 on a failure.
using ByteReader = std::function<qint64(qint64 offset, char* buffer, qint64 len)>;

// The check of a file of `size` bytes whose kind the extension `extension`
// names (".nsp", ".nsz", ".xci", ".xcz", any letter case). Reads at most a
// few KiB through `read`.
InstallCheck check_install_bytes(const QString& extension, qint64 size, const ByteReader& read);

// The check of the file at `path`: only a regular file is opened, never with
// a blocking open.
InstallCheck check_install_file(const QString& path);
