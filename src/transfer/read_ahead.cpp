// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_ahead.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// How long the destructor waits for the reader thread before leaving it to
// finish a stalled read on its own.
constexpr auto JOIN_WAIT = std::chrono::milliseconds(100);
// A file stays open while the console reads it range after range; once no
// range has come for this long after the last one, it is closed.
constexpr auto IDLE_CLOSE = std::chrono::seconds(2);

// The console names any 64-bit offset and size: their sum stops at the top.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

} // namespace

struct ReadAhead::State
{
    struct Piece
    {
        int slot;
        std::uint64_t offset;
        std::size_t len;
    };

    State(std::shared_ptr<FileSource> file_source, std::size_t piece, int pieces)
        : source(std::move(file_source)), piece_size(piece), depth(pieces),
          block(std::make_unique<std::byte[]>(piece * std::size_t(pieces)))
    {
        for (int i = 0; i < depth; ++i)
            free.push_back(i);
    }

    std::mutex mutex;
    // Each side is woken only for what it may act on: a wake-up that finds
    // nothing to do still costs both threads a switch.
    std::condition_variable reader_wake;
    std::condition_variable caller_wake;

    const std::shared_ptr<FileSource> source;
    const std::size_t piece_size;
    const int depth;
    const std::unique_ptr<std::byte[]> block;
    // Slots nobody uses, in ring order: pieces are handed out and given back
    // in the order they were read, so neighbours in `free` are neighbours in
    // memory unless the ring wraps.
    std::deque<int> free;
    std::deque<Piece> filled; // read, in file order from `cursor`, not yet handed out
    int handed_out = -1; // the slot the caller holds
    std::shared_ptr<const void> handed_out_mapping; // or the file's own pages it holds

    // The stream. `generation` changes whenever what is being read stops
    // being wanted (another file or offset, a cancel): a read for an older
    // generation is dropped when it completes.
    std::uint64_t generation = 0;
    bool active = false;
    QString path;
    std::uint64_t cursor = 0; // the next byte handed out
    std::uint64_t range_end = 0;
    std::uint64_t read_pos = 0; // the next byte to read
    std::uint64_t read_limit = 0; // the range's end, and how far past it the reader may go
    bool file_ended = false; // the file ends at read_pos
    bool failed = false; // reading the range failed at read_pos
    QString error;
    // The caller reads at once what the system holds in memory: tried first
    // for every new stream, given up for the stream at the first read that
    // would wait for the storage.
    bool direct = true;

    // The open file, at `file_pos`, opened by the reader thread only. It
    // stays open for the range that continues this one: reopening for every
    // range costs a third of the speed when the file is in memory.
    std::shared_ptr<FileReader> file;
    std::chrono::steady_clock::time_point range_done_at{}; // when the last range was handed out in full
    QString file_path;
    std::uint64_t file_pos = 0;
    bool close_file = false;
    // The stamp of the file when it was opened: bytes read past a range are
    // handed out for the next one only while the file still has it (see
    // begin()), so a file rewritten between two ranges is read again, not
    // served from what was read of its old contents.
    std::optional<FileStamp> opened_stamp;
    bool reading = false; // an open or a read is in progress, on either thread
    bool quit = false;
    bool exited = false;
    // Storage that reads faster than the caller can use pieces is read
    // several pieces at a time, so the caller is woken once per few pieces;
    // slow storage one piece at a time, so the first piece comes soonest.
    bool fast_storage = false;

    std::byte* data(int slot) const { return block.get() + std::size_t(slot) * piece_size; }

    bool file_ready() const { return file && file_path == path && file_pos == read_pos; }

    void give_back_handed_out()
    {
        if (handed_out >= 0)
            free.push_back(handed_out);
        handed_out = -1;
        handed_out_mapping.reset();
    }

    void drop_filled()
    {
        for (const Piece& piece : filled)
            free.push_back(piece.slot);
        filled.clear();
    }

    bool reader_has_work() const
    {
        if (!active || failed || file_ended || reading)
            return false;
        const std::uint64_t bound = direct ? range_end : read_limit;
        if (read_pos >= bound)
            return false;
        if (!file_ready())
            return true; // to be opened
        if (direct)
            return false; // the caller reads
        // Woken for every freed piece, the reader would cost a switch per
        // piece; it waits for two unless the caller has nothing left.
        return !free.empty() && (filled.empty() || free.size() >= 2);
    }

