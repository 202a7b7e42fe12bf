// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stdout_capture.h"
#include "support/temp_files.h"
#include "transfer/config_manager.h"
#include "transfer/json_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// JSON values compare as their compact text, which QCOMPARE can print.
QString json_text(const nlohmann::ordered_json& value)
{
    // dump() without an indent argument gives one line, and ordered_json keeps insertion order, so
    // two objects with the same members in a different order give different texts and a comparison
    // fails.
    return QString::fromStdString(value.dump());
}

// The file as this platform lays it out.
QByteArray platform_text(QByteArray text)
{
#ifdef Q_OS_WIN
    // Expected texts in the tests are typed with bare \n and pass through here before they are
    // compared with raw file bytes. A text that already held \r\n would come out as \r\r\n, so
    // convert each text only once.
    text.replace("\n", "\r\n");
#endif
    return text;
}

// This is the exact output of a save with untouched defaults: members in table order, two spaces
// of indent and no newline after the closing brace. Several tests compare against it byte for
// byte, so a new or reordered default needs the same change here.
const QByteArray DEFAULTS_TEXT = "{\n"
                                 "  \"theme\": \"auto\",\n"
                                 "  \"auto_connect\": true,\n"
                                 "  \"http_port\": 8080,\n"
                                 "  \"last_file_directory\": \"\",\n"
                                 "  \"last_folder_directory\": \"\",\n"
                                 "  \"last_preset_directory\": \"\",\n"
                                 "  \"window_geometry\": null,\n"
                                 "  \"splitter_sizes\": null,\n"
                                 "  \"file_tree_zoom\": 0\n"
                                 "}";

} // namespace

