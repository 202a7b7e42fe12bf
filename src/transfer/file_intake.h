#pragma once

#include "transfer/file_list.h"

#include <QSet>
#include <QString>
#include <QStringList>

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

// Every supported regular file below `folder` (links to files count), the
// folder's own entries first, then each sub-folder depth-first, in the order
// the file system lists them. Links to folders are not followed; folders that
// cannot be listed are skipped.
QStringList walk_folder(const QString& folder);

// The absolute path with links resolved, or the absolute path when the file
// cannot be resolved.
QString canonical_path(const QString& path);

// Stores `path` in `list` under its base name; a name already present keeps
// its place and gets the new path.
void take_in(FileList& list, const QString& path);

// Files named by handed-over paths: existing supported regular files, and the
// files of existing folders. Empty lines and missing paths are skipped.
QStringList collect_paths(const QStringList& paths);
