// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/presets.h"

#include "transfer/file_intake.h"
#include "transfer/file_source.h"
#include "transfer/json_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

using ordered_json = nlohmann::ordered_json;

// Presets hold a few hundred bytes a file; a file far larger is not one.
constexpr qint64 MAX_PRESET_BYTES = 256 * 1024 * 1024;

// Converts presets between files and queue entries, lists the presets of a folder, picks the path
// a preset is saved under and writes batch files. read_preset loads the bytes, has parse_json
// check them, then passes each entry of either layout through one filter that keeps it, drops it
// or names it as left out. preset_queue merges the kept entries by name into a queue with its
// checked names. preset_text writes the "files" layout that read_preset takes back. The functions
// leave no state behind for one another; what one gives the next goes through the caller.
QString to_qstring(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A "checked" member counts as false when it is false, null, 0, an empty text,
// an empty list or an empty object; an absent one counts as true.
bool truthy(const ordered_json& value)
{
    // Judged by type and emptiness, not by meaning: the texts "false" and "0" are not empty and so
    // count as true.
    switch (value.type()) {
    case ordered_json::value_t::null:
        return false;
    case ordered_json::value_t::boolean:
        return value.get<bool>();
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
    case ordered_json::value_t::number_float:
        return value.get<double>() != 0.0;
    case ordered_json::value_t::string:
        return !value.get_ref<const std::string&>().empty();
    case ordered_json::value_t::array:
    case ordered_json::value_t::object:
        return !value.empty();
    default:
        return true;
    }
}

// Whether an entry's path can be served, and why not when it exists but
// cannot: only regular files (after following links) are queued, as a
// folder, a FIFO or a device would never serve as an install file.
enum class EntryFile { missing, regular, other };
EntryFile entry_file(const QString& path)
{
    if (path.isEmpty())
        return EntryFile::missing;
    const QFileInfo info(path);
    // isFile and exists both follow links, so a link to a file is regular, while a link whose
    // target is gone counts as missing and is dropped without a word.
    if (info.isFile())
        return EntryFile::regular;
    return info.exists() ? EntryFile::other : EntryFile::missing;
}

} // namespace

// Failures return at once and discard what was gathered so far, so the caller gets either the
// whole preset or a reason, never half a list.
Result<PresetContents> read_preset(const QString& path)
{
    using Failure = Result<PresetContents>;
    const QString file_name = QFileInfo(path).fileName();
    const auto fail
        = [&](const QString& why) { return Failure::failure(QStringLiteral("%1: %2").arg(file_name, why)); };

    // exists is false for a link with a missing target. Such a link is still there in the folder,
    // so it goes on to the read, which gives its own reason.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return fail(QStringLiteral("no such file"));
    const Result<QByteArray> bytes = read_small_file(path, MAX_PRESET_BYTES);
    if (!bytes) {
        if (bytes.error() == not_regular_reason())
            return fail(QStringLiteral("not a preset file (not a regular file)"));
        // Recognised by the opening words of the reason from read_small_file. If that wording
        // changes, this test must follow, or a file that is too large gets the general "cannot be
        // read" reason below.
        if (bytes.error().startsWith(QLatin1String("larger than")))
            return fail(QStringLiteral("not a preset file (too large)"));
        return fail(QStringLiteral("cannot be read (%1)").arg(bytes.error()));
    }

    const auto doc = parse_json(*bytes);
    if (!doc)
        return fail(QStringLiteral("not a preset file (%1)").arg(doc.error()));

    // Returned still empty when the top level is a list, a text or a number: that is a success
    // without entries, not a failure.
    PresetContents contents;
    if (!doc->is_object())
        return contents;

    // An entry is served under `name`; one that exists but cannot be is
    // named: by its path, or by its key when the key is what is wrong.
    const auto add = [&contents](const QString& name, const QString& entry_path, bool checked,
                                 const QString& name_problem, const QString& named_as) {
        // The path is judged before the name, so an entry whose file is gone is dropped silently
        // even if its name is unusable too. Only a regular file gets as far as the name check.
        switch (entry_file(entry_path)) {
        case EntryFile::missing:
            return;
        case EntryFile::other:
            contents.left_out.append({entry_path, not_regular_reason()});
            return;
        case EntryFile::regular:
            break;
        }
        if (!name_problem.isEmpty()) {
            contents.left_out.append({named_as, name_problem});
            return;
        }
        contents.entries.append({name, entry_path, checked});
    };

    const auto files = doc->find("files");
    // A "files" member that is not a list does not select this form. It is then read below as an
    // ordinary name of the older form, where a number, say, fails the load.
    if (files != doc->end() && files->is_array()) {
        int number = 0;
        for (const ordered_json& element : *files) {
            // Counts from 1 and before any check, so entries without a "path" count as well and a
            // message gives the place as seen in the file.
            ++number;
            if (!element.is_object())
                return fail(
                    QStringLiteral("entry %1 of \"files\" is %2, not an object").arg(number).arg(json_kind(element)));
            const auto entry_path = element.find("path");
            if (entry_path == element.end())
                continue;
            // Tested before the conversion below, because the JSON library throws when a value
            // that is not a text is asked for as one.
            if (!entry_path->is_string())
                return fail(QStringLiteral("entry %1 of \"files\" has a \"path\" that is %2, not a text")
                                .arg(number)
                                .arg(json_kind(*entry_path)));
            const QString p = to_qstring(entry_path->get<std::string>());
            // Absent and null differ here: no "checked" member gives a checked entry, "checked":
            // null an unchecked one.
            const auto checked = element.find("checked");
            // Keyed by the base name, as a file on disk is.
            add(QFileInfo(p).fileName(), p, checked == element.end() || truthy(*checked), unlistable_reason(p), p);
        }
        // Returning here keeps the other members, such as the "name" and "created_at" that
        // preset_text writes, from being taken for paths by the loop below.
        return contents;
    }

    // The older form has no marks, so its entries all come in checked, and the key itself is the
    // name to serve.
    for (const auto& [key, value] : doc->items()) {
        if (!value.is_string())
            return fail(QStringLiteral("the path of \"%1\" is %2, not a text").arg(to_qstring(key), json_kind(value)));
        const QString name = to_qstring(key);
        add(name, to_qstring(value.get<std::string>()), true, unusable_key_reason(name), name);
    }
    return contents;
}

