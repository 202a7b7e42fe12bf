// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <functional>
#include <vector>

class MainWindow;
class QGroupBox;
class QMenu;
class QMenuBar;
class QVBoxLayout;

// Builds the window's menus, toolbar row, sections and status bar, and fills
// the window's widget handles.
class UIManager final
{
    Q_DECLARE_TR_FUNCTIONS(UIManager)

public:
    explicit UIManager(MainWindow& main_window);
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void create_menu_bar();
    void create_toolbar(QVBoxLayout* layout);
    QGroupBox* create_file_section();
    QGroupBox* create_progress_section();
    QGroupBox* create_log_section();
    void create_status_bar();

    // Sets every fixed text of what was built again, in the language of the moment.
    void retranslate();

    MainWindow& main_window;

private:
    // Runs `apply` now and at each retranslate(): it sets one widget's texts.
    void bind(std::function<void()> apply);
    QMenu* add_menu(QMenuBar* bar, const char* title);
    QMenu* add_menu(QMenu* parent, const char* title);
    void create_language_menu(QMenu* parent);

    std::vector<std::function<void()>> m_texts;
};
