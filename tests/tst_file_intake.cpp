// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_files.h"
#include "transfer/file_intake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

class TestFileIntake : public QObject
{
    Q_OBJECT

private slots:
    void supportedFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("supported");
        QTest::newRow("nsp") << "/a/game.nsp" << true;
        QTest::newRow("upper case") << "/a/GAME.XCI" << true;
        QTest::newRow("nsz") << "C:/x/y.nsz" << true;
        QTest::newRow("xcz") << "y.xcz" << true;
        QTest::newRow("only extension") << "/a/.nsp" << false;
        QTest::newRow("trailing dot") << "/a/game.nsp." << false;
        QTest::newRow("other extension") << "/a/game.zip" << false;
        QTest::newRow("no extension") << "/a/nsp" << false;
        QTest::newRow("dotted folder") << "/a.nsp/game" << false;
        QTest::newRow("last dot counts") << "/a/game.nsp.part" << false;
    }

    void supportedFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, supported);
        QCOMPARE(is_supported_file(path), supported);
    }

    void extensionAndStem()
    {
        QCOMPARE(file_extension(QStringLiteral("/p/my.list.dbi")), QStringLiteral(".dbi"));
        QCOMPARE(file_stem(QStringLiteral("/p/my.list.dbi")), QStringLiteral("my.list"));
        QCOMPARE(file_stem(QStringLiteral(".dbi")), QStringLiteral(".dbi"));
    }

#ifdef Q_OS_UNIX
    // Only regular files (after following links) are taken in: opening a
    // FIFO blocks, and a device or a socket is no install file.
    // (Unix only: Windows has no FIFOs, and its links need an administrator.)
    void onlyRegularFilesAreTakenIn()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        QVERIFY(write_file(root + "/real.nsp"));
        QCOMPARE(mkfifo(QFile::encodeName(root + "/pipe.nsp").constData(), 0600), 0);
        QVERIFY(QFile::link(root + "/pipe.nsp", root + "/link_to_pipe.xci"));
        QVERIFY(QFile::link(root + "/real.nsp", root + "/link_to_real.xci"));
        QVERIFY(QFile::link(root + "/nowhere.nsp", root + "/dangling.nsz"));

        QStringList walked;
        for (const QString& p : walk_folder(root))
            walked.append(QFileInfo(p).fileName());
        walked.sort();
        QCOMPARE(walked, (QStringList{"link_to_real.xci", "real.nsp"}));

        QStringList handed;
        for (const QString& p : collect_paths(
                 {root + "/pipe.nsp", root + "/link_to_pipe.xci", root + "/real.nsp", root + "/dangling.nsz"}))
            handed.append(QFileInfo(p).fileName());
        QCOMPARE(handed, QStringList{"real.nsp"});
    }
#endif

    void walkTakesOwnEntriesFirstAndSkipsLinkedFolders()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        QVERIFY(write_file(root + "/x/game.nsp", "first"));
        QVERIFY(write_file(root + "/y/game.nsp", "second"));
        QVERIFY(write_file(root + "/top.xci"));
        QVERIFY(write_file(root + "/notes.txt"));
        QVERIFY(write_file(root + "/x/deep/inner.nsz"));
        QVERIFY(QFile::link(root + "/x", root + "/linked_folder"));
        QVERIFY(QFile::link(root + "/top.xci", root + "/link_to_file.nsp"));

        const QStringList found = walk_folder(root);
        QStringList names;
        for (const QString& p : found)
            names.append(QDir(root).relativeFilePath(p));

        // Own files come before anything from a sub-folder.
        QVERIFY(names.indexOf("top.xci") < names.indexOf("x/game.nsp"));
        QVERIFY(names.contains("link_to_file.nsp"));
        QVERIFY(!names.contains("notes.txt"));
        QVERIFY(!names.contains("linked_folder/game.nsp"));
        // Depth first: x's sub-folder comes before y when x is listed first.
        const qsizetype xi = names.indexOf("x/game.nsp");
        const qsizetype yi = names.indexOf("y/game.nsp");
        const qsizetype deep = names.indexOf("x/deep/inner.nsz");
        QVERIFY(xi >= 0 && yi >= 0 && deep >= 0);
        if (xi < yi)
            QVERIFY(deep < yi);
        else
            QVERIFY(deep > yi);
        QCOMPARE(names.size(), 5);

        // Two files of one base name: the one met later wins, in the first one's place.
        FileList list;
        for (const QString& p : found)
            take_in(list, p);
        QCOMPARE(list.keys().count("game.nsp"), 1);
        QCOMPARE(list.value("game.nsp"), canonical_path(found.at(qMax(xi, yi))));
    }

#ifdef Q_OS_UNIX
    // (Unix only: a folder's permissions do not stop listing it on Windows.)
    void walkSkipsUnlistableFolder()
    {
        if (geteuid() == 0)
            QSKIP("root can list every folder");
        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/locked/a.nsp"));
        QVERIFY(write_file(tmp.path() + "/open/b.nsp"));
        QFile::setPermissions(tmp.path() + "/locked", QFileDevice::Permissions());
        const QStringList found = walk_folder(tmp.path());
        QFile::setPermissions(tmp.path() + "/locked",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().endsWith("open/b.nsp"));
    }
#endif

