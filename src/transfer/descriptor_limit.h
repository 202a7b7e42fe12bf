// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every connection, file and pipe of a session takes a descriptor, and many
// desktops start programs with a soft limit of 1,024 that the system would
// let them raise. Each system has its own file.

// Raises the soft limit on open descriptors to the hard limit where the
// system has such limits; does nothing elsewhere. Returns the soft limit in
// force afterwards, or -1 where there is none to tell.
long raise_descriptor_limit();

// The soft limit on open descriptors in force, or -1 where there is none.
long descriptor_limit();
