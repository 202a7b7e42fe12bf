// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

// Puts an abstract interface between the window's code and the modal dialogs it needs, with one
// implementation that shows Qt's dialogs. Callers hold the interface, pass the parent widget and
// already translated texts, and act on the returned value. File requests answer with paths,
// questions with the pressed button, and the plain messages with nothing.
class QWidget;

// Every modal dialog of the window goes through this seam, so tests can answer
// dialogs without running a modal loop. Empty results mean "cancelled".
class DialogProvider
{
public:
    // Virtual, so an implementation can be destroyed through a pointer to this base.
    virtual ~DialogProvider();

    // Several files may be chosen at once; callers must test the list for emptiness before they
    // take its first entry.
    virtual QStringList get_open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
        = 0;
    virtual QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
        = 0;
    // The path returned is only a choice: nothing has been created or written, and the caller
    // still has to do that and report a failure.
    virtual QString get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
        = 0;
    virtual QString get_existing_directory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Qt's static dialogs.
class QtDialogProvider final : public DialogProvider
{
public:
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
};
