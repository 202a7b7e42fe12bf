#include "transfer/read_ahead.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// How long the destructor waits for the reader thread before leaving it to
// finish a stalled read on its own.
constexpr auto JOIN_WAIT = std::chrono::milliseconds(100);

} // namespace

struct ReadAhead::State
{
    State(std::shared_ptr<FileSource> file_source, std::size_t piece, int pieces)
        : source(std::move(file_source)), piece_size(piece), depth(pieces)
    {
        reset_free();
    }

    struct Filled
    {
        int index;
        std::size_t len;
    };

    std::mutex mutex;
    std::condition_variable changed;

    const std::shared_ptr<FileSource> source;
    const std::size_t piece_size;
    const int depth;
    // The pieces, side by side: allocated on first use by the reader thread,
    // then reused for every range.
    std::unique_ptr<std::byte[]> block;
    // Pieces the reader may fill, in ring order: pieces are handed out and
    // given back in the order they were read, so neighbours in `free` are
    // neighbours in memory unless the ring wraps.
    std::deque<int> free;
    std::deque<Filled> filled; // pieces in file order, not yet handed out
    int handed_out = -1; // the buffer the caller holds

    // Every begin() and cancel() moves on to a new range: a reader still
    // working for an older one drops what it reads.
    std::uint64_t range = 0;
    bool job_pending = false;
    QString path;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;

    bool busy = false; // the reader thread has a range in hand
    bool done = false; // the range was read to its end or the file's
    bool failed = false;
    QString error;
    bool quit = false;
    bool exited = false;
    // Storage that reads faster than the caller can use pieces (a warm page
    // cache) is read several pieces at a time, so the caller is woken once
    // per few pieces rather than once per piece; slow storage is read one
    // piece at a time, so the first piece comes as soon as it can.
    bool fast_storage = false;

    std::byte* piece(int index) const { return block.get() + std::size_t(index) * piece_size; }

    void reset_free()
    {
        free.clear();
        for (int i = 0; i < depth; ++i)
            free.push_back(i);
    }

    void drop_pieces()
    {
        for (const Filled& piece : filled)
            free.push_back(piece.index);
        filled.clear();
        if (handed_out >= 0)
            free.push_back(handed_out);
        handed_out = -1;
    }

    static void run(const std::shared_ptr<State>& self);
};

