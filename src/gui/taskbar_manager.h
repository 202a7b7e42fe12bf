#pragma once

#include <QtGlobal>

class QWindow;

#ifdef Q_OS_WIN
struct ITaskbarList3;
#endif

// The overall progress on the window's taskbar button. Windows only: on other
// platforms the window never creates one.
class TaskbarManager final
{
public:
    explicit TaskbarManager(QWindow* window);
    ~TaskbarManager();
    TaskbarManager(const TaskbarManager&) = delete;
    TaskbarManager& operator=(const TaskbarManager&) = delete;

    void show_progress();
    void hide_progress();
    void set_progress_value(int value, int total = 100);

#ifdef Q_OS_WIN
    ITaskbarList3* taskbar_list = nullptr;
    quintptr hwnd = 0;
#endif
};
