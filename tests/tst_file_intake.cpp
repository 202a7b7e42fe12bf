#include "support/temp_files.h"
#include "transfer/file_intake.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    void takeInStoresCanonicalPath()
    {
        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/real/a.nsp"));
        QVERIFY(QFile::link(tmp.path() + "/real", tmp.path() + "/via"));
        FileList list;
        take_in(list, tmp.path() + "/via/../via/a.nsp");
        QCOMPARE(list.value("a.nsp"), QFileInfo(tmp.path() + "/real/a.nsp").canonicalFilePath());
    }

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

    void readPreset_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected"); // "name|checked" for each entry in order
        QTest::addColumn<bool>("fails");
        // @A@ and @B@ stand for two existing files, @M@ for a missing one.
        QTest::newRow("object form") << QByteArray(R"({"name":"p","files":[{"name":"x","path":"@A@","checked":true},)"
                                                   R"({"path":"@B@","checked":false},{"path":"@M@"}]})")
                                     << QStringList{"a.nsp|1", "b.xci|0"} << false;
        QTest::newRow("falsy checked values")
            << QByteArray(R"({"files":[{"path":"@A@","checked":0},{"path":"@B@","checked":null},)"
                          R"({"path":"@A@","checked":""},{"path":"@B@","checked":[]},{"path":"@A@","checked":{}}]})")
            << QStringList{"a.nsp|0", "b.xci|0", "a.nsp|0", "b.xci|0", "a.nsp|0"} << false;
        QTest::newRow("absent checked and empty path")
            << QByteArray(R"({"files":[{"path":""},{"name":"n"},{"path":"@B@"}]})") << QStringList{"b.xci|1"} << false;
        QTest::newRow("name to path") << QByteArray(R"({"Alias.nsp":"@A@","Gone.nsp":"@M@"})")
                                      << QStringList{"Alias.nsp|1"} << false;
        QTest::newRow("files not a list is name to path")
            << QByteArray(R"({"files":"@A@"})") << QStringList{"files|1"} << false;
        QTest::newRow("list at top level") << QByteArray("[1,2]") << QStringList{} << false;
        QTest::newRow("not json") << QByteArray("{nope") << QStringList{} << true;
        QTest::newRow("entry not an object fails the whole preset")
            << QByteArray(R"({"files":[{"path":"@A@"},7,{"path":"@B@"}]})") << QStringList{} << true;
        QTest::newRow("path not a text") << QByteArray(R"({"files":[{"path":5}]})") << QStringList{} << true;
        QTest::newRow("name to path value not a text") << QByteArray(R"({"a":"@A@","b":3})") << QStringList{} << true;
    }

    void readPreset()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QFETCH(bool, fails);

        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/a.nsp"));
        QVERIFY(write_file(tmp.path() + "/b.xci"));
        json.replace("@A@", (tmp.path() + "/a.nsp").toUtf8());
        json.replace("@B@", (tmp.path() + "/b.xci").toUtf8());
        json.replace("@M@", (tmp.path() + "/missing.nsp").toUtf8());
        QVERIFY(write_file(tmp.path() + "/p.dbi", json));

        const auto preset = read_preset(tmp.path() + "/p.dbi");
        QCOMPARE(!preset, fails);
        QCOMPARE(preset.error().isEmpty(), !fails);
        QStringList got;
        if (preset) {
            for (const PresetEntry& e : *preset)
                got.append(e.name + "|" + (e.checked ? "1" : "0"));
        }
        QCOMPARE(got, expected);
    }

    void readPresetMissingFileIsAnError()
    {
        const auto preset = read_preset(QStringLiteral("/nonexistent/dir/p.dbi"));
        QVERIFY(!preset);
        QVERIFY(!preset.error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileIntake)
#include "tst_file_intake.moc"
