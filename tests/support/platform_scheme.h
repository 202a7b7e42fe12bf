// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Switches the light/dark scheme the platform reports, as a user switching
// the desktop's appearance does. From Qt 6.8 on it goes through
// QStyleHints::setColorScheme, which the switchable test platform theme
// (platform_theme_plugin.cpp) answers, so colorSchemeChanged fires as on a
// real desktop. Before Qt 6.5 the scheme shows only in the application
// palette, so that changes there, followed by the theme-change event a
// desktop's switch sends every window. Qt 6.5 to 6.7 offer no way to
// switch it from inside the program.
enum class PlatformScheme { Undetermined, Light, Dark };

// Call before the application object exists: selects the switchable
// platform theme where the switch needs it.
void use_switchable_platform_theme();
// Whether this Qt can switch the scheme at all.
bool platform_scheme_switchable();
// Switches it; false when the platform did not take the new scheme.
bool set_platform_scheme(PlatformScheme scheme);
