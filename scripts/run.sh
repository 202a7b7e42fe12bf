#!/usr/bin/env bash
# Builds Corvane Qt into build/ and starts it; arguments are passed on as
# paths to queue.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}" "${corvane_run_packages[@]}"

cmake -S . -B build $(corvane_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build build --target corvane -j "$(nproc)"
exec build/corvane "$@"
