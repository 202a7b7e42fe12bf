// SPDX-License-Identifier: GPL-3.0-or-later
// Presets and batch files as files: what is read, what is written, byte for byte.

#include "support/temp_files.h"
#include "transfer/presets.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Exercises the preset and batch code through real files and exact bytes: JSON is written to a
// temporary folder and read back, and generated text is compared whole. Where a test has a table,
// the slot ending in "_data" fills it and the slot of the same name runs once for each row.
// Expected reads are flattened to plain strings so that a row can state them briefly. Expected
// texts for written files are spelled with "\n" and passed through the helper below, which gives
// them the line ends the platform's own files carry.
QByteArray platform_text(QByteArray text)
{
#ifdef Q_OS_WIN
    // Replaces each line feed, so the text passed in must not hold "\r\n" already: that would come
    // out as "\r\r\n".
    text.replace("\n", "\r\n");
#endif
    return text;
}

} // namespace

// Qt Test calls the private slots as separate tests. They share no members, and each one that
// needs files makes its own temporary folder, so none depends on another having run.
class TestPresets : public QObject
{
    Q_OBJECT

private slots:
    // The rows hold marks instead of paths because the temporary folder does not exist until
    // readPreset() runs; the marks are replaced there, both in the JSON and in the expected
    // left-out texts.
    void readPreset_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected"); // "name|checked" for each entry in order
        QTest::addColumn<QString>("error"); // empty: the preset loads
        QTest::addColumn<QStringList>("left_out"); // "reason: what is named", in order
        // @A@ and @B@ stand for two existing files, @M@ for a missing one,
        // @D@ for a folder, @F@ for a FIFO and @L@ for a file whose name holds
        // a line feed.
        QTest::newRow("object form") << QByteArray(R"({"name":"p","files":[{"name":"x","path":"@A@","checked":true},)"
                                                   R"({"path":"@B@","checked":false},{"path":"@M@"}]})")
                                     << QStringList{"a.nsp|1", "b.xci|0"} << "" << QStringList{};
        // Zero, null, the empty text, the empty list and the empty object all count as unchecked.
        // The same path may come up repeatedly: reading keeps each entry, and merging them is left
        // to preset_queue().
        QTest::newRow("falsy checked values")
            << QByteArray(R"({"files":[{"path":"@A@","checked":0},{"path":"@B@","checked":null},)"
                          R"({"path":"@A@","checked":""},{"path":"@B@","checked":[]},{"path":"@A@","checked":{}}]})")
            << QStringList{"a.nsp|0", "b.xci|0", "a.nsp|0", "b.xci|0", "a.nsp|0"} << "" << QStringList{};
        // What a text or list holds does not matter, only that it is not empty: "no" and [0] both
        // count as checked.
        QTest::newRow("truthy checked values")
            << QByteArray(R"({"files":[{"path":"@A@","checked":1},{"path":"@B@","checked":"no"},)"
                          R"({"path":"@A@","checked":[0]}]})")
            << QStringList{"a.nsp|1", "b.xci|1", "a.nsp|1"} << "" << QStringList{};
        // An empty or absent path drops the entry silently, with neither an error nor a left-out
        // note. Without "checked" an entry counts as checked.
        QTest::newRow("absent checked and empty path")
            << QByteArray(R"({"files":[{"path":""},{"name":"n"},{"path":"@B@"}]})") << QStringList{"b.xci|1"} << ""
            << QStringList{};
        // Something that exists but is no regular file is reported, unlike a missing path, which
        // is dropped without a word. The good entry after the two bad ones is still queued.
        QTest::newRow("only regular files are queued")
            << QByteArray(R"({"files":[{"path":"@D@"},{"path":"@F@"},{"path":"@A@"}]})") << QStringList{"a.nsp|1"} << ""
            << QStringList{"not a regular file: @D@", "not a regular file: @F@"};
        // In this form the key gives the name, so a.nsp is queued as "Alias.nsp", and it is
        // checked since there is no place to say otherwise.
        QTest::newRow("name to path") << QByteArray(R"({"Alias.nsp":"@A@","Gone.nsp":"@M@","Dir.nsp":"@D@"})")
                                      << QStringList{"Alias.nsp|1"} << "" << QStringList{"not a regular file: @D@"};
        // A key is the name the console is given: one line of its list, and
        // a name rather than a path.
        QTest::newRow("keys that cannot be served as they stand")
            << QByteArray(R"({"a\nb.nsp":"@A@","":"@B@","dir/c.nsp":"@A@","x\\y.nsp":"@B@","ok.nsp":"@B@"})")
            << QStringList{"ok.nsp|1"} << ""
            << QStringList{"its name holds a line feed: a\nb.nsp",
                           "its name is empty: ", "its name holds a \"/\" or \"\\\": dir/c.nsp",
                           "its name holds a \"/\" or \"\\\": x\\y.nsp"};
        // Here the name comes from the path's base name, so the line feed rule applies to that;
        // the note gives the whole path.
        QTest::newRow("a path whose base name holds a line feed")
            << QByteArray(R"({"files":[{"path":"@L@"},{"path":"@A@"}]})") << QStringList{"a.nsp|1"} << ""
            << QStringList{"its name holds a line feed: @L@"};
        // Only a list makes "files" special. With a text as its value it is an ordinary key, and
        // gives an entry named "files".
        QTest::newRow("files not a list is name to path")
            << QByteArray(R"({"files":"@A@"})") << QStringList{"files|1"} << "" << QStringList{};
        // Valid JSON that is not an object loads as a preset with no entries; it is not an error.
        QTest::newRow("list at top level") << QByteArray("[1,2]") << QStringList{} << "" << QStringList{};
        // Columns count from 1: "{" is column 1, "n" is column 2, and the error is placed at the
        // "o" in column 3.
        QTest::newRow("not JSON") << QByteArray("{nope") << QStringList{}
                                  << "p.dbi: not a preset file (not valid JSON (line 1, column 3))" << QStringList{};
        // The byte 0xff cannot occur in UTF-8, so this is refused for its encoding although the
        // JSON around it is well formed.
        QTest::newRow("not UTF-8") << QByteArray("{\"a\":\"\xff\"}") << QStringList{}
                                   << "p.dbi: not a preset file (not valid UTF-8)" << QStringList{};
        // The reader has to stop at its limit of 64 and return an error; following 100,000 nested
        // lists by recursion could exhaust the stack.
        QTest::newRow("nested far too deep")
            << QByteArray("{\"files\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}") << QStringList{}
            << "p.dbi: not a preset file (nested more than 64 levels deep)" << QStringList{};
        // One malformed entry fails everything, even the good entry before it, so a caller never
        // gets half a preset. Entries are counted from 1, which makes the 7 entry 2.
        QTest::newRow("entry not an object fails the whole preset")
            << QByteArray(R"({"files":[{"path":"@A@"},7,{"path":"@B@"}]})") << QStringList{}
            << "p.dbi: entry 2 of \"files\" is a number, not an object" << QStringList{};
        QTest::newRow("path not a text") << QByteArray(R"({"files":[{"path":"@A@"},{"path":["x"]}]})") << QStringList{}
                                         << "p.dbi: entry 2 of \"files\" has a \"path\" that is a list, not a text"
                                         << QStringList{};
        // There are no entry numbers in this form, so the message names the key.
        QTest::newRow("name to path value not a text")
            << QByteArray(R"({"a":"@A@","b":3})") << QStringList{} << "p.dbi: the path of \"b\" is a number, not a text"
            << QStringList{};
    }

    // Builds one folder with every kind of file the marks can stand for, puts the real paths into
    // the row, and compares error, entries and left-out notes separately.
    void readPreset()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        QFETCH(QStringList, left_out);

        QTemporaryDir tmp;
        QVERIFY(write_file(tmp.path() + "/a.nsp"));
        QVERIFY(write_file(tmp.path() + "/b.xci"));
        // The folder has an install file's ending, so it cannot be turned down for its name alone.
        QVERIFY(QDir().mkpath(tmp.path() + "/folder.nsp"));