PresetQueue preset_queue(const QList<PresetEntry>& entries)
{
    PresetQueue queue;
    QSet<QString> checked;
    for (const PresetEntry& entry : entries) {
        queue.files.insert(entry.name, entry.path);
        if (entry.checked)
            checked.insert(entry.name);
    }
    // Walking the queue rather than the entries puts the checked names in queue order, each once.
    // Entries a (unchecked), b (checked), a (checked) give the checked list a, b.
    for (const auto& [name, path] : queue.files) {
        if (checked.contains(name))
            queue.checked.append(name);
    }
    return queue;
}

QString preset_timestamp(qint64 microseconds_since_epoch)
{
    // The remainder is brought into 0 to 999999 for moments before the epoch too, since % keeps
    // the sign in C++. For -1 it gives 999999, and the seconds below become (-1 - 999999) /
    // 1000000 = -1.
    const qint64 micros = ((microseconds_since_epoch % 1000000) + 1000000) % 1000000;
    const qint64 seconds = (microseconds_since_epoch - micros) / 1000000;
    QString stamp = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // Padded with zeros to six digits: 42 microseconds become ".000042", not ".42".
    if (micros != 0)
        stamp += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return stamp;
}

QByteArray preset_text(const QString& name, const QString& created_at, const QList<PresetEntry>& entries)
{
    // ordered_json writes members in the order they are set, so the assignments below fix the
    // layout of the file.
    ordered_json files = ordered_json::array();
    for (const PresetEntry& entry : entries) {
        ordered_json object = ordered_json::object();
        object["name"] = entry.name.toStdString();
        object["path"] = entry.path.toStdString();
        object["checked"] = entry.checked;
        files.push_back(std::move(object));
    }
    ordered_json doc = ordered_json::object();
    doc["name"] = name.toStdString();
    doc["created_at"] = created_at.toStdString();
    doc["files"] = std::move(files);
    return dump_json(doc);
}

QList<PresetListing> list_presets(const QString& dir)
{
    QFileInfoList found = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    found.removeIf(
        [](const QFileInfo& info) { return !info.fileName().endsWith(QLatin1String(".dbi"), Qt::CaseInsensitive); });
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        // Names that differ only in letter case compare equal here. The exact comparison then
        // decides, so "A.dbi" comes before "a.dbi" whatever order the folder listing had.
        const int order = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    QList<PresetListing> listing;
    listing.reserve(found.size());
    for (const QFileInfo& info : found)
        listing.append({file_stem(info.fileName()), info.filePath()});
    return listing;
}

Result<QString> preset_save_path(const QString& presets_dir, const QString& chosen)
{
    // "C:p.dbi" names p.dbi in drive C's current folder, wherever that is:
    // Windows counts it as absolute, but it is no place the user chose.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // Matches a drive letter with no slash or backslash after the colon: "C:p.dbi" matches,
    // "C:\p.dbi" does not.
    static const QRegularExpression drive_relative(QStringLiteral("^[A-Za-z]:(?![/\\\\])"));
    if (QDir::isAbsolutePath(chosen) && !drive_relative.match(chosen).hasMatch())
        return chosen;
    // Both separators and the drive prefix are refused on every platform. "C:p.dbi" ends up here
    // even where it counts as absolute, because the test above lets only full paths through.
    if (chosen.isEmpty() || chosen.contains(QLatin1Char('/')) || chosen.contains(QLatin1Char('\\'))
        || chosen == QLatin1String(".") || chosen == QLatin1String("..") || drive.match(chosen).hasMatch())
        return Result<QString>::failure(
            QStringLiteral("A preset name cannot lead out of the presets folder: %1").arg(chosen));
    return QDir(presets_dir).filePath(chosen);
}

BatchFile batch_text(const QStringList& paths)
{
#ifdef Q_OS_WIN
    const QByteArray eol = "\r\n";
#else
    const QByteArray eol = "\n";
#endif
    BatchFile batch;
    // The caret at the end of a line makes cmd.exe join the next one to it, so the paths below
    // become arguments of this one command.
    batch.text = "@echo off" + eol + "corvane.exe -- files ^" + eol;
    for (const QString& path : paths) {
        if (path.contains(QLatin1Char('"')) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            batch.left_out.append(path);
            continue;
        }
        QString escaped = path;
        // Done on a copy, within the quotes added below: "50%off.nsp" is written as "50%%off.nsp",
        // which a batch file reads back as a single "%".
        escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
        batch.text += '"' + escaped.toUtf8() + "\" ^" + eol;
    }
    return batch;
}
