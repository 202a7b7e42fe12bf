// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/slow_file_source.h"
#include "support/temp_files.h"
#include "transfer/read_ahead.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <array>
#include <vector>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono;

// The reader hands out a file range by range. Whether it reads at once on
// the caller's thread (the file in memory), ahead on its own thread, or on
// past a range into the next, every range must get exactly its bytes, in
// order, in pieces of at most the piece size.

namespace {

constexpr std::size_t PIECE = 1 << 20;
constexpr int DEPTH = 4;

struct Range
{
    std::uint64_t offset;
    std::uint64_t size;
};

// Drains the range begun last; fails the test (returns false) on a failure,
// a wait of more than `patience`, or a piece too large.
bool drain(ReadAhead& reader, QByteArray& out, milliseconds patience = seconds(10))
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const ReadAhead::Next next = reader.next(50);
        switch (next.status) {
        case ReadAhead::Status::piece:
            if (next.len == 0 || next.len > PIECE)
                return false;
            out.append(reinterpret_cast<const char*>(next.data), qsizetype(next.len));
            reader.release();
            waited.restart();
            break;
        case ReadAhead::Status::end:
            return true;
        case ReadAhead::Status::failed:
            qWarning("read failed: %s", qPrintable(next.error));
            return false;
        case ReadAhead::Status::waiting:
            if (waited.elapsed() > patience.count())
                return false;
            break;
        }
    }
}

enum class Storage { disk, slow, portable };

} // namespace

Q_DECLARE_METATYPE(std::vector<Range>)

