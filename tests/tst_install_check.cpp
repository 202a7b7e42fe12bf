// SPDX-License-Identifier: GPL-3.0-or-later
// The quick header check of install files, on small synthetic files made
// here: containers and card images laid out as the formats say, whole, cut
// short, lying about their sizes, or not install files at all.

#include "support/temp_files.h"
#include "transfer/install_check.h"
#include "transfer/utility_functions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using Verdict = InstallCheck::Verdict;

// Writes the value lowest byte first over bytes that are already there, so the array must reach at
// least to at + 4. For example 0x10000 becomes 00 00 01 00.
void put_u32(QByteArray& bytes, qint64 at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// The eight-byte twin of put_u32. The value is 64 bits wide, so the last shift, by 56, is still in
// range. 0x200 is stored as 00 02 followed by six zeros.
void put_u64(QByteArray& bytes, qint64 at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// One named piece of a container. Since a container is itself just bytes, a whole partition can be
// the data of a Part one level up, which is how xci nests them.
struct Part
{
    QString name;
    QByteArray data;
};

// A PFS0 (24-byte entries) or HFS0 (64-byte entries) container: the header,
// then the entries' data one after the other.
QByteArray container(const char* magic, qint64 entry_size, const QList<Part>& parts)
{
    QByteArray names;
    QList<qint64> name_at;
    for (const Part& part : parts) {
        // The offset is noted before the name is appended, so it points at the name's first byte.
        // GAME's names start at 0, 13, 26 and 40, each one ending in a zero byte.
        name_at.append(names.size());
        names += part.name.toUtf8() + '\0';
    }
    // Pads the table to a multiple of 16. GAME's names take 51 bytes and grow to 64, and the
    // expected sizes in the rows below count on that. An empty list stays at 0.
    while (names.size() % 16)
        names += '\0';
    // Header and entries start out as zeros, so the fields not written below read as zero. With
    // GAME this is 16 + 24 * 4 = 112 bytes.
    QByteArray out(16 + entry_size * parts.size(), '\0');
    out.replace(0, 4, magic);
    put_u32(out, 4, std::uint32_t(parts.size()));
    put_u32(out, 8, std::uint32_t(names.size()));
    // Entry offsets count from the end of the name table, not from the start of the container, so
    // the first entry has offset 0.
    qint64 offset = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Both formats begin an entry alike: offset at 0, size at 8, name position at 16. The
        // remaining 4 bytes of a PFS0 entry, or 44 of an HFS0 entry, stay zero.
        const qint64 e = 16 + entry_size * i;
        put_u64(out, e, std::uint64_t(offset));
        put_u64(out, e + 8, std::uint64_t(parts[i].data.size()));
        put_u32(out, e + 16, std::uint32_t(name_at[i]));
        offset += parts[i].data.size();
    }
    out += names;
    for (const Part& part : parts)
        out += part.data;
    return out;
}

QByteArray nsp(const QList<Part>& parts)
{
    return container("PFS0", 24, parts);
}

// A game-card image: the card header (the root's place at 0x130), the root
// HFS0 of partitions at 0x200, each partition an HFS0 of its own; with a
// 0x1000-byte key area in front when asked.
QByteArray xci(const QList<Part>& partitions, bool key_area = false)
{
    QByteArray card(0x200, '\0');
    card.replace(0x100, 4, "HEAD");
    put_u64(card, 0x130, 0x200);
    const QByteArray root = container("HFS0", 64, partitions);
    put_u64(card, 0x138, std::uint64_t(root.size()));
    QByteArray image = card + root;
    // Prepending leaves the stored offsets as they were, so with a key area the positions in the
    // card header count from 0x1000 and a reader has to add that.
    if (key_area)
        image.prepend(QByteArray(0x1000, '\x5a'));
    return image;
}

QByteArray partition(const QList<Part>& parts)
{
    return container("HFS0", 64, parts);
}

// The rows below rely on these sizes: 112 bytes of header and entries, 64 of names and 5546 of
// data make 5722. The readme is there to show that a file of another kind is left out of the
// reported contents.
const QList<Part> GAME = {{"0123abcd.nca", pattern_bytes(3000, 1)},
                          {"0123abcd.tik", pattern_bytes(704, 2)},
                          {"0123abcd.cert", pattern_bytes(1792, 3)},
                          {"readme.xml", pattern_bytes(50, 4)}};

// Has an empty partition, which must not spoil the card, and a file in "update" that must not be
// listed: the rows expect the contents of "secure" alone. "secure" comes last, so cutting the end
// of the image cuts into it.
QByteArray sound_xci(bool key_area = false)
{
    return xci({{"update", partition({{"u.nca", pattern_bytes(400, 5)}})},
                {"normal", partition({})},
                {"secure", partition({{"a.nca", pattern_bytes(2000, 6)}, {"b.ncz", pattern_bytes(900, 7)}})}},
               key_area);
}

} // namespace