    // Takes from the open file at read_pos what is in memory, with the lock
    // let go meanwhile; `reading` keeps the other thread off the file.
    // `take` is the reader's read_at_once() or map_at_once(); `taken` says
    // how many bytes its result holds.
    template <typename Take, typename Taken>
    auto at_once(std::unique_lock<std::mutex>& lock, Take take, Taken taken)
    {
        const std::shared_ptr<FileReader> reader = file;
        const std::uint64_t at = read_pos;
        reading = true;
        lock.unlock();
        auto got = take(*reader);
        lock.lock();
        reading = false;
        if (file == reader)
            file_pos = at + (got ? taken(*got) : 0);
        return got;
    }

    // Reads into `slot`.
    std::optional<std::size_t> read_at_once(std::unique_lock<std::mutex>& lock, int slot, std::size_t want)
    {
        return at_once(
            lock, [&](FileReader& reader) { return reader.read_at_once(data(slot), want); },
            [](std::size_t n) { return n; });
    }

    // Hands out the pages where the system holds them.
    std::optional<MappedPiece> map_at_once(std::unique_lock<std::mutex>& lock, std::size_t want)
    {
        return at_once(
            lock, [&](FileReader& reader) { return reader.map_at_once(want); },
            [](const MappedPiece& piece) { return piece.len; });
    }

    static void probe_memory(State& s, std::unique_lock<std::mutex>& lock);
    static void run(const std::shared_ptr<State>& self);
};

// Right after opening, the first piece tells whether the file is in memory:
// if so it is handed over as read and the caller reads the rest at once;
// if not the reader goes on reading ahead at once, while the caller is still
// busy with the exchange before the data.
void ReadAhead::State::probe_memory(State& s, std::unique_lock<std::mutex>& lock)
{
    if (s.free.empty())
        return;
    const int slot = s.free.front();
    s.free.pop_front();
    const std::uint64_t at = s.read_pos;
    const std::uint64_t generation = s.generation;
    const std::size_t want = std::size_t(std::min<std::uint64_t>(s.piece_size, s.range_end - at));
    const std::optional<std::size_t> got = s.read_at_once(lock, slot, want);
    if (generation != s.generation || !got || *got == 0) {
        s.free.push_front(slot);
        if (generation == s.generation) {
            if (got)
                s.file_ended = true;
            else
                s.direct = false;
        }
        return;
    }
    s.filled.push_back({slot, at, *got});
    s.read_pos = at + *got;
    if (*got < want)
        s.file_ended = true;
}

