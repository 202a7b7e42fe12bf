// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/taskbar_manager.h"

#include "transfer/utility_functions.h"

#include <QWindow>

#include <algorithm>

// Passes session progress on to the taskbar button that a constructor obtains or is given. Each
// later call checks that pointer first, so a missing button turns it into a no-op. Reaching the
// total takes the bar away.
TaskbarManager::TaskbarManager(QWindow* window)
{
    if (!taskbar_progress_supported())
        return;
    hwnd = window ? std::uintptr_t(window->winId()) : 0;
    taskbar_list = create_taskbar_button(hwnd);
    if (!taskbar_list)
        print_console_line(QStringLiteral("Warning: Failed to initialize Windows taskbar integration."));
}

TaskbarManager::TaskbarManager(std::unique_ptr<TaskbarButton> button) : taskbar_list(std::move(button)) { }

TaskbarManager::~TaskbarManager() = default;

void TaskbarManager::show_progress()
{
    if (taskbar_list)
        taskbar_list->set_state(TaskbarButton::State::normal);
}

void TaskbarManager::hide_progress()
{
    if (taskbar_list)
        taskbar_list->set_state(TaskbarButton::State::no_progress);
}

void TaskbarManager::set_progress_value(int value, int total)
{
    if (!taskbar_list)
        return;
    // With the default total, 99 draws a bar and 100 hides it; 0 of 0 hides it too.
    if (value >= total) {
        hide_progress();
        return;
    }
    taskbar_list->set_state(TaskbarButton::State::normal);
    taskbar_list->set_value(std::uint64_t(std::max(0, value)), std::uint64_t(std::max(0, total)));
}
