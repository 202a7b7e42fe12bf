#include "gui/taskbar_manager.h"

#ifdef Q_OS_WIN
#include "transfer/utility_functions.h"

#include <QWindow>

#include <shobjidl.h>
#include <windows.h>

TaskbarManager::TaskbarManager(QWindow* window)
{
    // The platform layer normally has COM up on the GUI thread already; a
    // second initialisation is harmless and keeps this independent of that.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ITaskbarList3* list = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                             reinterpret_cast<void**>(&list));
    if (SUCCEEDED(created) && list && SUCCEEDED(list->HrInit()) && window && window->winId()) {
        taskbar_list = list;
        hwnd = quintptr(window->winId());
        return;
    }
    if (list)
        list->Release();
    print_console_line(QStringLiteral("Warning: Failed to initialize Windows taskbar integration."));
}

TaskbarManager::~TaskbarManager()
{
    if (taskbar_list)
        taskbar_list->Release();
}

void TaskbarManager::show_progress()
{
    if (taskbar_list)
        taskbar_list->SetProgressState(reinterpret_cast<HWND>(hwnd), TBPF_NORMAL);
}

void TaskbarManager::hide_progress()
{
    if (taskbar_list)
        taskbar_list->SetProgressState(reinterpret_cast<HWND>(hwnd), TBPF_NOPROGRESS);
}

void TaskbarManager::set_progress_value(int value, int total)
{
    if (!taskbar_list)
        return;
    if (value >= total) {
        hide_progress();
        return;
    }
    taskbar_list->SetProgressState(reinterpret_cast<HWND>(hwnd), TBPF_NORMAL);
    taskbar_list->SetProgressValue(reinterpret_cast<HWND>(hwnd), ULONGLONG(value), ULONGLONG(total));
}

#else

TaskbarManager::TaskbarManager(QWindow* /*window*/) { }
TaskbarManager::~TaskbarManager() = default;
void TaskbarManager::show_progress() { }
void TaskbarManager::hide_progress() { }
void TaskbarManager::set_progress_value(int /*value*/, int /*total*/) { }

#endif
