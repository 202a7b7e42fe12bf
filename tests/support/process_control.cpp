// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/process_control.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#endif

void prepare_stoppable(QProcess& process)
{
#ifdef Q_OS_WIN
    // A console of its own that the test can attach to; QProcess would
    // otherwise start a console program without one.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags &= ~DWORD(CREATE_NO_WINDOW);
        arguments->flags |= CREATE_NEW_CONSOLE;
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_HIDE;
    });
#else
    Q_UNUSED(process);
#endif
}

bool stop_process(QProcess& process)
{
#ifdef Q_OS_WIN
    // Ctrl+C reaches every process of a console: the test joins the
    // program's console, ignores the event itself, sends it, and leaves.
    FreeConsole();
    if (!AttachConsole(DWORD(process.processId())))
        return false;
    SetConsoleCtrlHandler(nullptr, TRUE);
    const bool sent = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
    FreeConsole();
    // The event arrives on a thread of its own: give it time before this
    // process takes Ctrl+C again.
    Sleep(100);
    SetConsoleCtrlHandler(nullptr, FALSE);
    return sent;
#else
    return ::kill(pid_t(process.processId()), SIGTERM) == 0;
#endif
}
