#include "transfer/presets.h"

#include "transfer/file_intake.h"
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

QString to_qstring(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A "checked" member counts as false when it is false, null, 0, an empty text,
// an empty list or an empty object; an absent one counts as true.
bool truthy(const ordered_json& value)
{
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

// Only regular files (after following links) are queued: a folder, a FIFO or
// a device named by a preset would never serve as an install file, and opening
// a FIFO blocks.
bool names_regular_file(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

Result<QList<PresetEntry>> read_preset(const QString& path)
{
    using Failure = Result<QList<PresetEntry>>;
    const QString file_name = QFileInfo(path).fileName();
    const auto fail
        = [&](const QString& why) { return Failure::failure(QStringLiteral("%1: %2").arg(file_name, why)); };

    if (!QFileInfo(path).isFile())
        return fail(QFileInfo::exists(path) ? QStringLiteral("not a preset file (not a regular file)")
                                            : QStringLiteral("no such file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    if (file.size() > MAX_PRESET_BYTES)
        return fail(QStringLiteral("not a preset file (too large)"));
    const QByteArray bytes = file.readAll();
    file.close();

    const auto doc = parse_json(bytes);
    if (!doc)
        return fail(QStringLiteral("not a preset file (%1)").arg(doc.error()));

    QList<PresetEntry> entries;
    if (!doc->is_object())
        return entries;

    const auto files = doc->find("files");
    if (files != doc->end() && files->is_array()) {
        int number = 0;
        for (const ordered_json& element : *files) {
            ++number;
            if (!element.is_object())
                return fail(
                    QStringLiteral("entry %1 of \"files\" is %2, not an object").arg(number).arg(json_kind(element)));
            const auto entry_path = element.find("path");
            if (entry_path == element.end())
                continue;
            if (!entry_path->is_string())
                return fail(QStringLiteral("entry %1 of \"files\" has a \"path\" that is %2, not a text")
                                .arg(number)
                                .arg(json_kind(*entry_path)));
            const QString p = to_qstring(entry_path->get<std::string>());
            if (!names_regular_file(p))
                continue;
            const auto checked = element.find("checked");
            entries.append({QFileInfo(p).fileName(), p, checked == element.end() || truthy(*checked)});
        }
        return entries;
    }

    for (const auto& [key, value] : doc->items()) {
        if (!value.is_string())
            return fail(QStringLiteral("the path of \"%1\" is %2, not a text").arg(to_qstring(key), json_kind(value)));
        const QString p = to_qstring(value.get<std::string>());
        if (names_regular_file(p))
            entries.append({to_qstring(key), p, true});
    }
    return entries;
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
    for (const auto& [name, path] : queue.files) {
        if (checked.contains(name))
            queue.checked.append(name);
    }
    return queue;
}

QString preset_timestamp(qint64 microseconds_since_epoch)
{
    const qint64 micros = ((microseconds_since_epoch % 1000000) + 1000000) % 1000000;
    const qint64 seconds = (microseconds_since_epoch - micros) / 1000000;
    QString stamp = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (micros != 0)
        stamp += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return stamp;
}

QByteArray preset_text(const QString& name, const QString& created_at, const QList<PresetEntry>& entries)
{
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
    if (QDir::isAbsolutePath(chosen))
        return chosen;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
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
    batch.text = "@echo off" + eol + "corvane.exe -- files ^" + eol;
    for (const QString& path : paths) {
        if (path.contains(QLatin1Char('"')) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            batch.left_out.append(path);
            continue;
        }
        QString escaped = path;
        escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
        batch.text += '"' + escaped.toUtf8() + "\" ^" + eol;
    }
    return batch;
}