class TestInstallCheck final : public QObject
{
    Q_OBJECT

private slots:
    // Feeds files() one row per file. The values of a row must follow the order of the columns,
    // and the verdict travels as an int, so both sides cast it.
    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("contents");

        const QByteArray game = nsp(GAME);
        const QStringList game_contents{"0123abcd.nca", "0123abcd.tik", "0123abcd.cert"};
        QTest::newRow("sound NSP") << "g.nsp" << game << int(Verdict::sound) << "Sound" << game_contents;
        // Builds the expected text with the same format_size the program has. The words "at least"
        // belong to cuts that hide part of the tables, when the full size is not known yet.
        const auto cut = [](qint64 has, qint64 needs, bool at_least = false) {
            return QStringLiteral("Cut short: %1 of %2%3")
                .arg(format_size(has), at_least ? QStringLiteral("at least ") : QString(), format_size(needs));
        };
        // All entries are still readable here, so the needed size is exact: 5721 bytes present of
        // 5722.
        QTest::newRow("one byte short") << "g.nsp" << game.chopped(1) << int(Verdict::truncated)
                                        << cut(game.size() - 1, game.size()) << QStringList{};
        QTest::newRow("cut inside the header") << "g.nsp" << game.left(10) << int(Verdict::truncated)
                                               << "Cut short: 10.0 B of at least 16.0 B" << QStringList{};
        // 16 + 4 entries of 24 + a name table of 64.
        QTest::newRow("cut inside the entries") << "g.nsp" << game.left(40) << int(Verdict::truncated)
                                                << "Cut short: 40.0 B of at least 176.0 B" << QStringList{};
        // Keeps the small file but claims a huge table. 24 * 2^31 is about 51.5 billion, so the
        // needed size comes out right only in 64-bit arithmetic.
        QByteArray many = game;
        put_u32(many, 4, 0x80000000u); // 2^31 entries
        QTest::newRow("2^31 entries") << "g.nsp" << many << int(Verdict::truncated)
                                      << cut(game.size(), 16 + 24 * (qint64(1) << 31) + 64, true) << QStringList{};
        QByteArray long_names = game;
        // The claim is 65536 bytes of names, so at least 16 + 96 + 65536 = 65648 bytes would be
        // needed.
        put_u32(long_names, 8, 0x10000); // a name table past the end
        QTest::newRow("name table past the end") << "g.nsp" << long_names << int(Verdict::truncated)
                                                 << cut(game.size(), 16 + 96 + 0x10000, true) << QStringList{};
        QByteArray overflow = game;
        // Byte 16 is the offset of the first entry. Added to its size of 3000, the sum wraps round
        // to 2989, which would look like a sound end inside the file; the check must notice the
        // overflow instead.
        put_u64(overflow, 16, std::numeric_limits<std::uint64_t>::max() - 10); // offset + size past 2^64
        QTest::newRow("entry past 2^64")
            << "g.nsp" << overflow << int(Verdict::not_install_file)
            << "Not an install file: a damaged header (entry 1 of the container ends past any file)" << QStringList{};
        QByteArray stray_name = game;
        // 16 + 24 + 16 is the name field of the second entry. Messages count entries from 1, hence
        // "entry 2".
        put_u32(stray_name, 16 + 24 + 16, 0xfffff);
        QTest::newRow("name outside its table")
            << "g.nsp" << stray_name << int(Verdict::not_install_file)
            << "Not an install file: a damaged header (the name of entry 2 of the container lies outside its table)"
            << QStringList{};
        // The upper-case suffix must be taken like a lower-case one.
        QTest::newRow("NSZ") << "g.NSZ"
                             << nsp({{"x.ncz", pattern_bytes(5000, 8)}, {"x.cnmt.ncz", pattern_bytes(90, 9)}})
                             << int(Verdict::sound) << "Sound" << QStringList{"x.ncz", "x.cnmt.ncz"};
        // Just the 16-byte header with both counts zero. It is whole, so it counts as no install
        // file rather than as cut short.
        QTest::newRow("empty container") << "g.nsp" << nsp({}) << int(Verdict::not_install_file)
                                         << "Not an install file: a container without contents" << QStringList{};

