// SPDX-License-Identifier: GPL-3.0-or-later
// The progress display's figures, which the window and corvane-cli share.

#include "transfer/session_progress.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <limits>

// Checks the pure functions that turn a ProgressReport into bar values and label texts: no window,
// network or timer takes part. Qt Test calls each slot that has a matching _data slot once per
// row, and QFETCH reads that row's columns by name and exact type. The row is copied into a fresh
// report, the figures are computed, and every field is compared with the expected text. Rows share
// no state, so they can be added or reordered freely.
class TestSessionProgress : public QObject
{
    Q_OBJECT

private slots:
    // Reports with one field of interest each; the others are zero.
    void currentFile_data()
    {
        // Values in a row must follow the column order and match the column types, which is why
        // the byte counts are wrapped in qint64: a bare literal would be an int.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("value"); // -1: the bar is left as it is
        QTest::addColumn<QString>("text");

        QTest::newRow("a quarter") << qint64(1'048'576) << qint64(4'194'304) << 25 << "25% (1.0 MB / 4.0 MB)";
        // The bar stops at its maximum of 100 while the text keeps the true ratio, 5033165 /
        // 4194304, as 120%.
        QTest::newRow("parts sent twice") << qint64(5'033'165) << qint64(4'194'304) << 100 << "120% (4.8 MB / 4.0 MB)";
        QTest::newRow("truncated, not rounded") << qint64(999) << qint64(1000) << 99 << "99% (999.0 B / 1000.0 B)";
        QTest::newRow("size unknown") << qint64(500) << qint64(0) << -1 << "";
    }