// Each private slot is a test that Qt Test calls by name, and a slot ending in _data fills the
// rows for the test of the same name. The tests build a ConfigManager on a path in a temporary
// folder, then check its values, what it prints and the bytes it saves. Almost all of them share
// only m_dir and m_path, which init() renews, so no test depends on what another left on disk.
class TestConfigManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and again before each data row. emplace()
    // destroys the previous QTemporaryDir, which deletes its folder, and then makes a new one.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // The path is only named, not created. A test that builds a ConfigManager without first
        // calling write_file is therefore testing the case of an absent file.
        m_path = m_dir->filePath(QStringLiteral("config.json"));
    }

    void firstCloseWritesTheDefaultsInTableOrder()
    {
        // The capture has to exist before the manager, because loading happens in the constructor
        // and reports problems on stdout. The check at the end of the test then shows that neither
        // an absent file nor two successful saves print anything.
        StdoutCapture out;
        ConfigManager config(m_path);
        QVERIFY(config.config == ConfigManager::DEFAULT_CONFIG);
        QVERIFY(config.save());
        QCOMPARE(read_file(m_path), platform_text(DEFAULTS_TEXT));

        // Values set during the run stay in their place; a list is written one
        // element per line, a new key goes to the end.
        config.set("window_geometry", "AdnQywADAAA=");
        config.set("splitter_sizes", {500, 0, 300});
        config.set("file_tree_zoom", -3);
        // The empty list is made with array() because empty braces would give a JSON null. It is
        // written as [] on one line, unlike the filled list above.
        config.set("zz_unknown", nlohmann::ordered_json::array());
        QVERIFY(config.save());
        QCOMPARE(read_file(m_path),
                 platform_text("{\n"
                               "  \"theme\": \"auto\",\n"
                               "  \"auto_connect\": true,\n"
                               "  \"http_port\": 8080,\n"
                               "  \"last_file_directory\": \"\",\n"
                               "  \"last_folder_directory\": \"\",\n"
                               "  \"last_preset_directory\": \"\",\n"
                               "  \"window_geometry\": \"AdnQywADAAA=\",\n"
                               "  \"splitter_sizes\": [\n"
                               "    500,\n"
                               "    0,\n"
                               "    300\n"
                               "  ],\n"
                               "  \"file_tree_zoom\": -3,\n"
                               "  \"zz_unknown\": []\n"
                               "}"));
        QCOMPARE(out.text(), QString());
    }

    void fileWithOnlyThemeKeepsItsKeysAndOrder()
    {
        QVERIFY(write_file(m_path, "{\"theme\": \"dark\", \"custom\": {\"a\": [1, 2.5, \"x\"]}}"));
        ConfigManager config(m_path);
        QCOMPARE(json_text(config.get("theme")), QStringLiteral("\"dark\""));
        QCOMPARE(json_text(config.get("http_port")), QStringLiteral("8080"));
        // Asking for a missing key returns 8080 from the defaults but does not store it. That is
        // why the saved file below has no http_port: a save writes what the file held plus what
        // was set, not the full table.
        QVERIFY(!config.config.contains("http_port"));

        // Keys the file lacks are appended in the order they are set, so these land after
        // "custom". "theme" is already present, so it changes value without leaving first place.
        config.set("window_geometry", "AQI=");
        config.set("splitter_sizes", {1, 2, 3});
        config.set("theme", "light");
        config.set("file_tree_zoom", 2);
        QVERIFY(config.save());
        QCOMPARE(read_file(m_path),
                 platform_text("{\n"
                               "  \"theme\": \"light\",\n"
                               "  \"custom\": {\n"
                               "    \"a\": [\n"
                               "      1,\n"
                               "      2.5,\n"
                               "      \"x\"\n"
                               "    ]\n"
                               "  },\n"
                               "  \"window_geometry\": \"AQI=\",\n"
                               "  \"splitter_sizes\": [\n"
                               "    1,\n"
                               "    2,\n"
                               "    3\n"
                               "  ],\n"
                               "  \"file_tree_zoom\": 2\n"
                               "}"));
    }

    void nonAsciiIsEscapedAndRoundTrips_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("umlaut and dash") << QStringLiteral("Spiele/Zelda – Tränen")
                                         << QByteArray("Spiele/Zelda \\u2013 Tr\\u00e4nen");
        // A character above U+FFFF needs two escapes, a surrogate pair. For U+1F3AE, subtracting
        // 0x10000 leaves 0xF3AE; the upper ten bits are 0x3C, giving d83c, and the lower ten are
        // 0x3AE, giving dfae.
        QTest::newRow("above U+FFFF") << QStringLiteral("Games/🎮") << QByteArray("Games/\\ud83c\\udfae");
        QTest::newRow("quote, backslash, tab")
            << QStringLiteral("C:\\Games\\\"x\"\t") << QByteArray("C:\\\\Games\\\\\\\"x\\\"\\t");
    }

    void nonAsciiIsEscapedAndRoundTrips()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, written);
        {
            ConfigManager config(m_path);
            config.set("last_folder_directory", folder.toStdString());
            QVERIFY(config.save());
        }
        const QByteArray bytes = read_file(m_path);
        // The comma and line end after the value make this a match on the whole member, not just a
        // prefix. They are there because last_folder_directory is not the last key in the
        // defaults.
        QVERIFY2(bytes.contains(platform_text("\"last_folder_directory\": \"" + written + "\",\n")), bytes.constData());
        // Plain char may be signed, in which case a byte such as 0xC3 is negative and would pass
        // the test for being below 0x80. The cast makes the comparison work on the real byte
        // value.
        for (const char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "the file must be pure ASCII");

        // A second manager reads the escapes back from disk, so the comparison covers both
        // directions and not just the value still held in memory.
        ConfigManager reread(m_path);
        QCOMPARE(QString::fromStdString(reread.get("last_folder_directory").get<std::string>()), folder);
    }

    void unusableFileGivesDefaultsAndKeepsTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("broken JSON") << QByteArray("{\"theme\": \"dark\",") << QString("not valid JSON (line 1");
        // An empty file is not treated like an absent one: it is reported as invalid JSON, while
        // an absent file gives the defaults silently.
        QTest::newRow("empty file") << QByteArray() << QString("not valid JSON");
        // This row and the next three hold valid JSON whose top level is not an object. Parsing
        // succeeds, so the refusal must come from a separate check on the kind of value.
        QTest::newRow("list") << QByteArray("[1, 2]") << QString("not an object");
        QTest::newRow("number") << QByteArray("42") << QString("not an object");
        QTest::newRow("text") << QByteArray("\"theme\"") << QString("not an object");
        QTest::newRow("null") << QByteArray("null") << QString("not an object");
        // The JSON library skips a leading UTF-8 byte-order mark by itself, so this row needs a
        // check on the raw bytes, with its own reason in the message.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"theme\": \"dark\"}")
                                         << QString("byte-order mark");
        // The byte 0xE4 opens a three-byte UTF-8 sequence, but the plain letter r follows, so the
        // text is not valid UTF-8. The C++ escape ends there too, since r is no hex digit.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"theme\": \"d\xE4rk\"}") << QString("UTF-8");
        QTest::newRow("two documents") << QByteArray("{} {}") << QString("not valid JSON");
        // The JSON reader stops at a NUL byte as if the text ended there.
        QTest::newRow("bytes after a NUL")
            << QByteArray("{\"http_port\":9142}\0garbage", 26) << QString("not valid JSON (line 1, column 19)");
        // The length is passed explicitly because QByteArray would otherwise end the literal at
        // its NUL. Here the NUL follows twelve bytes, {"theme":"da, so the error points to column
        // 13.
        QTest::newRow("NUL inside a text")
            << QByteArray("{\"theme\":\"da\0rk\"}", 17) << QString("not valid JSON (line 1, column 13)");
        // 400 KB of valid JSON once overflowed the stack when copied or written.
        const QByteArray deep = QByteArray(200'000, '[') + QByteArray(200'000, ']');
        QTest::newRow("nested 200,000 deep under a known key")
            << QByteArray("{\"theme\": " + deep + "}") << QString("nested more than 64 levels deep");
        QTest::newRow("nested 200,000 deep under an unknown key")
            << QByteArray("{\"custom\": " + deep + "}") << QString("nested more than 64 levels deep");
    }

    void unusableFileGivesDefaultsAndKeepsTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QVERIFY(write_file(m_path, content));

        // Capturing starts before construction, since the load error is printed by the
        // constructor.
        StdoutCapture out;
        ConfigManager config(m_path);
        const QString printed = out.text();
        QVERIFY2(printed.startsWith(QStringLiteral("Failed to load config: ")), qPrintable(printed));
        QVERIFY2(printed.contains(reason), qPrintable(printed));
        QVERIFY(printed.endsWith(QLatin1Char('\n')));
        QVERIFY(config.config == ConfigManager::DEFAULT_CONFIG);
        // Reading never touches the file; only the next close replaces it.
        QCOMPARE(read_file(m_path), content);

        config.set("file_tree_zoom", 4);
        // Nothing of the unusable content survives a save. The file becomes the full defaults with
        // only the zoom changed, which the expected text gets by swapping its 0 for 4.
        QVERIFY(config.save());
        QByteArray expected = DEFAULTS_TEXT;
        expected.replace("\"file_tree_zoom\": 0", "\"file_tree_zoom\": 4");
        QCOMPARE(read_file(m_path), platform_text(expected));
    }

    void folderInPlaceOfTheFileIsReported()
    {
        // This makes a directory named config.json, so the path exists but cannot be read as a
        // file. It must be reported, not taken for an absent file.
        QVERIFY(QDir().mkpath(m_path));
        StdoutCapture out;
        ConfigManager config(m_path);
        QVERIFY(out.text().startsWith(QStringLiteral("Failed to load config: ")));
        QVERIFY(config.config == ConfigManager::DEFAULT_CONFIG);
    }

    // The reader keeps members in their order, a key given twice in its first
    // place with its last value, and nests up to 64 levels.
    void jsonReaderKeepsOrderAndBoundsDepth()
    {
        const auto twins = parse_json(R"({"b": 1, "a": {"y": [1, {"z": null}], "x": true}, "b": 3})");
        QVERIFY(twins);
        QCOMPARE(json_text(*twins), QStringLiteral(R"({"b":3,"a":{"y":[1,{"z":null}],"x":true}})"));
        // nested(2) gives [[]], so the argument is exactly the depth. The two checks below sit on
        // either side of the limit: 64 levels parse and 65 do not.
        const auto nested = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
        QVERIFY(parse_json(nested(64)));
        QCOMPARE(parse_json(nested(65)).error(), QStringLiteral("nested more than 64 levels deep"));
        // Columns count from 1. The second comma is at column 12, so the error falls on the
        // closing bracket at 13, where another value was due.
        QCOMPARE(parse_json("{\"a\": [1, 2,]}").error(), QStringLiteral("not valid JSON (line 1, column 13)"));
        // A list of many objects reads in one pass, each element in order.
        QByteArray many = "[";
        for (int i = 0; i < 20000; ++i)
            many += (i ? ",{\"n\":" : "{\"n\":") + QByteArray::number(i) + "}";
        many += "]";
        const auto list = parse_json(many);
        QVERIFY(list);
        QCOMPARE(int(list->size()), 20000);
        // The size is checked first because operator[] on a const JSON array does no bounds check.
        // Finding 19999 in the last place shows that the end of the list arrived in order.
        QCOMPARE((*list)[19999]["n"].get<int>(), 19999);
    }