#ifdef Q_OS_UNIX
    // (Unix only: a link made by Qt on Windows is a shortcut, which the file
    // system does not follow.)
    void takeInStoresCanonicalPath()
    {
        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/real/a.nsp"));
        QVERIFY(QFile::link(tmp.path() + "/real", tmp.path() + "/via"));
        FileList list;
        take_in(list, tmp.path() + "/via/../via/a.nsp");
        QCOMPARE(list.value("a.nsp"), QFileInfo(tmp.path() + "/real/a.nsp").canonicalFilePath());
    }
#endif

    void collectPathsSkipsWhatIsNotAFile()
    {
        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/one.nsp"));
        QVERIFY(write_file(tmp.path() + "/readme.txt"));
        QVERIFY(write_file(tmp.path() + "/dir/two.xci"));
        const QStringList found = collect_paths({"  " + tmp.path() + "/one.nsp ", "", tmp.path() + "/missing.nsp",
                                                 tmp.path() + "/readme.txt", tmp.path() + "/dir"});
        QCOMPARE(found.size(), 2);
        QVERIFY(found.at(0).endsWith("/one.nsp"));
        QVERIFY(found.at(1).endsWith("/dir/two.xci"));
    }

    // A name holding a line feed splits in two in the console's list; a name
    // that is not UTF-8 cannot be named to it at all. Both stay out of the
    // queue with a warning that names them, whichever way they come in.
#ifdef Q_OS_UNIX
    // (Unix only: Windows holds names as UTF-16, never invalid, and forbids
    // line feeds in them.)
    void unlistableNamesAreLeftOutWithTheirReason()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        const QString replacement(QChar(0xFFFD));
        QVERIFY(write_file(root + "/good.nsp"));
        QVERIFY(write_file(root + "/two\nlines.nsp"));
        QVERIFY(make_raw_named_file(QFile::encodeName(root) + "/bad\xff.xci"));
        QVERIFY(make_raw_named_file(QFile::encodeName(root) + "/notes\xff.txt"));
        QVERIFY(make_raw_named_file(QFile::encodeName(root) + "/folder\xfe"));
        QVERIFY(write_file(root + "/sub\ndir/inner.nsz"));
        QVERIFY(write_file(root + "/real" + replacement + ".nsp"));
        const QString bad = root + "/bad" + replacement + ".xci";
        const QString line_feed = root + "/two\nlines.nsp";

        QList<LeftOut> left_out;
        QStringList names;
        for (const QString& p : walk_folder(root, &left_out))
            names.append(QFileInfo(p).fileName());
        names.sort();
        // A folder with a line feed is walked: its files have names of their own.
        QCOMPARE(names, (QStringList{"good.nsp", "inner.nsz", "real" + replacement + ".nsp"}));
        std::sort(left_out.begin(), left_out.end(), [](const LeftOut& a, const LeftOut& b) { return a.path < b.path; });
        QCOMPARE(left_out,
                 (QList<LeftOut>{{bad, "its name is not valid UTF-8"}, {line_feed, "its name holds a line feed"}}));
        QCOMPARE(left_out_message(left_out.last()),
                 "Left out of the queue (its name holds a line feed): " + root + "/two\\nlines.nsp");

        // Handed over, dropped or chosen in a dialog alike.
        left_out.clear();
        QCOMPARE(collect_paths({line_feed, root + "/good.nsp", bad}, &left_out), QStringList{root + "/good.nsp"});
        QCOMPARE(left_out.size(), 2);
        const IntakeScan scan
            = scan_for_intake({line_feed, root + "/good.nsp", bad}, IntakeKind::named, {root + "/gone.nsp"});
        QCOMPARE(scan.files.size(), 1);
        QCOMPARE(scan.files.first().name, QStringLiteral("good.nsp"));
        QCOMPARE(scan.left_out.size(), 2);
        // The sizes come along, -1 for what cannot be read.
        QCOMPARE(scan.sizes.value(scan.files.first().path), 1);
        QCOMPARE(scan.sizes.value(root + "/gone.nsp"), -1);
    }
#endif

    // U+FEFF at the start of a name is part of the name, not a byte-order
    // mark: such a file is found, and kept apart from its sibling without it.
    void namesBeginningWithU_FEFFKeepIt()
    {
        QTemporaryDir tmp;
        const QString mark(QChar(0xFEFF));
        QVERIFY(write_file(tmp.path() + "/" + mark + "game.nsp", "with"));
        QVERIFY(write_file(tmp.path() + "/game.nsp", "without"));
        QVERIFY(write_file(tmp.path() + "/" + mark + "only.xci", "alone"));
        QList<LeftOut> left_out;
        const IntakeScan scan = scan_for_intake({tmp.path()}, IntakeKind::folder);
        QStringList names;
        for (const IntakeScan::File& file : scan.files) {
            names.append(file.name);
            QCOMPARE(QFileInfo(file.path).fileName(), file.name);
        }
        names.sort();
        QCOMPARE(names, (QStringList{"game.nsp", mark + "game.nsp", mark + "only.xci"}));
        QVERIFY(scan.left_out.isEmpty());
        FileList list;
        for (const IntakeScan::File& file : scan.files)
            list.insert(file.name, file.path);
        QCOMPARE(read_file(list.value(mark + "game.nsp")), QByteArray("with"));
        QCOMPARE(read_file(list.value("game.nsp")), QByteArray("without"));
    }
};

QTEST_GUILESS_MAIN(TestFileIntake)
#include "tst_file_intake.moc"
