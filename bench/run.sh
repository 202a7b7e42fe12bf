#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs them. Arguments
# are passed on to the USB benchmark: [file GiB] [passes] [range MiB] [rounds].
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}"

cmake -S . -B build-bench $(corvane_generator) -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_GUI=OFF \
    -DCORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target bench_usb_throughput -j "$(nproc)"
build-bench/bench/bench_usb_throughput "$@"
