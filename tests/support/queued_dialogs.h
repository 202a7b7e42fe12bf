// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/dialog_provider.h"

#include <QList>
#include <QQueue>

#include <functional>

// Answers the window's dialogs from queues filled by the test and records
// every dialog asked for. An empty queue answers "cancelled" / No.
class QueuedDialogProvider final : public DialogProvider
{
public:
    struct Call
    {
        QString
            kind; // "open_files", "open_file", "save_file", "directory", "question", "warning", "information", "about"
        QString title;
        QString text; // start directory for pickers, message text for boxes
        QString filter;
    };

    QStringList get_open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) override;
    QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_existing_directory(QWidget* parent, const QString& caption, const QString& dir) override;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;

    QQueue<QStringList> next_file_names;
    QQueue<QString> next_file_name;
    QQueue<QString> next_directory;
    QQueue<QMessageBox::StandardButton> next_answer;
    QList<Call> calls;
    // Runs inside each question or message box, while the box would be open.
    std::function<void(const Call&)> on_box;
};
