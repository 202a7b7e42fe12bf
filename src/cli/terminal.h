// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What corvane-cli needs of the terminal its progress line goes to. The
// interface carries no Qt or platform types; each platform has its own file.

// Prepares standard error for the live progress line: on Windows, UTF-8
// output and escape-sequence processing where the console supports them.
// Returns whether standard error is a terminal that can show the line;
// otherwise the plain progress form is used.
bool prepare_progress_terminal();

// The width of the terminal standard error goes to, in columns; 0 when it is
// unknown.
int progress_terminal_columns();
