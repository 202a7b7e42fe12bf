#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Corvane Qt for 64-bit Windows and tests it there as far as a Linux
# machine can: both programs and every test program cross-built with
# Debian's MinGW-w64 against Qt and libusb built from Debian's sources
# (scripts/windows-toolchain.sh), the suite run under Wine on the offscreen
# platform, the portable zip and the installer made (scripts/package-windows.sh),
# and the zip smoke-tested under Wine: its programs start, serve files over
# HTTP to curl and stop on Ctrl+C, and the window starts on a virtual screen,
# where a screenshot is taken and a second launch hands its paths over.
#
# Everything happens inside the Debian 13 root of debian-root.sh (Wine,
# MinGW and NSIS come from its packages), in a private mount namespace. The
# build goes to build-windows/, the packages to build-windows/packages/, the
# screenshot to build-windows/smoke/window.png. Needs root (asks sudo
# otherwise). Extra arguments go to ctest.
#
#   CORVANE_QT_LATEST_CACHE  where the root and the toolchain are kept
#                            (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
source scripts/debian-root.sh

case "${1:-}" in
--in-namespace)
    shift
    ;;
*)
    corvane_debian_root_become_root "$tree/scripts/test-windows.sh" "$@"
    started=$SECONDS
    # The toolchain first (an hour and more the first time, seconds after).
    "$tree/scripts/windows-toolchain.sh"
    echo "== [$((SECONDS - started)) s] Windows toolchain ready"
    corvane_debian_root_enter_namespace "$tree/scripts/test-windows.sh" "$@"
    ;;
esac

started=$SECONDS
phase() { echo "== [$((SECONDS - started)) s] $*"; }
phase "Entering the root"
corvane_debian_root_mount "$tree"
corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/windows" /opt/corvane-windows
corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/ccache-windows" /ccache
corvane_debian_root_chroot CI=true /bin/bash /src/scripts/test-windows-in-root.sh "$((SECONDS - started))" "$@"
phase "Done on Windows"
