// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// Texts of the core that the window shows: activity lines, reasons and
// problems. They go through Qt's translation system with the English text as
// the source, so the window, which installs the user's language, shows them
// translated; corvane-cli installs no translation and stays English, for
// scripts and service logs.
struct ActivityText
{
    Q_DECLARE_TR_FUNCTIONS(Activity)
};
