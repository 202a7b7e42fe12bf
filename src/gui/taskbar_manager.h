// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/taskbar_button.h"

#include <cstdint>
#include <memory>

class QWindow;

// The overall progress of a session on the window's taskbar button, where
// the platform shows one (Windows). Every operation does nothing when the
// button is unavailable.
class TaskbarManager final
{
public:
    // The button of `window`'s native window. Where the platform has taskbar
    // progress but it cannot be set up, a warning is printed once and the
    // manager stays inert.
    explicit TaskbarManager(QWindow* window);
    // A given button (null: inert), for tests.
    explicit TaskbarManager(std::unique_ptr<TaskbarButton> button);
    ~TaskbarManager();
    TaskbarManager(const TaskbarManager&) = delete;
    TaskbarManager& operator=(const TaskbarManager&) = delete;

    void show_progress();
    void hide_progress();
    // A value at or past the total removes the progress instead of showing a full bar.
    void set_progress_value(int value, int total = 100);

    std::unique_ptr<TaskbarButton> taskbar_list;
    std::uintptr_t hwnd = 0;
};
