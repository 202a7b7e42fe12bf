// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_files.h"
#include "transfer/progress_tracker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Interval = ProgressTracker::Interval;
using Intervals = std::vector<Interval>;

// Checks how ProgressTracker accounts for the bytes of files on their way to a console. Intervals
// of sent bytes are merged per file name, so bytes sent twice count once, and their sum over the
// files goes into one shared total. Requested sizes are a second account, fed by registering and
// skipping files and resting on sizes remembered from the first lookup. The tests read the
// tracker's members directly after each step, and the last one checks which of that state outlives
// a reset. The declaration below lets interval lists travel as test table columns.
Q_DECLARE_METATYPE(Intervals)

class TestProgressTracker final : public QObject
{
    Q_OBJECT

private slots:
    // Each row feeds its intervals in the order given, since the outcome of a merge may depend on
    // what is stored already. Ends are exclusive, so {0, 100} is 100 bytes.
    void addInterval_data()
    {
        QTest::addColumn<Intervals>("added");
        QTest::addColumn<Intervals>("merged");
        QTest::addColumn<qint64>("lastTotal");

        QTest::newRow("touching intervals join")
            << Intervals{{0, 100}, {100, 200}} << Intervals{{0, 200}} << qint64(200);
        QTest::newRow("overlap extends") << Intervals{{0, 100}, {50, 150}} << Intervals{{0, 150}} << qint64(150);
        QTest::newRow("apart, kept sorted by start")
            << Intervals{{200, 300}, {0, 100}} << Intervals{{0, 100}, {200, 300}} << qint64(200);
        QTest::newRow("contained adds nothing")
            << Intervals{{0, 1000}, {100, 200}} << Intervals{{0, 1000}} << qint64(1000);
        QTest::newRow("same interval twice counts once")
            << Intervals{{10, 60}, {10, 60}} << Intervals{{10, 60}} << qint64(50);
        // The last interval touches a neighbour on both sides, so one insertion has to close up to
        // the left and to the right: 10 + 10 + 10 = 30.
        QTest::newRow("gap filled joins three")
            << Intervals{{0, 10}, {20, 30}, {10, 20}} << Intervals{{0, 30}} << qint64(30);
        // {5, 8} grows to {5, 20}, which is 15 bytes, and {30, 31} adds 1, hence 16.
        QTest::newRow("same start, longer end wins")
            << Intervals{{5, 8}, {5, 20}, {30, 31}} << Intervals{{5, 20}, {30, 31}} << qint64(16);
        // 5 << 30 is 5368709120, more than 32 bits hold; the cast comes before the shift because a
        // plain int would overflow. The total is 7 + 3 = 10.
        QTest::newRow("beyond 4 GiB") << Intervals{{qint64(5) << 30, (qint64(5) << 30) + 7}, {0, 3}}
                                      << Intervals{{0, 3}, {qint64(5) << 30, (qint64(5) << 30) + 7}} << qint64(10);
    }

    void addInterval()
    {
        QFETCH(Intervals, added);
        QFETCH(Intervals, merged);
        QFETCH(qint64, lastTotal);

        // The path does not exist: these totals come from the intervals alone, not from a file's
        // size.
        const FileList files{{"a.nsp", "/nowhere/a.nsp"}};
        ProgressTracker tracker(files);
        // Starts at a value no merge gives, so the comparison cannot pass unless a call has set
        // it.
        qint64 total = -1;
        for (const Interval& interval : added)
            total = tracker.add_interval(QStringLiteral("a.nsp"), interval.start, interval.end);

        QCOMPARE(total, lastTotal);
        QCOMPARE(tracker.file_intervals.value(QStringLiteral("a.nsp")), merged);
        // With a single file the total over all files equals that file's own total.
        QCOMPARE(tracker.unique_bytes_transferred, lastTotal);
    }

    // The return value is the named file's own total, while the member sums over the files: 100 +
    // 50 = 150, and the stray name's 10 makes 160.
    void uniqueBytesSumOverFiles()
    {
        const FileList files{{"a.nsp", "/x/a.nsp"}, {"b.nsp", "/x/b.nsp"}};
        ProgressTracker tracker(files);
        QCOMPARE(tracker.add_interval(QStringLiteral("a.nsp"), 0, 100), qint64(100));
        QCOMPARE(tracker.add_interval(QStringLiteral("b.nsp"), 0, 50), qint64(50));
        QCOMPARE(tracker.unique_bytes_transferred, qint64(150));
        // A name outside the list gets a list of its own and counts too.
        QCOMPARE(tracker.add_interval(QStringLiteral("stray"), 10, 20), qint64(10));
        QCOMPARE(tracker.unique_bytes_transferred, qint64(160));
    }

