// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/install_checks.h"

#include <QString>

class QIODevice;

// corvane-cli check: the header check of every file a session would serve.

// "{path}: ok", or "{path}: {what is wrong}".
QString check_line(const CheckedFile& file);
// "Checked 3 files: 2 sound, 1 damaged".
QString check_summary(int sound, int damaged);

// Checks `files`, writes a line for each (only the damaged ones when `quiet`)
// and the summary (not when `quiet`) to `out`, in the files' order. Returns
// the exit status: 0 when every file is sound, 1 when any is damaged.
int run_install_check(const FileList& files, bool quiet, QIODevice& out);
