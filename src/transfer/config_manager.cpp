// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/config_manager.h"

#include "transfer/file_source.h"
#include "transfer/json_file.h"
#include "transfer/utility_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdint>
#include <limits>

namespace {

// Far beyond any settings file the program writes.
constexpr qint64 MAX_CONFIG_BYTES = 64 * 1024 * 1024;

QString file_error(const QString& path, const QString& description)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), description);
}

} // namespace

// Serves twice: load() copies it whole when there is no usable file, and get() looks up single
// keys that the loaded file lacks.
const nlohmann::ordered_json ConfigManager::DEFAULT_CONFIG = {
    {"theme", "auto"},
    {"auto_connect", true},
    {"http_port", 8080},
    {"last_file_directory", ""},
    {"last_folder_directory", ""},
    {"last_preset_directory", ""},
    {"window_geometry", nullptr},
    {"splitter_sizes", nullptr},
    {"file_tree_zoom", 0},
};

// A program in /opt/app/src gets /opt/app; one in /opt/app/bin keeps its own folder.
QString base_directory_for(const QString& executable_dir)
{
    const QDir dir(executable_dir);
    if (dir.dirName() == QLatin1String("src"))
        return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("..")));
    return dir.absolutePath();
}

// Creates a real file instead of reading permission flags; QTemporaryFile removes it when the
// probe goes out of scope. A missing folder counts as not writable and isn't created.
bool directory_is_writable(const QString& dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".corvane-write-test-XXXXXX")));
    return probe.open();
}

QString settings_directory_for(const QString& executable_dir, const QString& per_user_dir)
{
    const QString beside = base_directory_for(executable_dir);
    return directory_is_writable(beside) ? beside : per_user_dir;
}

// Needs the QCoreApplication object to exist, since the executable's folder comes from it.
QString application_base_directory()
{
    return settings_directory_for(QCoreApplication::applicationDirPath(),
                                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

// The path is settled once, here, and both load() and save() use it. After construction config is
// always usable, from the file or from the defaults.
ConfigManager::ConfigManager(const QString& path)
    : config_path(path.isEmpty() ? QDir(application_base_directory()).filePath(QStringLiteral("config.json")) : path)
{
    load();
}

void ConfigManager::load()
{
    // A missing file is normal, as on a first start, so it gives the defaults without a message.
    if (!QFileInfo::exists(config_path)) {
        config = DEFAULT_CONFIG;
        return;
    }

    QString reason;
    // Settings are a few hundred bytes; a FIFO or a device in their place
    // must not hold up the start.
    const Result<QByteArray> bytes = read_small_file(config_path, MAX_CONFIG_BYTES);
    if (!bytes) {
        reason = file_error(config_path, bytes.error());
    } else {
        auto parsed = parse_json(*bytes);
        if (!parsed) {
            reason = QStringLiteral("file is %1").arg(parsed.error());
        } else if (!parsed->is_object()) {
            reason = QStringLiteral("top level is %1, not an object").arg(json_kind(*parsed));
        } else {
            // The file's object is taken as it is, not merged with the defaults, so keys may be
            // missing or have the wrong type; the getters deal with that.
            config = std::move(*parsed);
            return;
        }
    }

    print_console_line(QStringLiteral("Failed to load config: %1").arg(reason));
    // The unreadable file is left on disk, but the next successful save() replaces it.
    config = DEFAULT_CONFIG;
}

bool ConfigManager::save()
{
    QString reason;
    const QFileInfo info(config_path);
    if (!QDir().mkpath(info.absolutePath())) {
        reason = file_error(info.absolutePath(), QStringLiteral("cannot create the folder"));
    } else {
        QByteArray bytes;
        try {
            bytes = dump_json(config);
        } catch (const nlohmann::ordered_json::exception& e) {
            // A failure to turn config into text fills reason, which skips the write below and
            // leaves the file alone.
            reason = QString::fromUtf8(e.what());
        }
        if (reason.isEmpty()) {
            // A failed write leaves the previous settings intact.
            const auto written = write_file_atomically(config_path, bytes);
            if (written)
                return true;
            reason = written.error();
        }
    }
    print_console_line(QStringLiteral("Failed to save config: %1").arg(reason));
    return false;
}

// Looks in the loaded settings, then at the caller's default, then in DEFAULT_CONFIG. If http_port
// isn't stored, a default of 9000 gives 9000 and a null default gives 8080. A stored null counts
// as found and is returned.
nlohmann::ordered_json ConfigManager::get(const std::string& key, const nlohmann::ordered_json& default_value) const
{
    if (const auto it = config.find(key); it != config.end())
        return *it;
    if (!default_value.is_null())
        return default_value;
    if (const auto it = DEFAULT_CONFIG.find(key); it != DEFAULT_CONFIG.end())
        return *it;
    return nullptr;
}

// Changes memory only; save() must follow for the value to reach the disk.
void ConfigManager::set(const std::string& key, nlohmann::ordered_json value)
{
    config[key] = std::move(value);
}

QString ConfigManager::get_text(const std::string& key, const QString& fallback) const
{
    // A null fallback lets DEFAULT_CONFIG answer, so a missing theme gives "auto"; an empty but
    // non-null fallback is used itself. A stored value that isn't text gives the fallback.
    const nlohmann::ordered_json value
        = get(key, fallback.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(fallback.toStdString()));
    return value.is_string() ? QString::fromStdString(value.template get<std::string>()) : fallback;
}

std::optional<qint64> ConfigManager::get_integer(const std::string& key, qint64 min, qint64 max) const
{
    const auto value = get(key);
    // Unsigned values come first because is_number_integer() accepts them too, and one above the
    // qint64 range would turn negative in the signed read below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // A negative max must be ruled out before the cast, which would make it huge. Out-of-range
        // values are refused, not clamped: with 1 to 65535, 70000 gives nothing.
        if (max >= 0 && number <= std::uint64_t(max) && qint64(number) >= min)
            return qint64(number);
        return std::nullopt;
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const auto number = value.get<qint64>();
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

// All or nothing: [300, 0, 200] is accepted, while one negative, fractional or too large element,
// as in [300, -1], rejects the whole list. Null and an empty array also give nothing.
std::optional<QList<int>> ConfigManager::get_sizes(const std::string& key) const
{
    const auto value = get(key);
    if (!value.is_array() || value.empty())
        return std::nullopt;
    QList<int> sizes;
    for (const auto& element : value) {
        if (element.is_number_unsigned()) {
            if (element.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
                return std::nullopt;
            sizes.append(int(element.get<std::uint64_t>()));
        } else if (element.is_number_integer()) {
            const auto size = element.get<qint64>();
            if (size < 0 || size > std::numeric_limits<int>::max())
                return std::nullopt;
            sizes.append(int(size));
        } else {
            return std::nullopt;
        }
    }
    return sizes;
}