#ifdef Q_OS_UNIX
        QVERIFY(write_file(tmp.path() + "/line\nfeed.nsp"));
        // Nothing ever opens this FIFO for writing, so a reader that opened it in the ordinary way
        // would block and hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(tmp.path() + "/fifo.nsp").constData(), 0600), 0);
#else
        // Windows has no FIFOs (another folder stands in) and no line feeds
        // in names.
        if (json.contains("@L@"))
            QSKIP("a file name cannot hold a line feed on Windows");
        QVERIFY(QDir().mkpath(tmp.path() + "/fifo.nsp"));
#endif
        const QList<std::pair<QString, QString>> places
            = {{"@A@", tmp.path() + "/a.nsp"},       {"@B@", tmp.path() + "/b.xci"},
               {"@M@", tmp.path() + "/missing.nsp"}, {"@D@", tmp.path() + "/folder.nsp"},
               {"@F@", tmp.path() + "/fifo.nsp"},    {"@L@", tmp.path() + "/line\nfeed.nsp"}};
        for (const auto& [mark, place] : places) {
            QString in_json = place;
            // A raw line feed is not allowed inside a JSON string, so the JSON gets the two
            // characters "\n". The replacement works on a copy, because the left-out texts need
            // the path with its real line feed.
            json.replace(mark.toUtf8(), in_json.replace("\n", "\\n").toUtf8());
            left_out.replaceInStrings(mark, place);
        }
        QVERIFY(write_file(tmp.path() + "/p.dbi", json));

        const auto preset = read_preset(tmp.path() + "/p.dbi");
        // The error is asked for on success too, and must then be the empty text the row gives.
        QCOMPARE(preset.error(), error);
        QStringList got;
        QStringList got_left_out;
        // After a failure both lists stay empty, which is what the rows with an error expect.
        if (preset) {
            for (const PresetEntry& e : preset->entries)
                got.append(e.name + "|" + (e.checked ? "1" : "0"));
            for (const LeftOut& e : preset->left_out)
                got_left_out.append(e.reason + ": " + e.path);
        }
        QCOMPARE(got, expected);
        QCOMPARE(got_left_out, left_out);
    }

    // Messages start with the bare file name, not the full path, and tell a missing file from one
    // that exists but is not regular.
    void readPresetThatIsNoFile()
    {
        QTemporaryDir tmp;
        QCOMPARE(read_preset(tmp.path() + "/gone.dbi").error(), QStringLiteral("gone.dbi: no such file"));
        // A FIFO given as the preset itself must not block the reader (Unix
        // only: Windows has no FIFOs); a folder is no preset either.
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(tmp.path() + "/pipe.dbi").constData(), 0600), 0);
        QCOMPARE(read_preset(tmp.path() + "/pipe.dbi").error(),
                 QStringLiteral("pipe.dbi: not a preset file (not a regular file)"));