        const QByteArray card = sound_xci();
        QTest::newRow("sound XCI") << "g.xci" << card << int(Verdict::sound) << "Sound"
                                   << QStringList{"a.nca", "b.ncz"};
        QTest::newRow("XCI with the key area")
            << "g.xcz" << sound_xci(true) << int(Verdict::sound) << "Sound" << QStringList{"a.nca", "b.ncz"};
        QTest::newRow("trimmed XCI ends at its last partition's data")
            << "g.xci" << card << int(Verdict::sound) << "Sound" << QStringList{"a.nca", "b.ncz"};
        QTest::newRow("XCI cut short") << "g.xci" << card.chopped(100) << int(Verdict::truncated)
                                       << cut(card.size() - 100, card.size()) << QStringList{};
        const QByteArray keyed = sound_xci(true);
        // The cut lies 320 bytes into the root: 240 of the root's own header, then the 16-byte
        // header and 64-byte entry of "update", but not its names. The root's table is whole, so
        // the full size is still exact.
        QTest::newRow("XCI with the key area, cut inside a partition table")
            << "g.xci" << keyed.left(0x1000 + 0x200 + 0x140) << int(Verdict::truncated)
            << cut(0x1000 + 0x200 + 0x140, keyed.size()) << QStringList{};
        // Takes off all of "secure": 2900 bytes of data, 16 of names, 128 for two entries and 16
        // of header. The root's entry still tells where it should end.
        QTest::newRow("XCI with a trimmed-off secure partition")
            << "g.xci" << card.left(card.size() - 2900 - 16 - 128 - 16) << int(Verdict::truncated)
            << cut(card.size() - 2900 - 160, card.size()) << QStringList{};

