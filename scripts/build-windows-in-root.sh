#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds both programs and the test programs for 64-bit Windows, inside
# the Debian 13 root with the tree at /src and the Windows toolchain at
# /opt/corvane-windows (run by test-windows-in-root.sh and package-windows.sh):
#   build-windows-in-root.sh BUILD_DIR
set -euo pipefail
cd /src
{
build=$1
source scripts/deps.sh
source /opt/corvane-windows/env.sh

dpkg --configure -a
corvane_install_missing "${corvane_windows_test_packages[@]}" >/var/log/corvane-windows-test-install.log 2>&1 || {
    tail -n 40 /var/log/corvane-windows-test-install.log >&2
    echo "error: installing the Windows build packages in the root failed" >&2
    exit 1
}
if dpkg-query -W -f='${Status}' "${corvane_windows_unwanted_packages[@]}" 2>/dev/null | grep -q "install ok installed"; then
    apt-get remove -y -q "${corvane_windows_unwanted_packages[@]}" >/dev/null
fi

echo "Building for Windows with $(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
export CCACHE_DIR=/ccache CCACHE_MAXSIZE=2G
ccache --zero-stats >/dev/null
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=/src/cmake/toolchain-mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCORVANE_WERROR=ON \
    -DCORVANE_BUILD_TESTS=ON -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine >/dev/null
cmake --build "$build" -j "$(nproc)"
ccache --show-stats | grep -m 2 -E "^  (Hits|Misses):" || true
exit 0
}
