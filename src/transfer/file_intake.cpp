#include "transfer/file_intake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

QString file_extension(const QString& path)
{
    const QString base = QFileInfo(path).fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == base.size() - 1)
        return {};
    return base.mid(dot);
}

QString file_stem(const QString& path)
{
    const QString base = QFileInfo(path).fileName();
    const QString ext = file_extension(base);
    return base.left(base.size() - ext.size());
}

bool is_supported_file(const QString& path)
{
    return SUPPORTED_EXTENSIONS.contains(file_extension(path).toLower());
}

static void walk_into(const QString& folder, QStringList& out)
{
    QDir dir(folder);
    if (!dir.isReadable())
        return;
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QList<QString> sub_folders;
    for (const QFileInfo& info : entries) {
        if (info.isDir()) {
            if (!info.isSymLink())
                sub_folders.append(info.filePath());
        } else if (info.isFile() && is_supported_file(info.fileName())) {
            out.append(info.filePath());
        }
    }
    for (const QString& sub : sub_folders)
        walk_into(sub, out);
}

QStringList walk_folder(const QString& folder)
{
    QStringList out;
    walk_into(folder, out);
    return out;
}

QString canonical_path(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

void take_in(FileList& list, const QString& path)
{
    list.insert(QFileInfo(path).fileName(), canonical_path(path));
}

QStringList collect_paths(const QStringList& paths)
{
    QStringList out;
    for (const QString& raw : paths) {
        const QString path = raw.trimmed();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            out.append(walk_folder(path));
        else if (info.isFile() && is_supported_file(path))
            out.append(path);
    }
    return out;
}

namespace {

using ordered_json = nlohmann::ordered_json;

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

bool exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace

Result<QList<PresetEntry>> read_preset(const QString& path)
{
    using Failure = Result<QList<PresetEntry>>;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure::failure(file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();

    ordered_json doc;
    try {
        doc = ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const ordered_json::exception& e) {
        return Failure::failure(QString::fromUtf8(e.what()));
    }
    QList<PresetEntry> entries;
    if (!doc.is_object())
        return entries;

    const auto files = doc.find("files");
    if (files != doc.end() && files->is_array()) {
        for (const ordered_json& element : *files) {
            if (!element.is_object())
                return Failure::failure(QStringLiteral("preset entry is not an object"));
            const auto entry_path = element.find("path");
            if (entry_path == element.end())
                continue;
            if (!entry_path->is_string())
                return Failure::failure(QStringLiteral("preset entry path is not a text"));
            const QString p = to_qstring(entry_path->get<std::string>());
            if (!exists(p))
                continue;
            const auto checked = element.find("checked");
            entries.append({QFileInfo(p).fileName(), p, checked == element.end() || truthy(*checked)});
        }
        return entries;
    }

    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string())
            return Failure::failure(QStringLiteral("preset path for %1 is not a text").arg(to_qstring(key)));
        const QString p = to_qstring(value.get<std::string>());
        if (exists(p))
            entries.append({to_qstring(key), p, true});
    }
    return entries;
}
