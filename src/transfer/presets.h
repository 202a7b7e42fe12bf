// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_intake.h"
#include "transfer/file_list.h"
#include "transfer/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Presets (".dbi": a queue with its check marks as a small JSON file) and
// batch files (a Windows command line that starts the program with files).
// The window and corvane-cli read presets through the same code.

struct PresetEntry
{
    QString name; // the queue key
    QString path; // as the preset wrote it
    bool checked = true;

    friend bool operator==(const PresetEntry&, const PresetEntry&) = default;
};

// What a preset gives: its entries in order, and the entries that exist but
// cannot be served, each with the reason (a name the console's list cannot
// carry, a folder in place of a file).
struct PresetContents
{
    QList<PresetEntry> entries;
    QList<LeftOut> left_out;
};

// Reads a preset in either of its two forms: an object with a "files" list
// (each element's "path" names the file, keyed by its base name, and its
// "checked" gives the mark), or an older object mapping names to paths.
// Anything else at the top level is a preset without entries. The whole file
// is checked before anything is returned, so a malformed entry fails the
// load as a whole. Entries whose path is missing or empty are dropped
// silently; those that name no regular file, or whose name could not be
// served as it stands, go to `left_out`. The reason of a failure is written
// for a user and names the file: "p.dbi: not a preset file (not valid JSON
// ...)", "p.dbi: entry 2 of \"files\" is a number, not an object".
Result<PresetContents> read_preset(const QString& path);

// The queue a preset's entries make: a later entry of a name replaces the
// earlier one's path in its place, and the name is checked if either was.
struct PresetQueue
{
    FileList files;
    QStringList checked;
};
PresetQueue preset_queue(const QList<PresetEntry>& entries);

// "YYYY-MM-DDTHH:MM:SS.ffffff" in local time for a moment given in
// microseconds since the epoch; without the fraction when it is 0.
QString preset_timestamp(qint64 microseconds_since_epoch);

// The text of a preset file: "name", "created_at", then "files" with one
// object per entry ("name", "path", "checked"), in the settings' layout
// (ASCII only, \u escapes, the platform's line ends, no final line end).
QByteArray preset_text(const QString& name, const QString& created_at, const QList<PresetEntry>& entries);

// The presets of `dir`: files named "*.dbi" in any letter case, ordered by
// name without regard to letter case.
struct PresetListing
{
    QString label; // the name without its extension
    QString path;
};
QList<PresetListing> list_presets(const QString& dir);

// Where a preset named in the save dialog goes. A full path is the user's
// choice of place; a bare name lands in the presets folder. A relative name
// that would climb out of it ("..", a folder, a drive letter) is refused.
Result<QString> preset_save_path(const QString& presets_dir, const QString& chosen);

// A batch file that starts the program with `paths`. Running it must hand
// each path over unchanged: "%" is doubled (cmd.exe expands %VAR% even inside
// quotes), and a path that a quoted argument cannot carry (a double quote, a
// line break) is left out and named in `left_out`.
struct BatchFile
{
    QByteArray text;
    QStringList left_out;
};
BatchFile batch_text(const QStringList& paths);
