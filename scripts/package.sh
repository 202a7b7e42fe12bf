#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages into build-package/: corvane-cli_*.deb (the
# headless program, udev rule, service; no Qt GUI library) and corvane_*.deb
# (the window). With --cli-only, only corvane-cli, for a machine without the
# GUI packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
gui=ON
packages=("${corvane_build_packages[@]}")
if [ "${1:-}" = "--cli-only" ]; then
    gui=OFF
    packages=("${corvane_cli_build_packages[@]}")
fi
corvane_install_missing "${packages[@]}" "${corvane_package_packages[@]}"

cmake -S . -B build-package $(corvane_generator) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_GUI=$gui >/dev/null
cmake --build build-package -j "$(nproc)"
# The compiler's version note is of no use in a package (Debian's own tools
# take it out too); cpack strips the rest.
for program in build-package/corvane build-package/corvane-cli; do
    [ -f "$program" ] && objcopy --remove-section=.comment "$program"
done
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/*.deb
