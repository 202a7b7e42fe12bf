// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/install_check.h"

#include <QList>
#include <QString>

#include <functional>
#include <stop_token>

// The header check of many files at once, as the queue and corvane-cli need
// it: a few threads, since each check mostly waits on the storage.

struct CheckedFile
{
    QString name;
    QString path;
    InstallCheck check;
};

// Checks every file of `files`, `threads` at a time, and returns the results
// in the list's order. `each` (optional) is called for each result as it comes,
// on the checking thread that made it. A stop request ends the work early;
// files not checked then are left out of the result.
QList<CheckedFile> check_install_files(const FileList& files, int threads = 4,
                                       const std::function<void(const CheckedFile&)>& each = {},
                                       std::stop_token stop = {});