class TestReadAhead final : public QObject
{
    Q_OBJECT

private slots:
    void rangesGetExactlyTheirBytes_data()
    {
        QTest::addColumn<Storage>("storage");
        QTest::addColumn<std::vector<Range>>("ranges");
        const std::uint64_t size = 20 * PIECE + 5;
        std::vector<Range> consecutive; // as a console reads files, several passes
        for (int pass = 0; pass < 8; ++pass)
            for (std::uint64_t at = 0; at < size; at += 2 * PIECE)
                consecutive.push_back({at, 2 * PIECE});
        std::vector<Range> small; // many short ranges: the file is opened and closed for each
        for (int pass = 0; pass < 3; ++pass)
            for (std::uint64_t at = 0; at < size; at += 150'000)
                small.push_back({at, 150'000});
        // Continuations that end inside what was read past the range before,
        // then jumps elsewhere, back, and past the file's end.
        const std::vector<Range> mixed = {{0, 2 * PIECE},
                                          {2 * PIECE, PIECE / 2 + 3},
                                          {2 * PIECE + PIECE / 2 + 3, PIECE},
                                          {10 * PIECE, 4 * PIECE},
                                          {PIECE, PIECE},
                                          {size - 100, 4 * PIECE},
                                          {size + 10, PIECE},
                                          {7, 150'000}};
        for (const auto& [storage, label] : {std::pair{Storage::disk, "at once, "}, std::pair{Storage::slow, "ahead, "},
                                             std::pair{Storage::portable, "through Qt, "}}) {
            const QByteArray kind(label);
            QTest::newRow(kind + "consecutive") << storage << consecutive;
            QTest::newRow(kind + "short") << storage << small;
            QTest::newRow(kind + "mixed") << storage << mixed;
        }
    }

    void rangesGetExactlyTheirBytes()
    {
        QFETCH(Storage, storage);
        QFETCH(std::vector<Range>, ranges);
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 20 * PIECE + 5, 3);
        // A disk file just written is in memory and read at once; storage
        // that cannot tell (slow, or read through Qt as systems without
        // positioned reads do) is read ahead on the reader's thread.
        std::shared_ptr<FileSource> source = storage == Storage::slow
            ? std::make_shared<SlowFileSource>(microseconds(300))
            : storage == Storage::portable ? make_portable_file_source()
                                           : make_disk_file_source();
        ReadAhead reader(source, PIECE, DEPTH);
        for (const Range& range : ranges) {
            reader.begin(files.path("a.nsp"), range.offset, range.size);
            QByteArray got;
            QVERIFY2(drain(reader, got), qPrintable(QStringLiteral("range at %1").arg(range.offset)));
            const qint64 expected
                = std::max<qint64>(0, std::min<qint64>(qint64(range.size), content.size() - qint64(range.offset)));
            QCOMPARE(got.size(), expected);
            QVERIFY2(got == content.mid(qint64(range.offset), expected),
                     qPrintable(QStringLiteral("range at %1").arg(range.offset)));
        }
    }

    // On slow storage the start of the next range is read while the previous
    // one is still being sent, so it is there as soon as it is asked for.
    void continuationIsReadBeforeItIsAskedFor()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 8 * PIECE, 4);
        auto source = std::make_shared<SlowFileSource>(milliseconds(20));
        ReadAhead reader(source, PIECE, DEPTH);
        reader.begin(files.path("a.nsp"), 0, 2 * PIECE);
        QByteArray got;
        QVERIFY(drain(reader, got));
        // Past the range: the first pieces of what follows arrive on their own.
        QTRY_VERIFY(source->reads_completed() >= 3);

        reader.begin(files.path("a.nsp"), 2 * PIECE, 2 * PIECE);
        const ReadAhead::Next first = reader.next(0);
        QCOMPARE(first.status, ReadAhead::Status::piece);
        got.append(reinterpret_cast<const char*>(first.data), qsizetype(first.len));
        reader.release();
        QVERIFY(drain(reader, got));
        QVERIFY(got == content.left(4 * PIECE));

        // Another place in the file drops what was read past the range.
        reader.begin(files.path("a.nsp"), 6 * PIECE, PIECE);
        QByteArray elsewhere;
        QVERIFY(drain(reader, elsewhere));
        QVERIFY(elsewhere == content.mid(6 * PIECE, PIECE));
    }

    // A read past the range that fails is not the range's failure: the
    // range that asks for those bytes reads them again.
    void failedReadPastTheRangeIsRetried()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 6 * PIECE, 5);
        auto source = std::make_shared<SlowFileSource>(milliseconds(5));
        ReadAhead reader(source, PIECE, DEPTH);
        source->fail_read(2, QStringLiteral("Input/output error")); // the first read past a 2 MiB range
        reader.begin(files.path("a.nsp"), 0, 2 * PIECE);
        QByteArray got;
        QVERIFY(drain(reader, got));
        QTRY_VERIFY(source->reads_completed() >= 3);
        reader.begin(files.path("a.nsp"), 2 * PIECE, 2 * PIECE);
        QVERIFY(drain(reader, got));
        QVERIFY(got == content.left(4 * PIECE));

        // Within a range it is the range's failure, after the pieces before it.
        auto failing = std::make_shared<SlowFileSource>(milliseconds(1));
        ReadAhead second(failing, PIECE, DEPTH);
        failing->fail_read(1, QStringLiteral("Input/output error"));
        second.begin(files.path("a.nsp"), 0, 3 * PIECE);
        ReadAhead::Next next = second.next(5000);
        QCOMPARE(next.status, ReadAhead::Status::piece);
        second.release();
        next = second.next(5000);
        QCOMPARE(next.status, ReadAhead::Status::failed);
        QVERIFY2(next.error.startsWith(QStringLiteral("Cannot read ")) && next.error.endsWith("Input/output error"),
                 qPrintable(next.error));
    }

    // Cancelling, or destroying the reader, never waits for a stalled read.
    void cancelAndDestroyDuringAStall()
    {
        TestFiles files;
        files.add("a.nsp", 4 * PIECE, 6);
        auto source = std::make_shared<SlowFileSource>();
        auto reader = std::make_unique<ReadAhead>(source, PIECE, DEPTH);
        source->stall_read(0);
        reader->begin(files.path("a.nsp"), 0, 2 * PIECE);
        QVERIFY(source->wait_for_stalled_read());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(reader->next(100).status, ReadAhead::Status::waiting);
        reader->cancel();
        reader.reset();
        QVERIFY(timer.elapsed() < 1000);
        source->release_stall();
        QVERIFY(source->wait_until_quiet());
    }

