// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/taskbar_button.h"

// Taskbar progress is a Windows feature; elsewhere there is no button to show it.

bool taskbar_progress_supported()
{
    return false;
}

std::unique_ptr<TaskbarButton> create_taskbar_button(std::uintptr_t /*native_window*/)
{
    return nullptr;
}