    void registerAndSkip()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.nsp"));
        const QString b = dir.filePath(QStringLiteral("b.nsp"));
        QVERIFY(make_file(a, 1000));
        QVERIFY(make_file(b, 234));
        const FileList files{{"a.nsp", a}, {"b.nsp", b}};
        ProgressTracker tracker(files);

        tracker.mark_file_skipped(QStringLiteral("a.nsp")); // never registered: nothing happens
        QCOMPARE(tracker.total_requested_size, qint64(0));
        QVERIFY(tracker.skipped_files.isEmpty());

        tracker.register_file_request(QStringLiteral("a.nsp"));
        // Registering a name again must not add its size again: 1000 + 234 = 1234, not 2234.
        tracker.register_file_request(QStringLiteral("a.nsp"));
        tracker.register_file_request(QStringLiteral("b.nsp"));
        QCOMPARE(tracker.total_requested_size, qint64(1234));
        QCOMPARE(tracker.requested_files, (QSet<QString>{"a.nsp", "b.nsp"}));

        // Skipping takes the file's size back out of the request: 1234 - 234 = 1000.
        tracker.mark_file_skipped(QStringLiteral("b.nsp"));
        QCOMPARE(tracker.total_requested_size, qint64(1000));
        QCOMPARE(tracker.skipped_files, QSet<QString>{"b.nsp"});
    }

    void sizeCacheKeepsFirstAnswer()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString late = dir.filePath(QStringLiteral("late.nsp"));
        const QString early = dir.filePath(QStringLiteral("early.nsp"));
        QVERIFY(make_file(early, 500));
        const FileList files{{"late.nsp", late}, {"early.nsp", early}};
        ProgressTracker tracker(files);

        // Asked before the file exists, so the answer is 0, and this 0 is what the cache holds
        // from here on.
        QCOMPARE(tracker.get_file_size(QStringLiteral("late.nsp")), qint64(0));
        QCOMPARE(tracker.get_file_size(QStringLiteral("not-listed.nsp")), qint64(0));
        QCOMPARE(tracker.get_file_size(QStringLiteral("early.nsp")), qint64(500));

        // The file appears and the other one grows: the cache answers as before.
        QVERIFY(make_file(late, 777));
        QVERIFY(make_file(early, 900));
        tracker.register_file_request(QStringLiteral("late.nsp"));
        tracker.register_file_request(QStringLiteral("early.nsp"));
        // 0 + 500 from the cache; sizes read afresh would give 777 + 900 = 1677.
        QCOMPARE(tracker.total_requested_size, qint64(500));
        QCOMPARE(tracker.get_file_size(QStringLiteral("late.nsp")), qint64(0));
    }

    void resetStartsOverButKeepsSizes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.nsp"));
        QVERIFY(make_file(a, 300));
        const FileList files{{"a.nsp", a}};
        ProgressTracker tracker(files);

        // These steps put something into each member checked after the reset, so an untouched one
        // shows up.
        tracker.register_file_request(QStringLiteral("a.nsp"));
        tracker.mark_file_skipped(QStringLiteral("a.nsp"));
        tracker.add_interval(QStringLiteral("a.nsp"), 0, 100);
        tracker.add_interval(QStringLiteral("gone.nsp"), 0, 100);
        tracker.transferred_bytes = 4242;
        tracker.completed_files_set.insert(QStringLiteral("a.nsp"));
        QVERIFY(make_file(a, 999)); // the cached size must survive the reset

        tracker.reset();
        QCOMPARE(tracker.unique_bytes_transferred, qint64(0));
        QCOMPARE(tracker.total_requested_size, qint64(0));
        QCOMPARE(tracker.transferred_bytes, qint64(0));
        QVERIFY(tracker.requested_files.isEmpty());
        QVERIFY(tracker.completed_files_set.isEmpty());
        QVERIFY(tracker.skipped_files.isEmpty());
        // The listed file keeps its key with an empty list, while the name that came in through
        // add_interval alone is dropped.
        QCOMPARE(tracker.file_intervals.keys(), QStringList{"a.nsp"});
        QVERIFY(tracker.file_intervals.value(QStringLiteral("a.nsp")).empty());

        // The name was requested before the reset, yet counts again: the set of requested names is
        // empty, and the size is the 300 looked up the first time, not 999.
        tracker.register_file_request(QStringLiteral("a.nsp"));
        QCOMPARE(tracker.total_requested_size, qint64(300));
    }
};

QTEST_GUILESS_MAIN(TestProgressTracker)
#include "tst_progress_tracker.moc"