    // A file in memory is handed out where the system holds it: exactly its
    // bytes from any offset, across the parts mapped at a time, nothing past
    // the end, and once the file is cut short only what is left of it, both
    // from the reader and through the read-ahead.
    void mappedPiecesFollowTheFile()
    {
#ifndef Q_OS_LINUX
        QSKIP("files are mapped on Linux only");
#else
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 20 * PIECE + 5, 9);
        const auto source = make_disk_file_source();
        const auto map_all = [&](std::uint64_t offset, std::size_t piece) -> QByteArray {
            auto opened = source->open(files.path("a.nsp"), offset);
            if (!opened)
                return "cannot open";
            QByteArray got;
            for (;;) {
                const std::optional<MappedPiece> mapped = (*opened)->map_at_once(piece);
                if (!mapped)
                    return "not mapped";
                if (mapped->len == 0)
                    return got;
                if (mapped->len > piece)
                    return "piece too large";
                got.append(reinterpret_cast<const char*>(mapped->data), qsizetype(mapped->len));
            }
        };
        for (const auto& [offset, piece] :
             {std::pair{std::uint64_t(0), PIECE}, std::pair{std::uint64_t(7), PIECE},
              std::pair{std::uint64_t(8 * PIECE - 100), PIECE}, std::pair{std::uint64_t(3), std::size_t(150'000)},
              std::pair{std::uint64_t(20 * PIECE), PIECE}, std::pair{std::uint64_t(30 * PIECE), PIECE}}) {
            const QByteArray got = map_all(offset, piece);
            QVERIFY2(got == content.mid(qint64(offset)),
                     qPrintable(QStringLiteral("from %1: %2 bytes, \"%3\"")
                                    .arg(offset)
                                    .arg(got.size())
                                    .arg(QString::fromLatin1(got.left(20)))));
        }

        // Cut short while a piece is out: that piece stays readable, the
        // next ends at the new end.
        auto opened = source->open(files.path("a.nsp"), 0);
        QVERIFY(opened);
        const std::optional<MappedPiece> first = (*opened)->map_at_once(PIECE);
        QVERIFY(first && first->len == PIECE);
        QVERIFY(QFile::resize(files.path("a.nsp"), qint64(PIECE + 10)));
        const std::optional<MappedPiece> second = (*opened)->map_at_once(PIECE);
        QVERIFY(second);
        QCOMPARE(second->len, std::size_t(10));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(first->data), qsizetype(first->len))
                    + QByteArray(reinterpret_cast<const char*>(second->data), qsizetype(second->len))
                == content.left(qint64(PIECE + 10)));
        QCOMPARE((*opened)->map_at_once(PIECE)->len, std::size_t(0));

        // The same through the read-ahead, cut in the middle of a range.
        // Where the system cannot say what it holds in memory (tmpfs, some
        // overlays), nothing is mapped and the reader thread may have read
        // past the cut before it, old bytes all the same.
        QVERIFY(write_file(files.path("a.nsp"), content));
        std::vector<std::byte> buffer(PIECE);
        auto warm_reader = source->open(files.path("a.nsp"), 0);
        QVERIFY(warm_reader);
        const bool tells_memory = (*warm_reader)->read_at_once(buffer.data(), buffer.size()).has_value();
        ReadAhead reader(source, PIECE, DEPTH);
        reader.begin(files.path("a.nsp"), 0, 10 * PIECE);
        ReadAhead::Next next = reader.next(1000);
        QCOMPARE(int(next.status), int(ReadAhead::Status::piece));
        QByteArray got(reinterpret_cast<const char*>(next.data), qsizetype(next.len));
        reader.release();
        QVERIFY(QFile::resize(files.path("a.nsp"), qint64(2 * PIECE + PIECE / 2)));
        QVERIFY(drain(reader, got));
        if (tells_memory)
            QCOMPARE(got.size(), qint64(2 * PIECE + PIECE / 2));
        QVERIFY(got.size() >= qint64(2 * PIECE + PIECE / 2));
        QVERIFY(got == content.left(got.size()));