void ReadAhead::State::run(const std::shared_ptr<State>& self)
{
    State& s = *self;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.changed.wait(lock, [&] { return s.quit || s.job_pending; });
        if (s.quit)
            break;
        s.job_pending = false;
        const std::uint64_t range = s.range;
        const QString path = s.path;
        const std::uint64_t offset = s.offset;
        std::uint64_t remaining = s.size;
        const auto stale = [&] { return s.quit || s.range != range; };

        lock.unlock();
        Result<std::unique_ptr<FileReader>> opened = s.source->open(path, offset);
        lock.lock();
        std::unique_ptr<FileReader> reader;
        if (!opened) {
            if (!stale()) {
                s.failed = true;
                s.error = QStringLiteral("Cannot open %1: %2").arg(path, opened.error());
            }
        } else {
            reader = std::move(*opened);
        }

        while (reader && remaining > 0 && !stale()) {
            // Woken for every freed piece, the reader would cost a switch
            // per piece; it waits for two unless the caller has nothing left.
            s.changed.wait(lock,
                           [&] { return stale() || (!s.free.empty() && (s.filled.empty() || s.free.size() >= 2)); });
            if (stale())
                break;
            // A run of neighbouring free pieces, read at once when the storage is fast.
            const int first = s.free.front();
            const std::uint64_t pieces_left = (remaining + s.piece_size - 1) / s.piece_size;
            int count = 1;
            while (s.fast_storage && std::size_t(count) < s.free.size() && std::uint64_t(count) < pieces_left
                   && s.free[std::size_t(count)] == first + count)
                ++count;
            s.free.erase(s.free.begin(), s.free.begin() + count);
            const std::size_t want = std::size_t(std::min<std::uint64_t>(remaining, s.piece_size * std::size_t(count)));
            lock.unlock();
            // Only this thread touches pieces it took from `free`.
            if (!s.block)
                s.block = std::make_unique<std::byte[]>(s.piece_size * std::size_t(s.depth));
            const auto started = std::chrono::steady_clock::now();
            const Result<std::size_t> got = reader->read(s.piece(first), want);
            const auto took = std::chrono::steady_clock::now() - started;
            lock.lock();
            const std::size_t n = got ? *got : 0;
            // Pieces not filled go back to the front, in order.
            int used = int((n + s.piece_size - 1) / s.piece_size);
            if (stale() || !got)
                used = 0;
            for (int i = count - 1; i >= used; --i)
                s.free.push_front(first + i);
            if (stale())
                break;
            if (!got) {
                s.failed = true;
                s.error = QStringLiteral("Cannot read %1: %2").arg(path, got.error());
                break;
            }
            // Faster than a millisecond per MiB: memory speed, not a disk's.
            s.fast_storage = took < std::chrono::microseconds(1000) * double(want) / 1048576.0;
            for (int i = 0; i < used; ++i)
                s.filled.push_back({first + i, std::min(s.piece_size, n - std::size_t(i) * s.piece_size)});
            if (n == 0)
                break; // the file ended before the range did
            remaining -= n;
            s.changed.notify_all();
        }
        if (!stale())
            s.done = true;
        s.busy = false;
        s.changed.notify_all();
        // Closing may take a while on slow storage: not under the lock.
        lock.unlock();
        reader.reset();
        lock.lock();
    }
    s.exited = true;
    s.changed.notify_all();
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
    m_state->drop_pieces();
    m_state->changed.notify_all();
    // A reader stuck in a read of stalled storage finishes it on its own and
    // then frees what it shares with us; nobody waits for it.
    m_state->changed.wait_for(lock, JOIN_WAIT, [&] { return m_state->exited; });
}

bool ReadAhead::wait_idle(int timeout_ms)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return !m_state->busy; });
}

void ReadAhead::begin(const QString& path, std::uint64_t offset, std::uint64_t size)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->drop_pieces();
    // The reader is idle: every piece is free again, back in ring order.
    m_state->reset_free();
    ++m_state->range;
    m_state->path = path;
    m_state->offset = offset;
    m_state->size = size;
    m_state->done = false;
    m_state->failed = false;
    m_state->error.clear();
    m_state->job_pending = true;
    m_state->busy = true;
    m_state->changed.notify_all();
}

ReadAhead::Next ReadAhead::next(int timeout_ms)
{
    std::unique_lock lock(m_state->mutex);
    State& s = *m_state;
    s.changed.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                       [&] { return !s.filled.empty() || s.failed || s.done; });
    Next next;
    if (!s.filled.empty()) {
        const State::Filled piece = s.filled.front();
        s.filled.pop_front();
        if (s.handed_out >= 0)
            s.free.push_back(s.handed_out);
        s.handed_out = piece.index;
        next.status = Status::piece;
        next.data = s.piece(piece.index);
        next.len = piece.len;
        // A reader holding back for a second free piece goes on once the
        // caller has taken the last piece read.
        if (s.filled.empty())
            s.changed.notify_all();
    } else if (s.failed) {
        next.status = Status::failed;
        next.error = s.error;
    } else if (s.done) {
        next.status = Status::end;
    }
    return next;
}

void ReadAhead::release()
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->handed_out >= 0) {
        m_state->free.push_back(m_state->handed_out);
        m_state->handed_out = -1;
        m_state->changed.notify_all();
    }
}

void ReadAhead::cancel()
{
    const std::lock_guard lock(m_state->mutex);
    ++m_state->range;
    if (m_state->job_pending) {
        m_state->job_pending = false;
        m_state->busy = false;
    }
    m_state->drop_pieces();
    m_state->done = false;
    m_state->failed = false;
    m_state->changed.notify_all();
}
