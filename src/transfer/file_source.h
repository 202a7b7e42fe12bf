// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/result.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// Where a serving worker reads file data from. The worker reads through this
// seam only, so tests and benchmarks can give it storage with a chosen speed,
// stalls or failures; production reads the file system.

// Bytes of a file seen where the system holds them, without a copy. They stay
// readable until the last copy of `hold` goes.
struct MappedPiece
{
    const std::byte* data = nullptr;
    std::size_t len = 0;
    std::shared_ptr<const void> hold;
};

// What tells one version of a file from another: which file it is (where the
// system can say), its size and when it was last written. Two stamps that
// differ in any part belong to different contents, as far as anyone can tell
// without reading them.
struct FileStamp
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    qint64 size = -1;
    qint64 modified_ns = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// One file opened for reading, positioned at the offset it was opened at.
// Destroying it closes the file.
class FileReader
{
public:
    virtual ~FileReader() = default;

    // Reads up to `len` bytes at the current position and advances past them.
    // Fewer than `len` only at the end of the file; 0 at the end; a failure
    // gives its description.
    virtual Result<std::size_t> read(std::byte* buffer, std::size_t len) = 0;

    // Moves to `offset`; a place past the end reads nothing. False when the
    // reader cannot move there.
    virtual bool seek(std::uint64_t offset) = 0;

    // Reads like read(), but only when the system can hand over every byte
    // asked for (or all up to the end of the file) at once from memory,
    // without waiting for the storage; otherwise reads nothing, moves
    // nothing and gives nullopt. Safe to call on a thread that must never
    // block on the disk. Readers that cannot tell never read at once.
    virtual std::optional<std::size_t> read_at_once(std::byte* buffer, std::size_t len)
    {
        Q_UNUSED(buffer);
        Q_UNUSED(len);
        return std::nullopt;
    }

    // Like read_at_once(), but hands out the bytes where the system holds
    // them instead of copying them into a buffer: a piece of length 0 at the
    // end of the file, nullopt when not every byte is in memory or the file
    // cannot be seen this way. Readers that cannot tell never map.
    virtual std::optional<MappedPiece> map_at_once(std::size_t len)
    {
        Q_UNUSED(len);
        return std::nullopt;
    }

    // The open file's stamp now; nullopt when the reader cannot tell.
    virtual std::optional<FileStamp> stamp() const { return std::nullopt; }
};

class FileSource
{
public:
    virtual ~FileSource() = default;

    // Opens `path` for reading from `offset`. An offset past the end is not a
    // failure: the first read yields nothing. The failure text is what follows
    // "Cannot open {path}: ".
    virtual Result<std::unique_ptr<FileReader>> open(const QString& path, std::uint64_t offset) = 0;

    // The stamp of the file `path` names now; nullopt when it names none or
    // the source cannot tell.
    virtual std::optional<FileStamp> stamp(const QString& path)
    {
        Q_UNUSED(path);
        return std::nullopt;
    }
};

// The file system. Only regular files, after following links, are opened, and
// opening never blocks: a FIFO or a device swapped in under a served name is
// refused instead of waiting for a writer.
std::shared_ptr<FileSource> make_disk_file_source();

// The same through Qt's files, read front to back and never at once: what
// systems without positioned reads use. Built everywhere, so tests cover it
// on every system.
std::shared_ptr<FileSource> make_portable_file_source();

// The whole of a small file (settings, a preset), read through the file
// system's source: only a regular file, never a blocking open. Fails with the
// reason alone ("not a regular file", "Permission denied", "larger than ...").
Result<QByteArray> read_small_file(const QString& path, qint64 max_bytes);
