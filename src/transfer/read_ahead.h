// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_source.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// Hands out a file's bytes range by range, in pieces, so the caller can send
// one piece while the next is being read:
// - Bytes the system holds in memory are handed out by the caller itself, at
//   once, from where the system holds them where the reader can (a mapping of
//   the file), else read into the piece it sends next: no other thread is
//   involved.
// - Otherwise a thread of its own reads a few pieces ahead, and past the end
//   of the range into what a console asks for next (the continuation of the
//   same file), so the cable need not wait for the disk at the start of every
//   range either. What was read past a range is dropped when the next range
//   asks for something else, or when the file is no longer provably the one
//   it was read from (another file under the path, another size or time of
//   last write).
// The caller only ever waits in bounded slices, so it stays free to notice a
// stop even when the storage stalls or an open hangs; the reader thread is
// abandoned (and cleans up after itself) if it cannot be joined at
// destruction. A file is opened by the reader thread only, never by the
// caller. It stays open while the console reads it range after range, and is
// closed when a range asks for another file or place, on cancel(), or two
// seconds after the last range was handed out.
//
// Memory is `depth` pieces of `piece_size` bytes, whatever the range size.
class ReadAhead final
{
public:
    ReadAhead(std::shared_ptr<FileSource> source, std::size_t piece_size, int depth);
    // Cancels the range and returns without waiting on a read in progress.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Starts handing out `size` bytes of `path` from `offset`, in pieces of at
    // most the piece size. What was read past the previous range is kept
    // when this range continues it; with `read_past`, reading goes on past
    // this range's end into the pieces there are.
    void begin(const QString& path, std::uint64_t offset, std::uint64_t size, bool read_past = true);

    enum class Status {
        piece, // the next piece in order is in `data` / `len`
        end, // every piece of the range was handed out, or the file ended
        failed, // opening or reading failed; `error` says why (after every piece read before it)
        waiting, // nothing yet within the time given
    };
    struct Next
    {
        Status status = Status::waiting;
        const std::byte* data = nullptr;
        std::size_t len = 0;
        QString error;
    };
    // The next piece of the range, waiting up to `timeout_ms`. The piece stays
    // valid until release() or cancel().
    Next next(int timeout_ms);
    // The piece handed out last has been used; its buffer may be read into again.
    void release();
    // Drops the range and everything read for it or past it; reading stops at
    // the next piece boundary. Returns at once.
    void cancel();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
