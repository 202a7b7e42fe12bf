// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWindow;
class QGroupBox;
class QVBoxLayout;

// Builds the window's menus, toolbar row, sections and status bar, and fills
// the window's widget handles.
class UIManager final
{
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

    MainWindow& main_window;
};