        // Not in memory: nothing is mapped, and the bytes are read instead.
        if (!tells_memory)
            QSKIP("this file system does not say what is in memory");
        const QByteArray cold = files.add("cold.nsp", 4 * PIECE, 10);
        QFile file(files.path("cold.nsp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(::fdatasync(file.handle()), 0);
        QCOMPARE(::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED), 0);
        auto cold_reader = source->open(files.path("cold.nsp"), 0);
        QVERIFY(cold_reader);
        if ((*cold_reader)->read_at_once(buffer.data(), buffer.size()))
            QSKIP("this system keeps the file in memory");
        QVERIFY(!(*cold_reader)->map_at_once(PIECE));
        const Result<std::size_t> read = (*cold_reader)->read(buffer.data(), buffer.size());
        QVERIFY(read && *read == PIECE);
        QVERIFY(QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(PIECE)) == cold.left(qint64(PIECE)));
#endif
    }

    // What was read past a range is the file's only while the file stays the
    // one it was read from: rewritten in place (even to the same size),
    // replaced under its name or cut short between two ranges, the next range
    // gets the bytes the file holds now. The storage cannot say what is in
    // memory, so everything goes through the reader thread's read-ahead.
    void changedFileIsReadAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rewritten in place") << "rewrite";
        QTest::newRow("replaced under its name") << "replace";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("unchanged") << "none";
    }

    void changedFileIsReadAgain()
    {
        QFETCH(QString, change);
        TestFiles files;
        const QString path = files.path("a.nsp");
        const QByteArray before = files.add("a.nsp", 8 * PIECE, 1);
        // Written an hour ago, so a rewrite now has another time of last write
        // whatever the file system's clock resolution.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        auto source = std::make_shared<SlowFileSource>(microseconds(300));
        ReadAhead reader(source, PIECE, DEPTH);
        reader.begin(path, 0, 2 * PIECE);
        QByteArray got;
        QVERIFY(drain(reader, got));
        QVERIFY(got == before.left(2 * PIECE));
        // What there is room for is read past the range.
        QTRY_VERIFY(source->reads_completed() >= 3);
        QTest::qWait(100);
        QVERIFY(source->wait_until_quiet());

        QByteArray after = before;
        if (change == QLatin1String("rewrite")) {
            after = pattern_bytes(before.size(), 2);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(after), after.size());
        } else if (change == QLatin1String("replace")) {
#ifdef Q_OS_WIN
            QSKIP("Windows refuses to replace a file that is open, and the reader holds it open between ranges");
#endif
            after = pattern_bytes(before.size(), 3);
            QVERIFY(write_file(path + ".new", after));
            QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
        } else if (change == QLatin1String("cut")) {
            after = before.left(2 * PIECE + 100);
            QVERIFY(QFile::resize(path, after.size()));
        }

        reader.begin(path, 2 * PIECE, 2 * PIECE);
        QByteArray next;
        QVERIFY(drain(reader, next));
        QCOMPARE(next.size(), std::min<qint64>(2 * PIECE, after.size() - 2 * PIECE));
        QVERIFY(next == after.mid(2 * PIECE, 2 * PIECE));
    }

    // Both file sources open only regular files, never wait on a FIFO, and
    // read nothing at or past the end.
    void sourcesOpenOnlyRegularFiles()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 1000, 8);
        const QString fifo = files.path("pipe.nsp");
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
        for (const auto& source : {make_disk_file_source(), make_portable_file_source()}) {
            const auto refused = [&](const QString& path) {
                auto opened = source->open(path, 0);
                return opened ? QString() : opened.error();
            };
#ifdef Q_OS_UNIX
            QCOMPARE(refused(fifo), QStringLiteral("not a regular file")); // (Windows has no FIFOs)
#endif
            QCOMPARE(refused(files.dir.path()), QStringLiteral("not a regular file"));
            QCOMPARE(refused(files.path("missing.nsp")), QStringLiteral("No such file or directory"));

            std::array<std::byte, 2000> buffer{};
            for (const auto& [offset, expected] :
                 {std::pair{std::uint64_t(400), 600}, std::pair{std::uint64_t(1000), 0},
                  std::pair{std::uint64_t(5000), 0}}) {
                auto opened = source->open(files.path("a.nsp"), offset);
                QVERIFY(opened);
                const Result<std::size_t> got = (*opened)->read(buffer.data(), buffer.size());
                QVERIFY(got);
                QCOMPARE(qint64(*got), qint64(expected));
                QVERIFY(QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(*got))
                        == content.mid(qint64(offset), expected));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_read_ahead.moc"
