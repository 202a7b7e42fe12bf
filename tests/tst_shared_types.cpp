// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/file_list.h"
#include "transfer/utility_functions.h"

#include <QTest>

// Checks an insertion-ordered list of names and paths, and two formatters that turn byte counts
// and seconds into text. The list test is one sequence in which each step builds on what the
// earlier inserts and removals left behind. The formatter tests are table-driven: Qt Test fills
// the rows from the function with the _data suffix, then runs its partner once per row.
class TestSharedTypes : public QObject
{
    Q_OBJECT

private slots:
    void fileListKeepsInsertionOrderAndReplacesInPlace()
    {
        FileList list;
        list.insert(QStringLiteral("b.nsp"), QStringLiteral("/x/b.nsp"));
        list.insert(QStringLiteral("a.nsp"), QStringLiteral("/x/a.nsp"));
        list.insert(QStringLiteral("c.xci"), QStringLiteral("/x/c.xci"));
        list.insert(QStringLiteral("b.nsp"), QStringLiteral("/y/b.nsp"));

        QCOMPARE(list.keys(), (QStringList{"b.nsp", "a.nsp", "c.xci"}));
        QCOMPARE(list.value(QStringLiteral("b.nsp")), QStringLiteral("/y/b.nsp"));
        QCOMPARE(list.size(), 3);

        QVERIFY(list.remove(QStringLiteral("b.nsp")));
        QVERIFY(!list.remove(QStringLiteral("b.nsp")));
        QCOMPARE(list.keys(), (QStringList{"a.nsp", "c.xci"}));
        // The index must follow the shifted entries.
        list.insert(QStringLiteral("c.xci"), QStringLiteral("/z/c.xci"));
        // Removing b.nsp moved c.xci from position 2 to 1, so a stale index would point past the
        // two entries left.
        QCOMPARE(list.at(1), (FileList::Entry{"c.xci", "/z/c.xci"}));
        QVERIFY(!list.contains(QStringLiteral("b.nsp")));
        // QString compares null and empty as equal, so either result passes.
        QCOMPARE(list.value(QStringLiteral("b.nsp")), QString());
    }

    void formatSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.0 B";
        QTest::newRow("below KB") << qint64(1023) << "1023.0 B";
        QTest::newRow("1.5 KB") << qint64(1536) << "1.5 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1.0 MB";
        // 1468006400 / 1024^3 is about 1.367, which rounds to 1.4.
        QTest::newRow("1.4 GB") << qint64(1468006400) << "1.4 GB";
        QTest::newRow("1 TB") << (qint64(1) << 40) << "1.0 TB";
        QTest::newRow("1 PB") << (qint64(1) << 50) << "1.0 PB";
        // 2^61 / 2^50 = 2048: PB is the last unit, so the number grows instead.
        QTest::newRow("2048 PB") << (qint64(1) << 61) << "2048.0 PB";
    }

    void formatSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(format_size(bytes), text);
    }

    void formatTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        QTest::newRow("five") << qint64(5) << "00:00:05";
        QTest::newRow("1h2m3s") << qint64(3723) << "01:02:03";
        QTest::newRow("25 hours") << qint64(90000) << "25:00:00";
        // 360000 s are 100 hours and 61 s add 00:01:01; the hours widen instead of wrapping.
        QTest::newRow("past 99 hours") << qint64(360000 + 61) << "100:01:01";
    }

    void formatTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(format_time(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestSharedTypes)
#include "tst_shared_types.moc"
