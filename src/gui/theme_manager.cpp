// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/theme_manager.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

// Holds two Qt style sheets and picks between them by name. The constructor files them under
// "light" and "dark", get_theme looks a sheet up, and get_system_theme returns one of those same
// two names, so its result can go straight into get_theme. The sheets are static constants that
// the constructor copies, so a manager should be created after these are initialised, not from a
// static object in another source file.
const QString ThemeManager::LIGHT_THEME = QStringLiteral(R"(
QWidget { color: #000000; background-color: #f5f5f5; font-family: "Segoe UI", sans-serif; }
QMenuBar { background-color: #e0e0e0; color: #000000; border-bottom: 1px solid #cccccc; }
QMenuBar::item { background-color: transparent; color: #000000; padding: 4px 10px; }
QMenuBar::item:selected { background-color: #d0d0d0; }
QMenu { background-color: #ffffff; color: #000000; border: 1px solid #cccccc; }
QMenu::item { padding: 4px 24px 4px 10px; }
QMenu::item:selected { background-color: #2196F3; color: #ffffff; }
QLineEdit, QTextEdit, QPlainTextEdit { background-color: #ffffff; color: #000000; border: 1px solid #c0c0c0; border-radius: 4px; padding: 4px; }
QTreeView, QListWidget, QTableWidget { background-color: #ffffff; color: #000000; border: 1px solid #c0c0c0; alternate-background-color: #f9f9f9; }
QTreeView::item:selected { background-color: #2196F3; color: #ffffff; }
QHeaderView::section { background-color: #e0e0e0; color: #000000; padding: 4px; border: 1px solid #d0d0d0; }
QGroupBox { border: 1px solid #cccccc; border-radius: 4px; margin-top: 1.1em; padding-top: 10px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; padding: 0 3px; color: #333333; left: 10px; }
QProgressBar { border: 1px solid #cccccc; border-radius: 4px; text-align: center; background-color: #e0e0e0; color: #000000; }
QProgressBar::chunk { background-color: #4CAF50; width: 1px; }
QStatusBar { background-color: #e0e0e0; color: #000000; border-top: 1px solid #cccccc; }
QStatusBar::item { border: none; }
QStatusBar QLabel { background: transparent; }
QSizeGrip { background: transparent; width: 16px; height: 16px; }
QSplitter::handle { background-color: transparent; }
)");

// Not a line-for-line copy of the light sheet: it has no menu item padding and adds scroll bar
// rules. A rule present in only one sheet leaves the widget to the plain style in the other theme.
// The 1px chunk width lets progress bars fill smoothly, and the top margin of a group box leaves
// room for its title.
const QString ThemeManager::DARK_THEME = QStringLiteral(R"(
QWidget { color: #ffffff; background-color: #1e1e1e; font-family: "Segoe UI", sans-serif; }
QMenuBar { background-color: #2d2d2d; color: #ffffff; border-bottom: 1px solid #3d3d3d; }
QMenuBar::item:selected { background-color: #3d3d3d; }
QMenu { background-color: #2d2d2d; color: #ffffff; border: 1px solid #3d3d3d; }
QMenu::item:selected { background-color: #2196F3; color: #ffffff; }
QLineEdit, QTextEdit, QPlainTextEdit { background-color: #2d2d2d; color: #ffffff; border: 1px solid #3d3d3d; border-radius: 4px; padding: 4px; }
QTreeView, QListWidget, QTableWidget { background-color: #252526; color: #cccccc; border: 1px solid #3d3d3d; alternate-background-color: #2d2d2d; }
QTreeView::item:selected { background-color: #37373d; color: #ffffff; border: 1px solid #2196F3; }
QHeaderView::section { background-color: #2d2d2d; color: #ffffff; padding: 4px; border: 1px solid #3d3d3d; }
QGroupBox { border: 1px solid #3d3d3d; border-radius: 4px; margin-top: 1.1em; padding-top: 10px; }
QGroupBox::title { color: #cccccc; subcontrol-origin: margin; left: 10px; }
QProgressBar { border: 1px solid #3d3d3d; border-radius: 4px; text-align: center; background-color: #252526; color: #ffffff; }
QProgressBar::chunk { background-color: #2196F3; width: 1px; }
QStatusBar { background-color: #2d2d2d; color: #ffffff; border-top: 1px solid #3d3d3d; }
QStatusBar::item { border: none; }
QStatusBar QLabel { background: transparent; }
QSizeGrip { background: transparent; width: 16px; height: 16px; }
QSplitter::handle { background-color: transparent; }
QScrollBar:vertical { border: none; background: #1e1e1e; width: 14px; margin: 0px; }
QScrollBar::handle:vertical { background: #424242; min-height: 20px; border-radius: 2px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
)");

ThemeManager::ThemeManager()
{
    // These keys are the names get_system_theme returns; renaming one here alone would make
    // get_theme fall back to the light sheet.
    themes.insert(QStringLiteral("light"), LIGHT_THEME);
    themes.insert(QStringLiteral("dark"), DARK_THEME);
}

QString ThemeManager::get_theme(const QString& name) const
{
    // "auto" is not a key, so asking for it here gives the light sheet; it has to be resolved
    // through get_system_theme first.
    return themes.value(name, LIGHT_THEME);
}

QString ThemeManager::get_system_theme() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // A platform that reports an unknown scheme counts as light.
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark ? QStringLiteral("dark")
                                                                                 : QStringLiteral("light");
#else
    // Before Qt 6.5 the platform's scheme shows only in its palette: dark when
    // the window is darker than the text drawn on it.
    const QPalette palette = QGuiApplication::palette();
    // A window of #1e1e1e has lightness 30 and white text 255, so the answer is dark; #f5f5f5 with
    // black text compares 245 with 0 and gives light. Equal values also give light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
        ? QStringLiteral("dark")
        : QStringLiteral("light");
#endif
}
