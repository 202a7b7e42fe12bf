// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/queued_dialogs.h"

// Answers dialogs from queues filled beforehand, so no window opens and no user is needed. Each
// call first appends its kind and texts to `calls`; the choosers and question() then take the
// oldest queued answer, or fall back to an empty result or No when the queue is empty. The parent
// widget is ignored.
QStringList QueuedDialogProvider::get_open_file_names(QWidget*, const QString& caption, const QString& dir,
                                                      const QString& filter)
{
    calls.append({QStringLiteral("open_files"), caption, dir, filter});
    return next_file_names.isEmpty() ? QStringList() : next_file_names.dequeue();
}

QString QueuedDialogProvider::get_open_file_name(QWidget*, const QString& caption, const QString& dir,
                                                 const QString& filter)
{
    calls.append({QStringLiteral("open_file"), caption, dir, filter});
    // Open and save dialogs share this queue, so answers must be queued in the order the dialogs
    // appear. An empty string reads as a cancelled dialog.
    return next_file_name.isEmpty() ? QString() : next_file_name.dequeue();
}

QString QueuedDialogProvider::get_save_file_name(QWidget*, const QString& caption, const QString& dir,
                                                 const QString& filter)
{
    calls.append({QStringLiteral("save_file"), caption, dir, filter});
    return next_file_name.isEmpty() ? QString() : next_file_name.dequeue();
}

QString QueuedDialogProvider::get_existing_directory(QWidget*, const QString& caption, const QString& dir)
{
    calls.append({QStringLiteral("directory"), caption, dir, QString()});
    return next_directory.isEmpty() ? QString() : next_directory.dequeue();
}

QMessageBox::StandardButton QueuedDialogProvider::question(QWidget*, const QString& title, const QString& text)
{
    calls.append({QStringLiteral("question"), title, text, QString()});
    // Runs after the call is recorded and before the answer is taken, so the hook can still queue
    // the answer to this very question.
    if (on_box)
        on_box(calls.last());
    // An unplanned question is declined rather than confirmed.
    return next_answer.isEmpty() ? QMessageBox::No : next_answer.dequeue();
}

void QueuedDialogProvider::warning(QWidget*, const QString& title, const QString& text)
{
    calls.append({QStringLiteral("warning"), title, text, QString()});
    if (on_box)
        on_box(calls.last());
}

void QueuedDialogProvider::information(QWidget*, const QString& title, const QString& text)
{
    calls.append({QStringLiteral("information"), title, text, QString()});
    if (on_box)
        on_box(calls.last());
}

void QueuedDialogProvider::about(QWidget*, const QString& title, const QString& text)
{
    // Only recorded: `on_box` is not called here, unlike for the other message boxes.
    calls.append({QStringLiteral("about"), title, text, QString()});
}