        QTest::newRow("HTML page") << "g.nsp" << QByteArray("\n  <!DOCTYPE html><html><body>Not found</body></html>")
                                   << int(Verdict::not_install_file) << "Not an install file: an HTML page"
                                   << QStringList{};
        // The length is given because the literal holds a zero byte, at which the plain
        // constructor would stop.
        QTest::newRow("ZIP") << "g.xci" << QByteArray("PK\x03\x04\x14\x00", 6) + QByteArray(600, 'z')
                             << int(Verdict::not_install_file) << "Not an install file: a ZIP archive" << QStringList{};
        QTest::newRow("zeros") << "g.nsp" << QByteArray(100000, '\0') << int(Verdict::not_install_file)
                               << "Not an install file: zeros" << QStringList{};
        QTest::newRow("empty") << "g.nsp" << QByteArray() << int(Verdict::not_install_file)
                               << "Not an install file: an empty file" << QStringList{};
        // A sound image is still refused when its suffix promises the other format; this row and
        // the next try both directions.
        QTest::newRow("card image under .nsp")
            << "g.nsp" << card << int(Verdict::not_install_file)
            << "Not an install file: a game-card image (an .xci under another name)" << QStringList{};
        QTest::newRow("container under .xci")
            << "g.xci" << game << int(Verdict::not_install_file)
            << "Not an install file: a PFS0 container (an .nsp under another name)" << QStringList{};
        QTest::newRow("unknown") << "g.nsp" << pattern_bytes(3000, 10) << int(Verdict::not_install_file)
                                 << "Not an install file: unknown data" << QStringList{};
    }

    void files()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, verdict);
        QFETCH(QString, text);
        QFETCH(QStringList, contents);
        QTemporaryDir tmp;
        // The file keeps the row's name, because the suffix takes part in the verdict.
        QVERIFY(write_file(tmp.filePath(name), bytes));
        const InstallCheck check = check_install_file(tmp.filePath(name));
        QCOMPARE(int(check.verdict), verdict);
        if (!text.isEmpty())
            QCOMPARE(check.problem_text(), text);
        QCOMPARE(check.contents, contents);
        QCOMPARE(check.damaged(), verdict != int(Verdict::sound));
    }

    // Only the headers are read, never the data: a few KiB whatever the size.
    void readsOnlyTheHeaders()
    {
        const QByteArray big = nsp({{"a.nca", QByteArray(2'000'000, 'a')}, {"b.tik", QByteArray(700, 'b')}});
        qint64 read = 0;
        const ByteReader reader = [&](qint64 offset, char* buffer, qint64 len) -> qint64 {
            // Gives fewer bytes near the end and 0 at or past it, so the reader never hands out
            // more than the file holds.
            const qint64 n = std::max<qint64>(0, std::min<qint64>(len, big.size() - offset));
            std::memcpy(buffer, big.constData() + offset, std::size_t(n));
            read += n;
            return n;
        };
        const InstallCheck check = check_install_bytes(".nsp", big.size(), reader);
        QCOMPARE(int(check.verdict), int(Verdict::sound));
        QCOMPARE(check.entry_count, 2);
        // The tables take 80 bytes here: 16 of header, 48 of entries and 16 of names. The bound
        // leaves room for reading ahead, yet is far below the 2 MB of data.
        QVERIFY2(read < 4096, qPrintable(QString::number(read)));
    }

    void whatCannotBeRead()
    {
        QTemporaryDir tmp;
        QCOMPARE(check_install_file(tmp.filePath("gone.nsp")).problem_text(),
                 QStringLiteral("Cannot be read: No such file or directory"));
#ifdef Q_OS_UNIX
        // A FIFO must not hold the check up waiting for a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(tmp.filePath("pipe.nsp")).constData(), 0600), 0);
        QCOMPARE(check_install_file(tmp.filePath("pipe.nsp")).problem_text(),
                 QStringLiteral("Cannot be read: not a regular file"));
        // The content is sound, so the missing permission alone can make the check fail.
        QVERIFY(write_file(tmp.filePath("locked.nsp"), nsp(GAME)));
        QVERIFY(QFile::setPermissions(tmp.filePath("locked.nsp"), QFileDevice::Permissions()));
        QFile probe(tmp.filePath("locked.nsp"));
        // Some users, such as root, can open the file in spite of its permissions. The message
        // cannot be provoked then, so the rest is skipped.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        QCOMPARE(check_install_file(tmp.filePath("locked.nsp")).problem_text(),
                 QStringLiteral("Cannot be read: Permission denied"));
#endif
    }
};

// Runs without a GUI, since files and bytes are all this needs. The .moc include must follow
// because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestInstallCheck)
#include "tst_install_check.moc"
