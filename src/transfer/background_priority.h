// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the calling thread yield the processor to every ordinary thread, so
// that work nobody waits for (checking install files in the background)
// never slows the window on a machine with few cores. Best effort: where the
// system refuses, the thread keeps its priority.
void lower_current_thread_priority();