#ifdef Q_OS_UNIX
    // Opening a FIFO for reading waits for a writer: a start must never hang
    // on one left where the settings belong.
    void fifoInPlaceOfTheFileIsRefusedAtOnce()
    {
        QCOMPARE(mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        StdoutCapture out;
        QElapsedTimer timer;
        timer.start();
        ConfigManager config(m_path);
        // With no writer on the FIFO, a blocking open would keep the constructor from returning,
        // and this line would never be reached. The limit of one second catches shorter waits.
        QVERIFY(timer.elapsed() < 1000);
        // The whole line is compared here, which fixes the format of a load error: prefix, path,
        // reason, newline. The table of unusable files checks only the start, part of the reason
        // and the final newline.
        QCOMPARE(out.text(), QStringLiteral("Failed to load config: %1: not a regular file\n").arg(m_path));
        QVERIFY(config.config == ConfigManager::DEFAULT_CONFIG);
    }
#endif

    void getFallsBackOnlyForAbsentKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fallback"); // JSON text; "null" for none
        QTest::addColumn<QString>("expected"); // JSON text

        QTest::newRow("stored empty text beats the fallback")
            << QByteArray("{\"last_preset_directory\": \"\"}") << "last_preset_directory"
            << "\"/presets\""
            << "\"\"";
        QTest::newRow("absent key takes the fallback") << QByteArray("{\"theme\": \"auto\"}") << "last_preset_directory"
                                                       << "\"/presets\""
                                                       << "\"/presets\"";
        // A null fallback counts as no fallback, so the lookup goes on to the defaults and finds
        // 8080. The order is the stored value, then the caller's fallback, then the defaults.
        QTest::newRow("absent key without fallback takes the table")
            << QByteArray("{\"theme\": \"auto\"}") << "http_port"
            << "null"
            << "8080";
        // The presence of the key decides, not its value: a stored null wins over the fallback
        // "x".
        QTest::newRow("stored null stays null") << QByteArray("{\"window_geometry\": null}") << "window_geometry"
                                                << "\"x\""
                                                << "null";
        QTest::newRow("zero fallback is returned") << QByteArray("{}") << "file_tree_zoom"
                                                   << "0"
                                                   << "0";
        QTest::newRow("empty-text fallback is returned") << QByteArray("{}") << "last_file_directory"
                                                         << "\"\""
                                                         << "\"\"";
        // A key found neither in the file nor in the defaults, with no fallback given, yields null
        // and no error.
        QTest::newRow("unknown key without fallback") << QByteArray("{}") << "nope"
                                                      << "null"
                                                      << "null";
        // get() does not check kinds, so a text stored where a list belongs comes back as it is.
        // Callers that need a certain kind use the typed reads tested below.
        QTest::newRow("wrong kinds come back unchanged")
            << QByteArray("{\"splitter_sizes\": \"500,150\"}") << "splitter_sizes"
            << "null"
            << "\"500,150\"";
        QTest::newRow("fraction comes back unchanged") << QByteArray("{\"file_tree_zoom\": 1.5}") << "file_tree_zoom"
                                                       << "0"
                                                       << "1.5";
    }

    void getFallsBackOnlyForAbsentKeys()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QVERIFY(write_file(m_path, content));
        const ConfigManager config(m_path);
        const auto value = config.get(key.toStdString(), nlohmann::ordered_json::parse(fallback.toStdString()));
        QCOMPARE(json_text(value), json_text(nlohmann::ordered_json::parse(expected.toStdString())));
    }

    // One table for the typed reads: the stored value when it has the wanted
    // kind and range, else the fallback ("-" for none).
    void typedReads_data()
    {
        // The key "v" is not among the defaults, so these rows see only the stored value and the
        // caller's fallback. Each row gives one file and the result of all three typed reads on
        // it.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text"); // get_text("v", "fb")
        QTest::addColumn<QString>("integer"); // get_integer("v", -10, 10)
        QTest::addColumn<QString>("sizes"); // get_sizes("v")

        QTest::newRow("absent") << QByteArray("{}") << "fb"
                                << "-"
                                << "-";
        QTest::newRow("text") << QByteArray(R"({"v":"dark"})") << "dark"
                              << "-"
                              << "-";
        QTest::newRow("empty text") << QByteArray(R"({"v":""})") << ""
                                    << "-"
                                    << "-";
        QTest::newRow("null") << QByteArray(R"({"v":null})") << "fb"
                              << "-"
                              << "-";
        QTest::newRow("whole number") << QByteArray(R"({"v":-3})") << "fb"
                                      << "-3"
                                      << "-";
        QTest::newRow("out of range") << QByteArray(R"({"v":11})") << "fb"
                                      << "-"
                                      << "-";
        // This number is 2^64 - 1. Converted unchecked to a signed 64-bit integer it would become
        // -1, which lies inside -10 to 10, so the range must be tested on the unsigned value.
        QTest::newRow("huge unsigned") << QByteArray(R"({"v":18446744073709551615})") << "fb"
                                       << "-"
                                       << "-";
        QTest::newRow("fraction") << QByteArray(R"({"v":1.5})") << "fb"
                                  << "-"
                                  << "-";
        QTest::newRow("boolean") << QByteArray(R"({"v":true})") << "fb"
                                 << "-"
                                 << "-";
        // Zero is a valid size. The rows after this one show that an empty list gives no result
        // and that one bad element rejects the whole list, so callers never get a partial one.
        QTest::newRow("sizes") << QByteArray(R"({"v":[300,0,200]})") << "fb"
                               << "-"
                               << "300,0,200";
        QTest::newRow("empty list") << QByteArray(R"({"v":[]})") << "fb"
                                    << "-"
                                    << "-";
        QTest::newRow("negative size") << QByteArray(R"({"v":[1,-1]})") << "fb"
                                       << "-"
                                       << "-";
        // 2147483648 is one more than the largest 32-bit int, so it has to be refused before any
        // narrowing to int.
        QTest::newRow("size past int") << QByteArray(R"({"v":[2147483648]})") << "fb"
                                       << "-"
                                       << "-";
        QTest::newRow("size not a number") << QByteArray(R"({"v":[1,"2"]})") << "fb"
                                           << "-"
                                           << "-";
    }

    void typedReads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QString, integer);
        QFETCH(QString, sizes);
        QVERIFY(write_file(m_path, content));
        const ConfigManager config(m_path);

        QCOMPARE(config.get_text("v", QStringLiteral("fb")), text);
        const auto number = config.get_integer("v", -10, 10);
        QCOMPARE(number ? QString::number(*number) : QStringLiteral("-"), integer);
        const auto list = config.get_sizes("v");
        QStringList parts;
        if (list) {
            for (const int size : *list)
                parts.append(QString::number(size));
        }
        // The dash stands for no result and differs from an empty join, so a list that came back
        // present but empty would fail the "empty list" row.
        QCOMPARE(list ? parts.join(QLatin1Char(',')) : QStringLiteral("-"), sizes);
    }

    void typedReadsFallBackToTheBuiltInDefault()
    {
        const ConfigManager config(m_path);
        QCOMPARE(config.get_text("theme"), QStringLiteral("auto"));
        // The expected value is spelled as std::optional<qint64> because QCOMPARE wants the same
        // type on both sides.
        QCOMPARE(config.get_integer("http_port", 1, 65535), std::optional<qint64>(8080));
        // The default for splitter_sizes is null, which is not a list, so the typed read gives no
        // value even though the key has a default.
        QVERIFY(!config.get_sizes("splitter_sizes"));
    }

    void setDoesNotTouchTheDefaultsOrTheDisk()
    {
        ConfigManager config(m_path);
        config.set("theme", "dark");
        QCOMPARE(json_text(ConfigManager::DEFAULT_CONFIG["theme"]), QStringLiteral("\"auto\""));
        QVERIFY(!QFile::exists(m_path));
        // A fresh load reads the file, not the memory of an earlier manager.
        ConfigManager other(m_path);
        QCOMPARE(json_text(other.get("theme")), QStringLiteral("\"auto\""));
    }

    void saveCreatesMissingFolders()
    {
        const QString nested = m_dir->filePath(QStringLiteral("a/b/config.json"));
        ConfigManager config(nested);
        QVERIFY(config.save());
        QCOMPARE(read_file(nested), platform_text(DEFAULTS_TEXT));
    }

    void failedSaveIsReportedAndKeepsTheOldFile()
    {
        // A plain file where the folder should be: nothing can be created there.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        QVERIFY(write_file(blocker, "x"));
        {
            StdoutCapture out;
            ConfigManager config(blocker + QStringLiteral("/config.json"));
            QVERIFY(!config.save());
            // Because the captured text starts with the save error, this also shows that the
            // constructor printed nothing: a path below a plain file loads as absent.
            QVERIFY(out.text().startsWith(QStringLiteral("Failed to save config: ")));
        }
        QCOMPARE(read_file(blocker), QByteArray("x"));

#ifndef Q_OS_UNIX
        QSKIP("a folder's permissions stop nobody writing on Windows (only its access lists do)");
#else
        // Root passes over permission bits, so for root the save would succeed and the test would
        // prove nothing.
        if (::geteuid() == 0)
            QSKIP("a read-only folder does not stop root from writing");
#endif
        QVERIFY(write_file(m_path, "{\"theme\": \"dark\"}"));
        // The owner can still enter the folder and read the file, but cannot create entries in it.
        // The permissions of the file itself stay as they were, so the expected failure depends on
        // save() needing a new file beside the old one.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        StdoutCapture out;
        ConfigManager config(m_path);
        config.set("theme", "light");
        // The result is kept and checked only after the permissions are restored. A failing
        // QVERIFY returns at once, and the folder would then stay read-only and could not be
        // cleaned up.
        const bool saved = config.save();
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QVERIFY(out.text().startsWith(QStringLiteral("Failed to save config: ")));
        QCOMPARE(read_file(m_path), QByteArray("{\"theme\": \"dark\"}"));
    }

    void baseDirectoryRule_data()
    {
        QTest::addColumn<QString>("executable_dir");
        QTest::addColumn<QString>("base");
        QTest::newRow("plain folder") << "/opt/corvane/bin"
                                      << "/opt/corvane/bin";
        // Only a last path component that is exactly src is dropped, so /home/u/corvane/src gives
        // /home/u/corvane. The rows below keep the path whole for other letter case, a longer
        // name, or src further up.
        QTest::newRow("src folder") << "/home/u/corvane/src"
                                    << "/home/u/corvane";
        QTest::newRow("Src is not src") << "/home/u/corvane/Src"
                                        << "/home/u/corvane/Src";
        QTest::newRow("SRC is not src") << "/home/u/corvane/SRC"
                                        << "/home/u/corvane/SRC";
        QTest::newRow("src as a prefix") << "/home/u/srcx"
                                         << "/home/u/srcx";
        QTest::newRow("src higher up") << "/home/src/bin"
                                       << "/home/src/bin";
    }

    void baseDirectoryRule()
    {
        QFETCH(QString, executable_dir);
        QFETCH(QString, base);
        QCOMPARE(base_directory_for(executable_dir), base);
    }

    void settingsFolderBesideTheProgramOnlyWhereWritable()
    {
        // Where the program's folder takes files, settings stay beside it.
        QTemporaryDir portable;
        QVERIFY(portable.isValid());
        const QString per_user = portable.filePath(QStringLiteral("per-user"));
        QCOMPARE(settings_directory_for(portable.path(), per_user), portable.path());
        QVERIFY(directory_is_writable(portable.path()));
        // The probe leaves nothing behind.
        QCOMPARE(QDir(portable.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        // Run from the source tree: the folder above src/.
        QVERIFY(QDir(portable.path()).mkdir(QStringLiteral("src")));
        QCOMPARE(settings_directory_for(portable.filePath(QStringLiteral("src")), per_user), portable.path());

        // A folder that takes no files, whoever runs the test (even root
        // cannot create files in /proc), and one that does not exist.
        QCOMPARE(settings_directory_for(QStringLiteral("/proc"), per_user), per_user);
        QVERIFY(!directory_is_writable(QStringLiteral("/proc")));
        // A program folder that does not exist counts as not writable and leads to the per-user
        // folder.
        QCOMPARE(settings_directory_for(portable.filePath(QStringLiteral("gone")), per_user), per_user);
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) {
            QTemporaryDir installed;
            QVERIFY(QFile::setPermissions(installed.path(), QFile::ReadOwner | QFile::ExeOwner));
            QCOMPARE(settings_directory_for(installed.path(), per_user), per_user);
            QVERIFY(QFile::setPermissions(installed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
#endif

        // Settings written to the per-user folder create it and come back.
        {
            ConfigManager config(QDir(per_user).filePath(QStringLiteral("config.json")));
            config.set("theme", "dark");
            QVERIFY(config.save());
        }
        // The folder is worked out again from an unwritable program folder, as a later start would
        // do, and must lead to the file just saved.
        const ConfigManager again(
            QDir(settings_directory_for(QStringLiteral("/proc"), per_user)).filePath(QStringLiteral("config.json")));
        QCOMPARE(again.get_text("theme"), QStringLiteral("dark"));
    }

    void defaultPathLiesBesideTheExecutable()
    {
        // Only the path is checked: loading a file that is absent writes nothing.
        const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("config.json"));
        if (QFile::exists(expected))
            QSKIP("a config.json lies beside the test binary");
        const ConfigManager config;
        QCOMPARE(config.config_path, expected);
    }

private:
    // The optional lets init() replace the folder in place with emplace(). The last folder is
    // deleted along with the test object.
    std::optional<QTemporaryDir> m_dir;
    QString m_path;
};

// This main creates a QCoreApplication without a GUI, which applicationDirPath() needs. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConfigManager)
#include "tst_config_manager.moc"
