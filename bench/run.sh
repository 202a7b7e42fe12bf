#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs them, each with
# its reference measured in the same run.
#   bench/run.sh                 the three USB benchmarks with their defaults
#   bench/run.sh usb [ARGS]      worker vs a plain read-and-write loop; ARGS: [file GiB=0.5] [passes=16] [range MiB=8] [rounds=7]
#   bench/run.sh emulated [ARGS] worker + libusb vs a plain libusb loop on the emulated console;
#                                ARGS: [file MiB] [passes] [range MiB] [rounds]
#   bench/run.sh read-ahead [ARGS] worker with storage and cable of chosen speeds vs the slower one's speed;
#                                ARGS: [storage ms/MiB=25] [cable ms/MiB=25] [file MiB=96] [rounds=3]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}" "${corvane_test_packages[@]}"

cmake -S . -B build-bench $(corvane_generator) -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_GUI=OFF \
    -DCORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target bench_usb_throughput bench_usb_emulated bench_usb_read_ahead -j "$(nproc)"

what=${1:-all}
[ $# -gt 0 ] && shift
case "$what" in
    usb) build-bench/bench/bench_usb_throughput "$@" ;;
    emulated) build-bench/bench/bench_usb_emulated "$@" ;;
    read-ahead) build-bench/bench/bench_usb_read_ahead "$@" ;;
    all)
        build-bench/bench/bench_usb_throughput
        build-bench/bench/bench_usb_emulated
        build-bench/bench/bench_usb_read_ahead
        ;;
    *) echo "usage: bench/run.sh [usb|emulated|read-ahead] [ARGS...]" >&2; exit 2 ;;
esac
