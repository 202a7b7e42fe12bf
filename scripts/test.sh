#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Corvane Qt into build/ with AddressSanitizer and UndefinedBehavior-
# Sanitizer and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}" "${corvane_test_packages[@]}" "${corvane_windows_check_packages[@]}"

./scripts/check-layout.sh src
./scripts/check-licence-lines.sh
# The catalogues hold every text of the sources, and only those, all
# translated (CORVANE_ALLOW_UNFINISHED_TRANSLATIONS=1 lets unfinished ones pass).
./scripts/check-translations.sh
# The Windows-only sources compile on every run, with the MinGW cross compiler.
./scripts/check-windows.sh

cmake -S . -B build $(corvane_generator) -DCMAKE_BUILD_TYPE=Debug \
    -DCORVANE_SANITIZE=ON -DCORVANE_WERROR=ON -DCORVANE_BUILD_TESTS=ON
cmake --build build -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)" "$@")

# What a user installs: cmake --install, the settings folder, the packages.
./scripts/check-install.sh build

# The decoders of outside input under libFuzzer, about 30 s each on their
# seeds (long runs: scripts/fuzz.sh 1800).
./scripts/fuzz.sh 30
