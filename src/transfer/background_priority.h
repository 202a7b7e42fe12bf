// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the calling thread give way to ordinary threads, so that work nobody
// waits for (checking install files in the background) hardly slows the
// window on a machine with few cores, while it still ends when the machine is
// busy. Best effort: where the system has no such rule for a single thread,
// the thread keeps its priority.
void lower_current_thread_priority();