    void currentFile()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, size);
        QFETCH(int, value);
        QFETCH(QString, text);
        ProgressReport report;
        report.current_file_bytes = bytes;
        report.current_file_size = size;
        const auto figures = current_figures(report);
        // An empty result stands for "leave the bar alone", written as -1 in the table. QCOMPARE
        // returns from the slot on a mismatch, so the checks below only run when both sides agree.
        QCOMPARE(figures.has_value(), value >= 0);
        if (figures) {
            QCOMPARE(figures->bar_value, value);
            QCOMPARE(figures->bar_text, text);
        }
    }

    void overall_data()
    {
        QTest::addColumn<qint64>("transferred");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("completed");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("value"); // -1: no overall percent, the bar is left as it is
        QTest::addColumn<QString>("barText");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("eta"); // "-": the ETA label is left as it is

        // Units step by 1024: 1468006400 bytes are 1400 MB, or 1.37 GB, shown as 1.4 GB.
        QTest::newRow("half of 1.4 GB") << qint64(734'003'200) << qint64(1'468'006'400) << 2 << 0 << 0.0 << 50
                                        << "50% (700.0 MB / 1.4 GB)"
                                        << "1 / 2 files"
                                        << "-";
        // Zero completed of zero requested must not count as finished, so there is neither a 100%
        // nor "ETA: Done".
        QTest::newRow("nothing asked for yet") << qint64(0) << qint64(0) << 0 << 0 << 0.0 << -1 << ""
                                               << "0 / 0 files"
                                               << "-";
        // The files label counts the file in progress: completed plus one, capped at the number
        // requested. None done of 3 therefore reads "1 / 3", and 3 or 5 done both read "3 / 3".
        QTest::newRow("3 requested, none done")
            << qint64(1) << qint64(10) << 3 << 0 << 0.0 << 10 << "10% (1.0 B / 10.0 B)"
            << "1 / 3 files"
            << "-";
        QTest::newRow("3 requested, one done")
            << qint64(1) << qint64(10) << 3 << 1 << 0.0 << 10 << "10% (1.0 B / 10.0 B)"
            << "2 / 3 files"
            << "-";
        // Once every requested file is done, the percent is forced to 100 in bar and text, though
        // the byte counts still read 1 of 10.
        QTest::newRow("all done before all bytes: 100 %")
            << qint64(1) << qint64(10) << 3 << 3 << 0.0 << 100 << "100% (1.0 B / 10.0 B)"
            << "3 / 3 files"
            << "ETA: Done";
        QTest::newRow("more done than requested")
            << qint64(10) << qint64(10) << 3 << 5 << 0.0 << 100 << "100% (10.0 B / 10.0 B)"
            << "3 / 3 files"
            << "ETA: Done";
        QTest::newRow("2 MB/s, 10 MiB left")
            << qint64(0) << qint64(10'485'760) << 1 << 0 << 2.0 << 0 << "0% (0.0 B / 10.0 MB)"
            << "1 / 1 files"
            << "ETA: 00:00:05";
        // The extra byte adds far less than a second, and the ETA is not rounded up to 6.
        QTest::newRow("2 MB/s, 10 MiB and a byte left")
            << qint64(0) << qint64(10'485'761) << 1 << 0 << 2.0 << 0 << "0% (0.0 B / 10.0 MB)"
            << "1 / 1 files"
            << "ETA: 00:00:05";
        // 2097157 - 5 leaves 2097152 bytes, which take 2 seconds at 1 MB/s. That estimate takes
        // precedence over "ETA: Done", while the percent still follows the completed count.
        QTest::newRow("speed and bytes left win over done")
            << qint64(5) << qint64(2'097'157) << 1 << 1 << 1.0 << 100 << "100% (5.0 B / 2.0 MB)"
            << "1 / 1 files"
            << "ETA: 00:00:02";
        // With no bytes left there is nothing to estimate, and one file is still open, so the
        // label stays unchanged.
        QTest::newRow("nothing left at speed, not done")
            << qint64(10) << qint64(10) << 2 << 1 << 3.0 << 100 << "100% (10.0 B / 10.0 B)"
            << "2 / 2 files"
            << "-";
        QTest::newRow("resent parts exceed the total")
            << qint64(15) << qint64(10) << 2 << 0 << 0.0 << 100 << "150% (15.0 B / 10.0 B)"
            << "1 / 2 files"
            << "-";
    }

    void overall()
    {
        QFETCH(qint64, transferred);
        QFETCH(qint64, total);
        QFETCH(int, requested);
        QFETCH(int, completed);
        QFETCH(double, speed);
        QFETCH(int, value);
        QFETCH(QString, barText);
        QFETCH(QString, files);
        QFETCH(QString, eta);
        ProgressReport report;
        report.transferred_bytes = transferred;
        report.total_requested_bytes = total;
        report.requested_files = requested;
        report.speed_mb_s = speed;
        // The completed count is passed separately; it is not read from the report.
        const OverallFigures figures = overall_figures(report, completed);
        QCOMPARE(figures.percent.has_value(), value >= 0);
        if (figures.percent) {
            QCOMPARE(figures.bar_value, value);
            QCOMPARE(figures.bar_text, barText);
        }
        QCOMPARE(figures.files_text, files);
        // The dash stands in for an empty optional, so an unchanged label can be told apart from
        // any real ETA text.
        QCOMPARE(figures.eta_text.value_or(QStringLiteral("-")), eta);
    }

    // A report about a file that was never registered, against a tiny total,
    // once overflowed the conversion to int.
    void percentSaturates_data()
    {
        QTest::addColumn<qint64>("part");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<int>("percent");
        QTest::newRow("huge over tiny") << qint64(18'874'368'000'000) << qint64(1) << INT_MAX;
        // Multiplying this part by 100 does not fit in qint64, so the limit has to hold for the
        // intermediate product as well as for the final int.
        QTest::newRow("largest over one") << std::numeric_limits<qint64>::max() << qint64(1) << INT_MAX;
        QTest::newRow("negative part") << std::numeric_limits<qint64>::min() << qint64(1) << INT_MIN;
        // A zero whole gives 0 instead of a division by zero.
        QTest::newRow("no whole") << qint64(5) << qint64(0) << 0;
        QTest::newRow("exactly the limit") << qint64(INT_MAX) << qint64(100) << INT_MAX;
    }

    void percentSaturates()
    {
        QFETCH(qint64, part);
        QFETCH(qint64, whole);
        QFETCH(int, percent);
        QCOMPARE(truncated_percent(part, whole), percent);
        ProgressReport report;
        report.current_file_bytes = part;
        report.current_file_size = whole;
        report.transferred_bytes = part;
        report.total_requested_bytes = whole;
        // Without a positive size current_figures returns an empty optional, which must not be
        // dereferenced.
        if (whole > 0) {
            // The saturated percent is clamped again for the bar: INT_MAX becomes 100 and INT_MIN
            // becomes 0.
            QCOMPARE(current_figures(report)->bar_value, std::clamp(percent, 0, 100));
            QCOMPARE(overall_figures(report, 0).bar_value, std::clamp(percent, 0, 100));
        }
    }

    void texts()
    {
        QCOMPARE(speed_text(2.0), QStringLiteral("Speed: 2.0 MB/s"));
        QCOMPARE(speed_text(0.04), QStringLiteral("Speed: 0.0 MB/s"));
        // Hours run past 24 instead of wrapping into days, and a negative duration is shown as
        // zero.
        QCOMPARE(session_time_text(25 * 3600), QStringLiteral("Time: 25:00:00"));
        QCOMPARE(session_time_text(-3), QStringLiteral("Time: 00:00:00"));
        // 3723 seconds are 3600 + 2 * 60 + 3, hence 01:02:03. The skipped line appears even when
        // its count is 0.
        QCOMPARE(session_summary_text(QStringLiteral("Session Complete!"), 3, 0, 3723),
                 QStringLiteral("Session Complete!\n\nInstalled: 3\nSkipped: 0\nTime: 01:02:03"));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSessionProgress)
#include "tst_session_progress.moc"