void ReadAhead::State::run(const std::shared_ptr<State>& self)
{
    State& s = *self;
    std::unique_lock lock(s.mutex);
    for (;;) {
        const auto woken = [&] { return s.quit || s.close_file || s.reader_has_work(); };
        if (!s.file) {
            s.reader_wake.wait(lock, woken);
        } else if (!s.reader_wake.wait_for(lock, IDLE_CLOSE, woken)) {
            const bool idle
                = s.cursor >= s.range_end && std::chrono::steady_clock::now() - s.range_done_at >= IDLE_CLOSE;
            if (idle)
                s.close_file = true;
            continue;
        }
        if (s.quit)
            break;

        if (s.close_file || (s.file && !s.file_ready())) {
            // Closing may take a while on slow storage: not under the lock.
            s.close_file = false;
            std::shared_ptr<FileReader> closing = std::move(s.file);
            s.file_path.clear();
            lock.unlock();
            closing.reset();
            lock.lock();
            continue;
        }

        const std::uint64_t generation = s.generation;
        const QString path = s.path;
        const std::uint64_t at = s.read_pos;
        if (!s.file) {
            s.reading = true;
            lock.unlock();
            Result<std::unique_ptr<FileReader>> opened = s.source->open(path, at);
            const std::optional<FileStamp> stamp = opened ? (*opened)->stamp() : std::nullopt;
            lock.lock();
            s.reading = false;
            if (generation != s.generation) {
                lock.unlock();
                opened = Result<std::unique_ptr<FileReader>>::failure(QString());
                lock.lock();
            } else if (!opened) {
                s.failed = true;
                s.error = QStringLiteral("Cannot open %1: %2").arg(path, opened.error());
            } else {
                s.file = std::shared_ptr<FileReader>(std::move(*opened));
                s.file_path = path;
                s.file_pos = at;
                s.opened_stamp = stamp;
                if (s.direct && at < s.range_end)
                    probe_memory(s, lock);
            }
            s.caller_wake.notify_all();
            continue;
        }

        // A run of neighbouring free slots, read at once when the storage is
        // fast; a range's last piece ends at the range's end.
        const std::uint64_t bound = at < s.range_end ? s.range_end : s.read_limit;
        const int first = s.free.front();
        const std::uint64_t pieces_left = (bound - at + s.piece_size - 1) / s.piece_size;
        int count = 1;
        while (s.fast_storage && std::size_t(count) < s.free.size() && std::uint64_t(count) < pieces_left
               && s.free[std::size_t(count)] == first + count)
            ++count;
        s.free.erase(s.free.begin(), s.free.begin() + count);
        const std::size_t want = std::size_t(std::min<std::uint64_t>(bound - at, s.piece_size * std::size_t(count)));
        const std::shared_ptr<FileReader> file = s.file;
        s.reading = true;
        lock.unlock();
        const auto started = std::chrono::steady_clock::now();
        const Result<std::size_t> got = file->read(s.data(first), want);
        const auto took = std::chrono::steady_clock::now() - started;
        lock.lock();
        s.reading = false;
        const std::size_t n = got ? *got : 0;
        if (s.file == file)
            s.file_pos = at + n;
        const bool stale = generation != s.generation;
        // Slots not filled go back to the front, in order.
        const int used = stale || !got ? 0 : int((n + s.piece_size - 1) / s.piece_size);
        for (int i = count - 1; i >= used; --i)
            s.free.push_front(first + i);
        if (!stale) {
            if (!got) {
                if (at < s.range_end) {
                    s.failed = true;
                    s.error = QStringLiteral("Cannot read %1: %2").arg(path, got.error());
                } else {
                    // Only reading past the range failed: the range that
                    // asks for those bytes tries again.
                    s.read_limit = at;
                    s.close_file = true;
                }
            } else {
                // Faster than a millisecond per MiB: memory speed, not a disk's.
                s.fast_storage = took < std::chrono::microseconds(1000) * double(want) / 1048576.0;
                for (int i = 0; i < used; ++i)
                    s.filled.push_back({first + i, at + std::uint64_t(i) * s.piece_size,
                                        std::min(s.piece_size, n - std::size_t(i) * s.piece_size)});
                s.read_pos = at + n;
                // A regular file gives all it has: a short read is its end.
                if (n < want)
                    s.file_ended = true;
                if (s.file_ended)
                    s.close_file = true; // nothing more to read
            }
        }
        s.caller_wake.notify_all();
    }
    std::shared_ptr<FileReader> closing = std::move(s.file);
    s.exited = true;
    s.caller_wake.notify_all();
    lock.unlock();
    closing.reset();
}

ReadAhead::ReadAhead(std::shared_ptr<FileSource> source, std::size_t piece_size, int depth)
    : m_state(std::make_shared<State>(std::move(source), piece_size, std::max(depth, 1)))
{
    std::thread(&State::run, m_state).detach();
}

ReadAhead::~ReadAhead()
{
    std::unique_lock lock(m_state->mutex);
    m_state->quit = true;
    ++m_state->generation;
    m_state->reader_wake.notify_all();
    // A reader stuck in a read of stalled storage finishes it on its own and
    // then frees what it shares with us; nobody waits for it.
    m_state->caller_wake.wait_for(lock, JOIN_WAIT, [&] { return m_state->exited; });
}

void ReadAhead::begin(const QString& path, std::uint64_t offset, std::uint64_t size, bool read_past)
{
    std::unique_lock lock(m_state->mutex);
    State& s = *m_state;
    s.give_back_handed_out();
    bool continues = s.active && !s.failed && s.path == path && offset == s.cursor && s.cursor == s.range_end;
    if (continues && (!s.filled.empty() || s.reading || s.read_pos > s.cursor)) {
        // Bytes read past the last range are handed out only while the file
        // is provably the one they were read from: the path still names the
        // file that was opened, and it has the size and the time of its last
        // write it had then. A file rewritten in place or replaced between
        // two ranges is read again. Asked without the lock: these are
        // questions to the file system, not to the storage.
        const std::shared_ptr<FileReader> file = s.file_path == path ? s.file : nullptr;
        const std::optional<FileStamp> expected = s.opened_stamp;
        const std::uint64_t generation = s.generation;
        lock.unlock();
        bool same = expected.has_value() && s.source->stamp(path) == expected;
        if (same && file)
            same = file->stamp() == expected;
        lock.lock();
        continues = same && generation == s.generation;
    }
    if (!continues) {
        s.drop_filled();
        ++s.generation;
        s.active = true;
        s.path = path;
        s.cursor = offset;
        s.read_pos = offset;
        s.file_ended = false;
        s.failed = false;
        s.error.clear();
        s.direct = true;
    }
    s.range_end = saturating_add(offset, size);
    // What the console asks for next is most often the continuation of the
    // same file: reading on into it keeps the cable busy at the start of the
    // next range too, within the pieces there are.
    s.read_limit
        = std::max(s.read_pos, saturating_add(s.range_end, read_past ? s.piece_size * std::size_t(s.depth) : 0));
    s.reader_wake.notify_all();
}

