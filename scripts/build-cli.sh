#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The headless way: installs only what corvane-cli needs and builds it into
# build-cli/, without the window, a display server or desktop packages.
# Then: sudo cmake --install build-cli   (corvane-cli, udev rule, service)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_cli_build_packages[@]}"

cmake -S . -B build-cli $(corvane_generator) -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_GUI=OFF >/dev/null
cmake --build build-cli --target corvane-cli -j "$(nproc)"
echo "Built build-cli/corvane-cli. Install it with the udev rule and the service:"
echo "    sudo cmake --install build-cli"
