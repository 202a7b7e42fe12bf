#pragma once

#include "transfer/file_source.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// Reads one range of a file at a time on a thread of its own, a few pieces
// ahead of the caller, so the disk reads while the caller sends. The caller
// only ever waits in bounded slices, so it stays free to notice a stop even
// when the storage stalls or an open hangs; the reader thread is abandoned
// (and cleans up after itself) if it cannot be joined at destruction.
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

    // Waits up to `timeout_ms` for the reader to be done with the previous
    // range (a cancelled read may still be running); true when it is.
    bool wait_idle(int timeout_ms);
    // Starts reading `size` bytes of `path` from `offset`, in pieces of at
    // most the piece size. The reader must be idle.
    void begin(const QString& path, std::uint64_t offset, std::uint64_t size);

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
    // Drops the range: what was read ahead is discarded and reading stops at
    // the next piece boundary. Returns at once.
    void cancel();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
