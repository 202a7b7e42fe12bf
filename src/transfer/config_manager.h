// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The folder beside the program: the executable's folder, or its parent when
// that folder is named exactly "src" (a run from the source tree).
QString base_directory_for(const QString& executable_dir);
// Whether a file can be created in `dir` now: permissions, ACLs and read-only
// mounts all have a say, so it is tried rather than inferred.
bool directory_is_writable(const QString& dir);
// The folder that holds config.json and presets/: the one beside the program
// where files can be created there (portable installs keep their settings
// with them), else `per_user_dir` (an install to /usr/local/bin, say).
QString settings_directory_for(const QString& executable_dir, const QString& per_user_dir);
// settings_directory_for() this program, with the per-user configuration
// folder of the application and organisation names.
QString application_base_directory();

// The program's settings: an ordered mapping kept in memory, read from
// config.json once at start and written back once at close.
class ConfigManager final
{
public:
    // An empty path means config.json in application_base_directory().
    explicit ConfigManager(const QString& config_path = QString());

    static const nlohmann::ordered_json DEFAULT_CONFIG;

    void load();
    bool save();
    // The stored value, whatever its kind; else `default_value` unless it is
    // null; else the built-in default; else null.
    nlohmann::ordered_json get(const std::string& key, const nlohmann::ordered_json& default_value = nullptr) const;
    void set(const std::string& key, nlohmann::ordered_json value);

    // Typed reads through get(): a hand-edited file may hold a value of
    // another kind, which then counts as absent.
    // The text stored under `key`, else `fallback`.
    QString get_text(const std::string& key, const QString& fallback = QString()) const;
    // A whole number within [min, max], else nothing.
    std::optional<qint64> get_integer(const std::string& key, qint64 min, qint64 max) const;
    // A non-empty list of whole numbers within [0, INT_MAX], else nothing.
    std::optional<QList<int>> get_sizes(const std::string& key) const;

    QString config_path;
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
};
