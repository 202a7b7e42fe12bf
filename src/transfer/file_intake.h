// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <stop_token>

// The rules by which files enter a queue: which names are install files, how
// folders are walked, how handed-over paths are read (presets: presets.h). The window's
// queue and the headless front end share them.

inline const QStringList SUPPORTED_EXTENSIONS{QStringLiteral(".nsp"), QStringLiteral(".nsz"), QStringLiteral(".xci"),
                                              QStringLiteral(".xcz")};

// The text of the base name from its last dot on, when that dot is neither the
// first nor the last character of the base name; otherwise empty.
QString file_extension(const QString& path);
// The base name without its extension, as defined above.
QString file_stem(const QString& path);

// By name alone: GAME.NSP passes, ".nsp" and "game.nsp." do not.
bool is_supported_file(const QString& path);

// A file that would be found but cannot be served under its name: a line
// feed splits it in two in the console's list, and a name that is not valid
// UTF-8 cannot be named to the console (nor reopened from its decoded text).
struct LeftOut
{
    QString path;
    QString reason;
    friend bool operator==(const LeftOut&, const LeftOut&) = default;
};
// Why the file at `path` cannot enter a queue, or an empty text when it can.
QString unlistable_reason(const QString& path);
// Why a queue key that a preset gives (rather than a name on disk) cannot be
// served under that name, or an empty text when it can: the rules of names
// on disk (no line feed, not empty), and no "/" or "\", which would make it
// a path rather than a name.
QString unusable_key_reason(const QString& name);
// The reason for an entry that exists but is no regular file (a folder, a
// FIFO, a device): it could never serve as an install file.
QString not_regular_reason();
// The warning for a left-out file, its line feeds written as "\n".
QString left_out_message(const LeftOut& file);

// Every supported regular file below `folder` (links to files count), the
// folder's own entries first, then each sub-folder depth-first, in the order
// the file system lists them. Links to folders are not followed; folders that
// cannot be listed are skipped. Files and folders whose names cannot be listed
// go to `left_out`. A stop request ends the walk early.
QStringList walk_folder(const QString& folder, QList<LeftOut>* left_out = nullptr, std::stop_token stop = {});

// The absolute path with links resolved, or the absolute path when the file
// cannot be resolved.
QString canonical_path(const QString& path);

// Stores `path` in `list` under its base name; a name already present keeps
// its place and gets the new path.
void take_in(FileList& list, const QString& path);

// Files named by handed-over paths: existing supported regular files, and the
// files of existing folders. Empty lines and missing paths are skipped.
QStringList collect_paths(const QStringList& paths, QList<LeftOut>* left_out = nullptr, std::stop_token stop = {});

// The size of the file at `path` (links followed), or -1 when it cannot be read.
qint64 readable_size(const QString& path);

// How the paths of an intake are read.
enum class IntakeKind {
    // Chosen in a file dialog: every supported name, without looking at the disk.
    named,
    // One folder, walked.
    folder,
    // Handed over or dropped: existing supported regular files and walked folders.
    handed,
};

// What an intake found, ready to be taken in on the thread that owns the
// queue: each file under its base name with its canonical path, the files
// left out, and the sizes of those files and of the `measure` paths.
struct IntakeScan
{
    struct File
    {
        QString name;
        QString path;
    };
    QList<File> files;
    QList<LeftOut> left_out;
    QHash<QString, qint64> sizes;
};
// Does all the file-system work of an intake, so that it can run off the
// thread that shows the queue.
IntakeScan scan_for_intake(const QStringList& paths, IntakeKind kind, const QStringList& measure = {},
                           std::stop_token stop = {});
