#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs them, each with
# its reference measured in the same run.
#   bench/run.sh                 every benchmark with its defaults
#   bench/run.sh usb [ARGS]      worker vs a plain read-and-write loop; ARGS: [file GiB=0.5] [passes=16] [range MiB=8] [rounds=7]
#   bench/run.sh emulated [ARGS] worker + libusb vs a plain libusb loop on the emulated console;
#                                ARGS: [file MiB] [passes] [range MiB] [rounds]
#   bench/run.sh queue [ARGS]    the queue table at 10,000 and 50,000 files vs a bare QTreeWidget;
#                                ARGS: [small=10000] [large=50000]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}" "${corvane_test_packages[@]}"

cmake -S . -B build-bench $(corvane_generator) -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_GUI=ON \
    -DCORVANE_BUILD_BENCH=ON >/dev/null
what=${1:-all}
[ $# -gt 0 ] && shift
case "$what" in
    queue) targets=(bench_queue) ;;
    all) targets=(bench_usb_throughput bench_usb_emulated bench_queue) ;;
    *) targets=(bench_usb_throughput bench_usb_emulated) ;;
esac
cmake --build build-bench --target "${targets[@]}" -j "$(nproc)"

case "$what" in
    queue)
        # The window's table needs a screen: a virtual one when there is none.
        [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
        build-bench/bench/bench_queue "$@"
        ;;
    usb) build-bench/bench/bench_usb_throughput "$@" ;;
    emulated) build-bench/bench/bench_usb_emulated "$@" ;;
    all)
        build-bench/bench/bench_usb_throughput
        build-bench/bench/bench_usb_emulated
        [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
        build-bench/bench/bench_queue
        ;;
    *) echo "usage: bench/run.sh [usb|emulated|queue] [ARGS...]" >&2; exit 2 ;;
esac
