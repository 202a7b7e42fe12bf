#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from a clean clone with one command:
#   build-windows/packages/corvane-VERSION-windows-x64.zip        (portable)
#   build-windows/packages/corvane-VERSION-windows-x64-setup.exe  (installer)
# Cross-builds both programs with Debian's MinGW-w64 against Qt and libusb
# built from Debian's sources (scripts/windows-toolchain.sh: an hour and a
# half the first time, cached after), inside the Debian 13 root of
# debian-root.sh, then packs them (package-windows-in-root.sh). Needs root
# (asks sudo otherwise). scripts/test-windows.sh does the same after running
# the suite under Wine, and smoke-tests the zip.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
source scripts/debian-root.sh

case "${1:-}" in
--in-namespace)
    shift
    ;;
*)
    corvane_debian_root_become_root "$tree/scripts/package-windows.sh" "$@"
    "$tree/scripts/windows-toolchain.sh"
    corvane_debian_root_enter_namespace "$tree/scripts/package-windows.sh" "$@"
    ;;
esac

corvane_debian_root_mount "$tree"
corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/windows" /opt/corvane-windows
corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/ccache-windows" /ccache
corvane_debian_root_chroot CI="${CI:-}" /bin/bash -c \
    'cd /src && scripts/build-windows-in-root.sh build-windows && scripts/package-windows-in-root.sh build-windows'