ReadAhead::Next ReadAhead::next(int timeout_ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::unique_lock lock(m_state->mutex);
    State& s = *m_state;
    Next next;
    for (;;) {
        if (!s.active || s.cursor >= s.range_end) {
            if (s.active)
                s.range_done_at = std::chrono::steady_clock::now();
            next.status = Status::end;
            return next;
        }
        if (!s.filled.empty()) {
            State::Piece piece = s.filled.front();
            s.filled.pop_front();
            if (piece.offset + piece.len > s.range_end) {
                // The range ends inside what was read past the previous one:
                // the rest is read again when asked for.
                piece.len = std::size_t(s.range_end - piece.offset);
                s.drop_filled();
                ++s.generation;
                s.read_pos = s.range_end;
                s.file_ended = false;
                s.read_limit = s.range_end;
            }
            s.give_back_handed_out();
            s.handed_out = piece.slot;
            s.cursor += piece.len;
            next.status = Status::piece;
            next.data = s.data(piece.slot);
            next.len = piece.len;
            // A reader holding back for a second free slot goes on once the
            // caller has taken the last piece read.
            if (s.filled.empty())
                s.reader_wake.notify_all();
            return next;
        }
        if (s.failed) {
            next.status = Status::failed;
            next.error = s.error;
            return next;
        }
        if (s.file_ended) {
            next.status = Status::end;
            return next;
        }
        if (s.direct && !s.reading && s.file_ready()) {
            s.give_back_handed_out();
            const std::size_t want = std::size_t(std::min<std::uint64_t>(s.piece_size, s.range_end - s.cursor));
            // Bytes in memory go out from where the system holds them: a copy
            // into a buffer of our own costs the processor as much again as
            // the cable's own work when the link is fast.
            if (std::optional<MappedPiece> mapped = s.map_at_once(lock, want)) {
                s.read_pos += mapped->len;
                if (mapped->len < want)
                    s.file_ended = true;
                if (mapped->len == 0)
                    continue;
                s.handed_out_mapping = std::move(mapped->hold);
                s.cursor += mapped->len;
                next.status = Status::piece;
                next.data = mapped->data;
                next.len = mapped->len;
                return next;
            }
            // The slot given back last is still warm in the processor's cache.
            const int slot = s.free.back();
            s.free.pop_back();
            const std::optional<std::size_t> got = s.read_at_once(lock, slot, want);
            if (!got) {
                // Not in memory: from here on the reader thread reads ahead.
                s.free.push_back(slot);
                s.direct = false;
                s.reader_wake.notify_all();
                continue;
            }
            s.read_pos += *got;
            if (*got < want)
                s.file_ended = true;
            if (*got == 0) {
                s.free.push_back(slot);
                continue;
            }
            s.handed_out = slot;
            s.cursor += *got;
            next.status = Status::piece;
            next.data = s.data(slot);
            next.len = *got;
            return next;
        }
        // The reader may have gone to sleep while this thread was reading
        // at once; it must not sleep through work that this wait depends on.
        if (s.reader_has_work() || s.close_file)
            s.reader_wake.notify_all();
        if (s.caller_wake.wait_until(lock, deadline) == std::cv_status::timeout)
            return next;
    }
}

void ReadAhead::release()
{
    const std::lock_guard lock(m_state->mutex);
    // A mapped piece frees no slot the reader could read into.
    const bool slot_freed = m_state->handed_out >= 0;
    m_state->give_back_handed_out();
    if (slot_freed && !m_state->direct)
        m_state->reader_wake.notify_all();
}

void ReadAhead::cancel()
{
    const std::lock_guard lock(m_state->mutex);
    State& s = *m_state;
    ++s.generation;
    s.active = false;
    s.give_back_handed_out();
    s.drop_filled();
    s.file_ended = false;
    s.failed = false;
    s.close_file = s.file != nullptr;
    s.reader_wake.notify_all();
}
