// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/result.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// JSON as the program's own small files hold it (config.json, presets):
// nested a few levels at most. Anything nested deeper than this is not one of
// ours, and refusing it keeps the recursive copies and writers of the JSON
// library away from a stack overflow.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses `bytes` as one JSON value: UTF-8 without a byte-order mark, nested at
// most MAX_JSON_DEPTH deep. The reason of a failure is written for a user
// ("not valid JSON (line 3, column 7)"), never a parser's raw message.
Result<nlohmann::ordered_json> parse_json(const QByteArray& bytes);

// The JSON type as a user would say it: "an object", "a list", "a text", ...
QString json_kind(const nlohmann::ordered_json& value);

// The settings' and presets' layout: 2-space indentation, "\u" escapes with
// lower-case hex for everything outside ASCII, members in their order, the
// platform's line ends (CR LF on Windows), no line end after the last brace.
QByteArray dump_json(const nlohmann::ordered_json& value);
