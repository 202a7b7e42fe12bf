// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/main_window.h"
#include "support/queued_dialogs.h"

#include <QModelIndex>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A window over a temporary settings folder whose dialogs are answered by a
// queue, and readers of what it shows that go through the view's model, as
// a user sees the table.
class WindowFixture final
{
public:
    WindowFixture();

    // A new window; its dialogs answer from `dialogs`, which it owns.
    std::unique_ptr<MainWindow> make_window();

    QTemporaryDir base;
    QueuedDialogProvider* dialogs = nullptr;
};

// Waits until the window has taken in every intake it was given; false after
// `timeout_ms` without that.
bool wait_for_intake(const MainWindow& window, int timeout_ms = 20000);

// The cell of the first row named `name` (column 1), from the top; invalid when none.
QModelIndex row_cell(const MainWindow& window, const QString& name, int column);
// The Status text of that row; empty when there is no such row.
QString row_status(const MainWindow& window, const QString& name);
// The row names from the top, in the table's current order.
QStringList row_names(const MainWindow& window);
// Every entry of the activity log, oldest first, as plain text.
QStringList log_lines(const MainWindow& window);
// How many entries end with `text`.
int log_count(const MainWindow& window, const QString& text);
