// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProcess;

// Stopping a program the way a user or a service manager does, on each
// system its own way: SIGTERM on Unix; on Windows a Ctrl+C sent to the
// program's console, which the test borrows for the moment it takes.

// Call before starting `process`, so stop_process() can reach it.
void prepare_stoppable(QProcess& process);
// Asks the program to stop; false when the request could not be sent.
bool stop_process(QProcess& process);