#endif
        QVERIFY(QDir().mkpath(tmp.path() + "/folder.dbi"));
        QCOMPARE(read_preset(tmp.path() + "/folder.dbi").error(),
                 QStringLiteral("folder.dbi: not a preset file (not a regular file)"));
    }

    // A later entry of a name replaces the earlier one's path in its place;
    // the name is checked if either was.
    void entriesMakeAQueue()
    {
        // The second "a.nsp" brings /y/a.nsp and a mark. The result keeps that name first, ahead
        // of "b.nsp", with the new path, and checked although its first entry was not.
        const PresetQueue queue = preset_queue({{"a.nsp", "/x/a.nsp", false},
                                                {"b.nsp", "/x/b.nsp", false},
                                                {"a.nsp", "/y/a.nsp", true},
                                                {"c.nsp", "/x/c.nsp", true}});
        QCOMPARE(queue.files.keys(), (QStringList{"a.nsp", "b.nsp", "c.nsp"}));
        QCOMPARE(queue.files.value("a.nsp"), QStringLiteral("/y/a.nsp"));
        QCOMPARE(queue.checked, (QStringList{"a.nsp", "c.nsp"}));
    }

    void writtenText()
    {
        // The creation time is passed in as text and written unchanged, which lets the whole
        // output be compared.
        const QByteArray text = preset_text(QStringLiteral("my.list"), QStringLiteral("2026-12-15T16:30:05.000123"),
                                            {{"Zelda – Tränen.nsp", "C:\\Spiele\\Zelda – Tränen.nsp", true},
                                             {"b \"q\" 😀.xci", "/g/b \"q\" 😀.xci", false}});
        QCOMPARE(text,
                 platform_text("{\n"
                               "  \"name\": \"my.list\",\n"
                               "  \"created_at\": \"2026-12-15T16:30:05.000123\",\n"
                               "  \"files\": [\n"
                               "    {\n"
                               "      \"name\": \"Zelda \\u2013 Tr\\u00e4nen.nsp\",\n"
                               "      \"path\": \"C:\\\\Spiele\\\\Zelda \\u2013 Tr\\u00e4nen.nsp\",\n"
                               "      \"checked\": true\n"
                               "    },\n"
                               "    {\n"
                               "      \"name\": \"b \\\"q\\\" \\ud83d\\ude00.xci\",\n"
                               "      \"path\": \"/g/b \\\"q\\\" \\ud83d\\ude00.xci\",\n"
                               "      \"checked\": false\n"
                               "    }\n"
                               "  ]\n"
                               "}"));
        // An empty list stays on one line as [], with no line break between the brackets.
        QCOMPARE(preset_text(QStringLiteral("e"), QStringLiteral("t"), {}),
                 platform_text("{\n  \"name\": \"e\",\n  \"created_at\": \"t\",\n  \"files\": []\n}"));
    }

    // Both files must exist, or reading would drop their entries. The names given equal the base
    // names of the paths, since the reader takes the name from the path in this form.
    void writtenPresetReadsBack()
    {
        QTemporaryDir tmp;
        const QString a = tmp.filePath("ä ☃.nsp");
        const QString b = tmp.filePath("b.xci");
        QVERIFY(write_file(a));
        QVERIFY(write_file(b));
        QVERIFY(write_file(tmp.filePath("p.dbi"), preset_text("p", "t", {{"ä ☃.nsp", a, true}, {"b.xci", b, false}})));
        const auto read = read_preset(tmp.filePath("p.dbi"));
        QVERIFY(read);
        QCOMPARE(read->entries, (QList<PresetEntry>{{"ä ☃.nsp", a, true}, {"b.xci", b, false}}));
        QVERIFY(read->left_out.isEmpty());
    }

    void timestamp_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<QString>("fraction");
        // 1,765,000,000 whole seconds and 123 microseconds: the fraction is padded with zeros to
        // six digits.
        QTest::newRow("microseconds") << qint64(1'765'000'000'000'123) << ".000123";
        QTest::newRow("whole second: no fraction") << qint64(1'765'000'000'000'000) << "";
        // The last microsecond must stay in its second and not be rounded up to the next.
        QTest::newRow("just before the second") << qint64(1'765'000'000'999'999) << ".999999";
    }

    void timestamp()
    {
        QFETCH(qint64, micros);
        QFETCH(QString, fraction);
        // The expected text is built in local time too, so the test holds in any time zone. The
        // integer division cuts off the microseconds, which the row supplies as the fraction.
        const QString local
            = QDateTime::fromSecsSinceEpoch(micros / 1'000'000).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        QCOMPARE(preset_timestamp(micros), local + fraction);
    }

    void listingIgnoresLetterCase()
    {
        QTemporaryDir tmp;
        for (const char* name : {"b.dbi", "A.dbi", "c.DBI", "notes.txt", "d.dbi.bak"})
            QVERIFY(write_file(tmp.filePath(QString::fromLatin1(name))));
        QVERIFY(QDir().mkpath(tmp.filePath("folder.dbi")));
        QStringList labels;
        for (const PresetListing& preset : list_presets(tmp.path()))
            labels.append(preset.label + "=" + QFileInfo(preset.path).fileName());
        // The label is the file name without its ending. "c.DBI" counts, "d.dbi.bak" does not, and
        // the folder is skipped despite its ending.
        QCOMPARE(labels, (QStringList{"A=A.dbi", "b=b.dbi", "c=c.DBI"}));
        // A presets folder that does not exist gives an empty list rather than an error.
        QVERIFY(list_presets(tmp.filePath("missing")).isEmpty());
    }

    void savePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected"); // "!" when refused
        QTest::newRow("a place chosen in the dialog") << "/home/u/elsewhere/p.dbi"
                                                      << "/home/u/elsewhere/p.dbi";
        QTest::newRow("a bare name lands in the folder") << "my preset.dbi"
                                                         << "/presets/my preset.dbi";
        QTest::newRow("climbing out") << "../p.dbi"
                                      << "!";
        QTest::newRow("a sub-folder") << "sub/p.dbi"
                                      << "!";
        // Refused on every platform, even where a back-slash is an ordinary character in a name.
        QTest::newRow("a back-slash") << "..\\p.dbi"
                                      << "!";
        // On Windows this means a file relative to the current folder of drive C, so it is no bare
        // name although it holds no slash.
        QTest::newRow("a drive letter") << "C:p.dbi"
                                        << "!";
#ifdef Q_OS_WIN
        QTest::newRow("a place on a drive") << "C:/Users/u/p.dbi"
                                            << "C:/Users/u/p.dbi";
        QTest::newRow("a drive letter, back-slash") << "D:p\\x.dbi"
                                                    << "!";
#endif
        // There is no separator in it, so looking for slashes alone would let it through.
        QTest::newRow("dot dot alone") << ".."
                                       << "!";
    }

    void savePath()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        const auto path = preset_save_path(QStringLiteral("/presets"), chosen);
        if (expected == QLatin1String("!")) {
            QVERIFY(!path);
            // The refusal has to quote what was chosen, so that the user can recognise it.
            QVERIFY(path.error().contains(chosen));
        } else {
            QCOMPARE(*path, expected);
        }
    }

    void batchText()
    {
        const BatchFile batch
            = batch_text({QStringLiteral("C:\\Games\\Zelda.nsp"), QStringLiteral("D:\\100% ä\\x.xci"),
                          QStringLiteral("D:\\say \"hi\".nsp"), QStringLiteral("D:\\two\nlines.nsp")});
        // A single % would start a variable in a batch file, hence "100%%". The caret carries the
        // command on to the next line, and the last path has one as well. The letter "ä" is
        // written as its two UTF-8 bytes.
        QCOMPARE(batch.text,
                 platform_text("@echo off\n"
                               "corvane.exe -- files ^\n"
                               "\"C:\\Games\\Zelda.nsp\" ^\n"
                               "\"D:\\100%% \xc3\xa4\\x.xci\" ^\n"));
        // A double quote would end the quoted argument early and a line feed would split the
        // command, so these paths are handed back in the order given.
        QCOMPARE(batch.left_out, (QStringList{"D:\\say \"hi\".nsp", "D:\\two\nlines.nsp"}));
    }
};

// Runs without a GUI application, so no display is needed. The include that follows is required
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPresets)
#include "tst_presets.moc"
