#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of test-windows.sh that runs inside the Debian 13 root, with the
# tree at /src and the Windows toolchain at /opt/corvane-windows:
#   test-windows-in-root.sh OFFSET [CTEST ARGS...]
set -euo pipefail
cd /src
# Bash reads a script as it runs it; in braces the rest is read whole first,
# so a checkout during the run cannot derail it.
{
offset=$1
shift
phase() { echo "== [$((offset + SECONDS)) s] $*"; }
# The toolchain's variables: WINEPATH finds Qt's, libusb's and the MinGW
# runtime's DLLs for the test programs.
source /opt/corvane-windows/env.sh
phase "Building both programs and the tests for Windows"
build=build-windows
scripts/build-windows-in-root.sh "$build"

# A Wine prefix of this run's own, in the root's /tmp (a tmpfs made for the
# run), so no state of an earlier run is carried over. Wine keeps Unix
# variables whose names begin with QT_ from Windows programs: the ones the
# tests need go into the prefix's environment.
phase "Making a Wine prefix"
export WINEPREFIX=/tmp/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wine_env() {
    wine reg add 'HKCU\Environment' /v "$1" /d "$2" /f >/dev/null 2>&1
}
wine_env QT_QPA_FONTDIR 'Z:\usr\share\fonts\truetype\dejavu'

phase "Running the tests under Wine"
wine_env QT_QPA_PLATFORM 'offscreen:configfile=offscreen_desktop.json'
wineserver -w
# One Wine server with its services for the whole run, started here: a test
# that started them would leave them holding its output open.
wineserver -p
wineboot >/dev/null 2>&1
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
wineserver -k || true

phase "Making the portable zip and the installer"
scripts/package-windows-in-root.sh "$build"

phase "Trying the zip as a user would, under Wine"
scripts/smoke-windows-in-root.sh "$build"
[ "$status" -eq 0 ] || { echo "error: tests failed under Wine" >&2; exit "$status"; }
exit 0
}
