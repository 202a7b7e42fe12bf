// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/install_check.h"

#include "transfer/file_intake.h"
#include "transfer/file_source.h"
#include "transfer/translation.h"
#include "transfer/utility_functions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// Real containers hold a handful of entries and a string table of a few
// hundred bytes; a header larger than this is not one, and is not read.
constexpr qint64 MAX_HEADER_BYTES = 64 * 1024;
// How much of the start is looked at to tell what a file is instead.
constexpr qint64 SNIFF_BYTES = 4096;

constexpr qint64 PFS0_HEADER = 16;
constexpr qint64 PFS0_ENTRY = 24;
constexpr qint64 HFS0_HEADER = 16;
constexpr qint64 HFS0_ENTRY = 64;
constexpr qint64 CARD_MAGIC_AT = 0x100;
constexpr qint64 CARD_ROOT_OFFSET_AT = 0x130;
constexpr qint64 CARD_ROOT_SIZE_AT = 0x138;
// Length of the block that may precede the card header; with it the magic sits at 0x1000 + 0x100 =
// 0x1100.
constexpr qint64 KEY_AREA = 0x1000;

// Little-endian, built from the highest byte down: 10 00 00 00 gives 16. The cast to an unsigned
// byte keeps values from 0x80 up from being sign-extended. The caller must have made sure that
// four bytes exist at `at`.
std::uint32_t u32_at(const QByteArray& bytes, qint64 at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

std::uint64_t u64_at(const QByteArray& bytes, qint64 at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// a + b, or nothing when the sum leaves what a file position can be.
std::optional<qint64> add(qint64 a, std::uint64_t b)
{
    constexpr auto max = std::uint64_t(std::numeric_limits<qint64>::max());
    // The order matters: once b is known not to exceed max, max - b cannot wrap, and a negative a
    // is ruled out before it is converted to unsigned.
    if (a < 0 || b > max || std::uint64_t(a) > max - b)
        return std::nullopt;
    return qint64(std::uint64_t(a) + b);
}

// One file listed in a container, with the values as the header gives them; `offset` counts from
// the container's data_start, not from the start of the file.
struct Entry
{
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    QString name;
};

struct Container
{
    qint64 data_start = 0; // where the entries' offsets count from
    QList<Entry> entries;
};

// The metadata test looks inside the name rather than at its end, so both "x.cnmt.nca" and
// "x.cnmt.xml" count.
bool is_content(const QString& name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".nca")) || lower.endsWith(QLatin1String(".ncz"))
        || lower.endsWith(QLatin1String(".tik")) || lower.endsWith(QLatin1String(".cert"))
        || lower.contains(QLatin1String(".cnmt."));
}

// Carries out one check. A step that fails writes its verdict into `result` and returns nothing,
// so its caller only has to return at once; going on could overwrite the verdict. The verdict
// starts as unreadable and becomes sound only in finish().
class Checker
{
public:
    Checker(qint64 size, const ByteReader& read) : m_size(size), m_read(read) { }

    InstallCheck result;

