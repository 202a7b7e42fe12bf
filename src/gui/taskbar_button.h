// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

// The progress shown on a window's taskbar button, as the platform offers
// it. Neither Qt nor platform types cross this interface, so the platform's
// own code stays in a source file of its own (taskbar_button_win.cpp on
// Windows, taskbar_button_other.cpp elsewhere).
class TaskbarButton
{
public:
    enum class State {
        no_progress, // the button shows no progress
        normal, // the button shows a progress bar in its normal colour
    };

    virtual ~TaskbarButton() = default;

    virtual void set_state(State state) = 0;
    virtual void set_value(std::uint64_t completed, std::uint64_t total) = 0;
};

// Whether this platform shows progress on taskbar buttons at all.
bool taskbar_progress_supported();

// The taskbar button of the native window `native_window`; null where the
// platform has none or its interface could not be set up.
std::unique_ptr<TaskbarButton> create_taskbar_button(std::uintptr_t native_window);
