#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows-only sources with the MinGW cross compiler (syntax and
# types only), so the Windows code is checked on every test run. Their
# interfaces carry no Qt types, so no Windows build of Qt is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CORVANE_MINGW_CXX:-x86_64-w64-mingw32-g++}
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "check-windows: $cxx not found (Debian package g++-mingw-w64-x86-64)" >&2
    exit 1
fi
sources=(src/gui/taskbar_button_win.cpp src/cli/terminal_win.cpp src/cli/stop_signal_win.cpp
    src/transfer/background_priority_win.cpp)
for source in "${sources[@]}"; do
    "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -Isrc "$source"
done
echo "check-windows: ${#sources[@]} Windows-only source(s) compile with $cxx"
