// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialog_provider.h"

#include <QFileDialog>

// Hands each dialog request to the matching static function of QFileDialog or QMessageBox, which
// runs a modal dialog and returns once the user has answered. No state is kept between calls, and
// a cancelled file dialog comes back as Qt's own empty string or list.
DialogProvider::~DialogProvider() = default;

QStringList QtDialogProvider::get_open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                                  const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString QtDialogProvider::get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtDialogProvider::get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    // The name may be new; for an existing file Qt asks about overwriting by itself, because no
    // option here turns that off.
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString QtDialogProvider::get_existing_directory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QMessageBox::StandardButton QtDialogProvider::question(QWidget* parent, const QString& title, const QString& text)
{
    // With just these two buttons, Qt treats Escape as No, so dismissing the box never counts as
    // consent.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No);
}

void QtDialogProvider::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

void QtDialogProvider::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

void QtDialogProvider::about(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::about(parent, title, text);
}
