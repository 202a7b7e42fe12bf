#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Corvane Qt with warnings as errors against a current Qt (Debian 13's)
# and runs the whole test suite there on the offscreen platform, inside a
# Debian 13 root made with debootstrap. The root lives in a cache folder
# outside the tree and is reused; the build goes to build-qt-latest/.
#
# Everything runs in a private mount namespace, so the mounts it makes
# (proc, dev, sys, the source tree) vanish with it however it ends.
# Needs root (asks sudo otherwise). Extra arguments go to ctest.
#
#   CORVANE_QT_LATEST_CACHE  where the root is kept
#                            (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
#   CORVANE_DEBIAN_MIRROR    the archive debootstrap reads (default: its own)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
source scripts/debian-root.sh

if [ "${1:-}" != "--in-namespace" ]; then
    corvane_debian_root_enter_namespace "$tree/scripts/test-qt-latest.sh" "$@"
fi
shift

started=$SECONDS
phase() { echo "== [$((SECONDS - started)) s] $*"; }

corvane_debian_root_make
phase "Entering the root"
corvane_debian_root_mount "$tree"
corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/ccache" /ccache

# The package lists come from the tree's deps.sh, so a package added there
# reaches this root too. The Windows cross compiler is left out: the sources
# it checks do not depend on the Qt version, and test.sh compiles them.
corvane_debian_root_chroot CI=true /bin/bash -euo pipefail -c '
    cd /src
    offset=$1
    shift
    phase() { echo "== [$((offset + SECONDS)) s] $*"; }
    phase "Installing what is missing in the root"
    source scripts/deps.sh
    # A run stopped while packages were unpacking leaves dpkg half done.
    dpkg --configure -a
    corvane_install_missing "${corvane_build_packages[@]}" "${corvane_test_packages[@]}" \
        "${corvane_qt_latest_root_packages[@]}" \
        >/var/log/corvane-install.log 2>&1 || {
        tail -n 40 /var/log/corvane-install.log >&2
        echo "error: installing the build and test packages in the root failed" >&2
        exit 1
    }
    phase "Building with Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(cmake --version | head -n 1)," \
        "$(g++ --version | head -n 1)"
    # Every checkout is built as /src here, so the cache serves them all.
    export CCACHE_DIR=/ccache CCACHE_MAXSIZE=2G
    ccache --zero-stats >/dev/null
    cmake -S . -B build-qt-latest $(corvane_generator) -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCORVANE_WERROR=ON -DCORVANE_BUILD_TESTS=ON
    cmake --build build-qt-latest -j "$(nproc)"
    ccache --show-stats | grep -m 2 -E "^  (Hits|Misses):" || true
    phase "Running the tests"
    cd build-qt-latest
    ctest --output-on-failure -j "$(nproc)" "$@"
' corvane-qt-latest "$((SECONDS - started))" "$@"
phase "Done on current Qt"