    // Exactly `len` bytes at `at`, or nothing when the file ends first or a
    // read fails (then `result` says which).
    std::optional<QByteArray> bytes(qint64 at, qint64 len)
    {
        const std::optional<qint64> end = add(at, std::uint64_t(len));
        // Tested before the buffer is made, so a length taken from a header cannot ask for more
        // memory than the file has bytes. A sum that overflows is reported as the largest file
        // position.
        if (!end || *end > m_size) {
            truncated(end.value_or(std::numeric_limits<qint64>::max()), true);
            return std::nullopt;
        }
        QByteArray out(len, '\0');
        qint64 done = 0;
        // The reader may give fewer bytes than asked for, so reading goes on from where it stopped
        // until the range is full.
        while (done < len) {
            const qint64 n = m_read(at + done, out.data() + done, len - done);
            if (n < 0) {
                unreadable(QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a read failed")));
                return std::nullopt;
            }
            if (n == 0) {
                truncated(at + len, true); // the file became shorter meanwhile
                return std::nullopt;
            }
            done += n;
        }
        return out;
    }

    void truncated(qint64 expected, bool lower_bound)
    {
        result.verdict = InstallCheck::Verdict::truncated;
        result.expected_size = expected;
        result.actual_size = m_size;
        result.expected_is_lower_bound = lower_bound;
    }

    void not_install_file(const QString& found, const QStringList& args = {})
    {
        result.verdict = InstallCheck::Verdict::not_install_file;
        result.found = found;
        result.found_args = args;
    }

    // `reason` stays in English here, only marked for translation; problem_text() translates it
    // when it is shown.
    void unreadable(const QString& reason)
    {
        result.verdict = InstallCheck::Verdict::unreadable;
        result.reason = reason;
    }

    // What the start of a file that lacks its header holds instead.
    QString what_is_there()
    {
        if (m_size == 0)
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "an empty file"));
        const qint64 len = std::min(m_size, SNIFF_BYTES);
        QByteArray start(len, '\0');
        qint64 done = 0;
        while (done < len) {
            const qint64 n = m_read(done, start.data() + done, len - done);
            // A failed read ends the look without a verdict of its own: what was read so far is
            // judged.
            if (n <= 0)
                break;
            done += n;
        }
        // Cuts off the part of the buffer that was never filled, whose zeros would otherwise be
        // taken for the file's. If nothing was read, the emptiness test below keeps 0 == 0 from
        // counting as "zeros".
        start.truncate(done);
        if (!start.isEmpty() && start.count('\0') == start.size())
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "zeros"));
        // The second signature is that of an archive without entries, which begins with its end
        // record.
        if (start.startsWith("PK\x03\x04") || start.startsWith("PK\x05\x06"))
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a ZIP archive"));
        if (start.startsWith("PFS0"))
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a PFS0 container (an .nsp under another name)"));
        if (start.size() >= CARD_MAGIC_AT + 4 && start.mid(CARD_MAGIC_AT, 4) == "HEAD")
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a game-card image (an .xci under another name)"));
        // Lower case, without a byte-order mark and surrounding white space, so that the tests for
        // a page's first tag match however the page was written.
        QByteArray text = start.left(1024).toLower();
        if (text.startsWith("\xef\xbb\xbf"))
            text.remove(0, 3);
        text = text.trimmed();
        if (text.startsWith("<!doctype html") || text.startsWith("<html") || text.contains("<html")
            || text.contains("<head>") || text.contains("<body"))
            return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "an HTML page"));
        return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "unknown data"));
    }

    // A PFS0 (`entry_size` 24) or HFS0 (64) header at `at`, its entries and
    // where their data starts; nothing when the check has its result.
    std::optional<Container> container(qint64 at, const char* magic, qint64 entry_size, const QString& what)
    {
        // The magic first: a file too short even for it is no container cut
        // short, but something else.
        if (at == 0 && m_size < 4) {
            not_install_file(what_is_there());
            return std::nullopt;
        }
        // Away from the start of the file, a missing magic has two outcomes: a file that ends
        // before these four bytes is truncated, while one that holds other bytes there has a
        // damaged header.
        const std::optional<QByteArray> start = bytes(at, 4);
        if (!start)
            return std::nullopt;
        if (*start != magic) {
            if (at == 0)
                not_install_file(what_is_there());
            else
                not_install_file(
                    QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a damaged header (no %1 where it must be)")), {what});
            return std::nullopt;
        }
        // Both kinds of container begin with the same 16 bytes: the magic, the entry count at 4
        // and the size of the name table at 8. They differ in the size of an entry.
        const std::optional<QByteArray> head = bytes(at, PFS0_HEADER);
        if (!head)
            return std::nullopt;
        const std::uint32_t count = u32_at(*head, 4);
        const std::uint32_t strings = u32_at(*head, 8);
        // Bounded before anything is read: 64-bit arithmetic cannot overflow
        // with 32-bit factors.
        const qint64 header = PFS0_HEADER + entry_size * qint64(count) + qint64(strings);
        // Three PFS0 entries with a 120-byte name table make a header of 16 + 3 * 24 + 120 = 208
        // bytes, so a container at 0 needs a file of at least 208. The same position is where the
        // entries' data starts.
        const std::optional<qint64> header_end = add(at, std::uint64_t(header));
        // Comes before the size limit, so a header that claims more than the file holds is
        // reported as cut short, however large the claim. It is a lower bound, because the entries
        // that would give the full length have not been read.
        if (!header_end || *header_end > m_size) {
            truncated(header_end.value_or(std::numeric_limits<qint64>::max()), true);
            return std::nullopt;
        }
        if (header > MAX_HEADER_BYTES) {
            not_install_file(QStringLiteral(QT_TRANSLATE_NOOP(
                                 "Activity", "a damaged header (%1 claims %2 entries and a %3 name table)")),
                             {what, QString::number(count), format_size(qint64(strings))});
            return std::nullopt;
        }
        const std::optional<QByteArray> table = bytes(at + PFS0_HEADER, header - PFS0_HEADER);
        if (!table)
            return std::nullopt;
        // Counts from the start of `table`, which holds the entries followed by the names and
        // leaves out the 16 header bytes.
        const qint64 names_at = entry_size * qint64(count);
        Container found;
        found.data_start = *header_end;
        for (std::uint32_t i = 0; i < count; ++i) {
            const qint64 e = entry_size * qint64(i);
            Entry entry;
            entry.offset = u64_at(*table, e);
            entry.size = u64_at(*table, e + 8);
            const std::uint32_t name_at = u32_at(*table, e + 16);
            // Also catches an empty name table, where no entry can have a name. Past this test at
            // least one byte remains for the name.
            if (name_at >= strings) {
                not_install_file(
                    QStringLiteral(QT_TRANSLATE_NOOP(
                        "Activity", "a damaged header (the name of entry %1 of %2 lies outside its table)")),
                    {QString::number(i + 1), what});
                return std::nullopt;
            }
            const char* name = table->constData() + names_at + name_at;
            // A name that lacks its terminating NUL ends with the table, so the length is never
            // sought beyond the bytes read.
            const qint64 room = qint64(strings) - qint64(name_at);
            entry.name = QString::fromUtf8(name, qint64(::strnlen(name, std::size_t(room))));
            // Both sums are proved here for each entry; data_end() and check_card() rely on it
            // when they take the value of add() without a test.
            const std::optional<qint64> start = add(found.data_start, entry.offset);
            if (!start || !add(*start, entry.size)) {
                not_install_file(QStringLiteral(QT_TRANSLATE_NOOP(
                                     "Activity", "a damaged header (entry %1 of %2 ends past any file)")),
                                 {QString::number(i + 1), what});
                return std::nullopt;
            }
            found.entries.append(entry);
        }
        return found;
    }

    // Where the data of the container's last entry ends.
    static qint64 data_end(const Container& c)
    {
        // Takes the largest end, since nothing requires entries to be listed in the order of their
        // data. Starting from data_start makes a container without entries end with its own
        // header.
        qint64 end = c.data_start;
        for (const Entry& entry : c.entries)
            end = std::max(end, *add(*add(c.data_start, entry.offset), entry.size));
        return end;
    }

    // `required` is passed apart from the container because for a card image it covers all the
    // partitions, while `c` is the secure one alone. A file longer than required is still sound.
    void finish(const Container& c, qint64 required)
    {
        if (required > m_size) {
            truncated(required, false);
            return;
        }
        result.verdict = InstallCheck::Verdict::sound;
        result.required_size = required;
        result.entry_count = int(c.entries.size());
        for (const Entry& entry : c.entries)
            if (is_content(entry.name))
                result.contents.append(entry.name);
    }

    void check_pfs0()
    {
        const std::optional<Container> pfs0 = container(0, "PFS0", PFS0_ENTRY, ActivityText::tr("the container"));
        if (!pfs0)
            return;
        if (pfs0->entries.isEmpty()) {
            not_install_file(QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a container without contents")));
            return;
        }
        finish(*pfs0, data_end(*pfs0));
    }

    // Follows the image from the card header to the root table and on to the header of each
    // partition, keeping the furthest end found. The length needed comes from all of them, the
    // reported contents from the secure partition.
    void check_card()
    {
        qint64 base = 0;
        // Reads directly instead of through bytes(), which would set a verdict: a miss at the
        // first place must leave the second still to be tried. A failed or short read counts as a
        // miss.
        const auto magic_at = [&](qint64 at) {
            if (m_size < at + 4)
                return false;
            QByteArray magic(4, '\0');
            return m_read(at, magic.data(), 4) == 4 && magic == "HEAD";
        };
        if (!magic_at(CARD_MAGIC_AT)) {
            if (!magic_at(KEY_AREA + CARD_MAGIC_AT)) {
                not_install_file(what_is_there());
                return;
            }
            base = KEY_AREA; // a key area in front moves everything
        }
        const std::optional<QByteArray> root_at = bytes(base + CARD_ROOT_OFFSET_AT, 16);
        if (!root_at)
            return;
        // The stored offset counts from the card header's own base: with a key area in front, a
        // stored 0xF000 means 0x10000 in the file.
        const std::optional<qint64> root = add(base, u64_at(*root_at, 0));
        if (!root) {
            not_install_file(QStringLiteral(
                QT_TRANSLATE_NOOP("Activity", "a damaged header (the partition table lies past any file)")));
            return;
        }
        const std::optional<Container> partitions
            = container(*root, "HFS0", HFS0_ENTRY, ActivityText::tr("the partition table"));
        if (!partitions)
            return;
        if (partitions->entries.isEmpty()) {
            not_install_file(QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a game-card image without partitions")));
            return;
        }
        // The image reaches at least the end of its last partition as the
        // table gives it (a trimmed image ends exactly there).
        qint64 required = data_end(*partitions);
        // Done before any partition is opened: the root table already gives an exact length,
        // whereas a partition header lying past the end of the file would yield only a lower
        // bound.
        if (required > m_size) {
            truncated(required, false);
            return;
        }
        std::optional<Container> secure;
        for (const Entry& partition : partitions->entries) {
            // Always has a value, as container() has refused entries whose sums overflow.
            const qint64 at = *add(partitions->data_start, partition.offset);
            // Every partition must have a readable header, not just the secure one; the first bad
            // one settles the verdict.
            const std::optional<Container> inner
                = container(at, "HFS0", HFS0_ENTRY, ActivityText::tr("the partition \"%1\"").arg(partition.name));
            if (!inner)
                return;
            // A partition's own entries may reach further than the size the root table gives it,
            // so the larger end counts.
            required = std::max(required, data_end(*inner));
            if (partition.name == QLatin1String("secure"))
                secure = inner;
        }
        if (!secure) {
            not_install_file(
                QStringLiteral(QT_TRANSLATE_NOOP("Activity", "a game-card image without a secure partition")));
            return;
        }
        finish(*secure, required);
    }

private:
    const qint64 m_size;
    // Only a reference: the reader handed to the constructor must outlive the checker.
    const ByteReader& m_read;
};

} // namespace

QString InstallCheck::problem_text() const
{
    // Made when shown, so the window shows it in the language of the moment.
    switch (verdict) {
    case Verdict::sound:
        return ActivityText::tr("Sound");
    case Verdict::truncated:
        return expected_is_lower_bound
            ? ActivityText::tr("Cut short: %1 of at least %2").arg(format_size(actual_size), format_size(expected_size))
            : ActivityText::tr("Cut short: %1 of %2").arg(format_size(actual_size), format_size(expected_size));
    case Verdict::not_install_file: {
        // The English text is the key for the translation, so it is looked up before any value is
        // put in. Each arg() call then fills the lowest-numbered marker left: three values fill
        // %1, %2 and %3 in turn.
        QString what = ActivityText::tr(found.toUtf8().constData());
        for (const QString& arg : found_args)
            what = what.arg(arg);
        return ActivityText::tr("Not an install file: %1").arg(what);
    }
    case Verdict::unreadable:
        return ActivityText::tr("Cannot be read: %1").arg(ActivityText::tr(reason.toUtf8().constData()));
    }
    return {};
}

// The extension, dot included, decides which header is expected; the contents are not used to
// choose another check. The compressed kinds have the same outer layout as the plain ones, so they
// share a check.
InstallCheck check_install_bytes(const QString& extension, qint64 size, const ByteReader& read)
{
    Checker checker(size, read);
    const QString kind = extension.toLower();
    if (kind == QLatin1String(".nsp") || kind == QLatin1String(".nsz"))
        checker.check_pfs0();
    else if (kind == QLatin1String(".xci") || kind == QLatin1String(".xcz"))
        checker.check_card();
    else
        checker.not_install_file(QStringLiteral(QT_TRANSLATE_NOOP("Activity", "not a .nsp, .nsz, .xci or .xcz file")));
    return checker.result;
}

InstallCheck check_install_file(const QString& path)
{
    // Its verdict is unreadable from the start, so the early returns have only the reason to fill
    // in.
    InstallCheck unreadable;
    auto opened = make_disk_file_source()->open(path, 0);
    if (!opened) {
        unreadable.reason = opened.error();
        return unreadable;
    }
    FileReader& reader = **opened;
    const std::optional<FileStamp> stamp = reader.stamp();
    if (!stamp) {
        unreadable.reason = QStringLiteral(QT_TRANSLATE_NOOP("Activity", "its size cannot be read"));
        return unreadable;
    }
    // Adapts the reader to absolute offsets by seeking before each read. It holds `reader` by
    // reference, which is valid because `opened` owns it until this function returns.
    const ByteReader read = [&reader](qint64 offset, char* buffer, qint64 len) -> qint64 {
        if (!reader.seek(std::uint64_t(offset)))
            return -1;
        const Result<std::size_t> got = reader.read(reinterpret_cast<std::byte*>(buffer), std::size_t(len));
        // An error becomes -1 and the end of the file 0, which Checker::bytes() tells apart as
        // unreadable and truncated.
        return got ? qint64(*got) : -1;
    };
    return check_install_bytes(file_extension(path), stamp->size, read);
}
