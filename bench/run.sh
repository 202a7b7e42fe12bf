#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release into build-bench/ and runs them, each with
# its reference measured in the same run.
#   bench/run.sh                 every benchmark with its defaults
#   bench/run.sh usb [ARGS]      worker vs a plain read-and-write loop; ARGS: [file GiB=0.5] [passes=16] [range MiB=8] [rounds=7]
#   bench/run.sh emulated [ARGS] worker + libusb vs a plain libusb loop on the emulated console;
#                                ARGS: [file MiB] [passes] [range MiB] [rounds]
#   bench/run.sh window [ARGS]   the window's event loop lateness during a flat-out USB session;
#                                ARGS: [files=200] [file MiB=64] [range MiB=8] [rounds=3]
#   bench/run.sh http [ARGS]     corvane-cli http vs nginx on loopback, whole file and 4 ranged
#                                curl connections, plus peak RSS; ARGS: [file GiB=2] [rounds=9]
#   bench/run.sh http-abuse [ARGS] a download from corvane-cli http while 3,000 half request heads and
#                                300 clients that never read hold on, vs the quiet server; its threads,
#                                RSS and descriptors throughout; ARGS: [file GiB=1] [rounds=3]
#                                [half-heads=3000] [non-readers=300] [last address=9]
#   bench/run.sh json [ARGS]     the JSON reader (presets, config.json) at 50k-400k entries vs a plain
#                                nlohmann parse; ARGS: [rounds=3]
#   bench/run.sh queue [ARGS]    the queue table at 10,000 and 50,000 files vs a bare QTreeWidget,
#                                and a preset of the large library loaded into the window;
#                                ARGS: [small=10000] [large=50000], or --preset [rows=50000] for that alone,
#                                or --checks [rows=50000] [rounds=3]: its figures with the header checks on and off
#   bench/run.sh check [ARGS]    corvane-cli check --quiet over small synthetic install files vs a stat walk;
#                                ARGS: [files=50000] [rounds=7]
#   bench/run.sh read-ahead [ARGS] worker with storage and cable of chosen speeds vs the slower one's speed;
#                                ARGS: [storage ms/MiB=25] [cable ms/MiB=25] [file MiB=96] [rounds=3]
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
    usb) targets=(bench_usb_throughput) ;;
    emulated) targets=(bench_usb_emulated) ;;
    read-ahead) targets=(bench_usb_read_ahead) ;;
    window) targets=(bench_window_responsiveness) ;;
    http) targets=(corvane-cli) ;;
    http-abuse) targets=(corvane-cli bench_http_abuser) ;;
    json) targets=(bench_json) ;;
    queue) targets=(bench_queue) ;;
    check) targets=(corvane-cli bench_install_tree) ;;
    all)
        targets=(bench_usb_throughput bench_usb_emulated bench_usb_read_ahead bench_window_responsiveness corvane-cli
                 bench_http_abuser bench_json bench_queue bench_install_tree)
        ;;
    *) echo "usage: bench/run.sh [usb|emulated|read-ahead|window|http|http-abuse|json|queue|check] [ARGS...]" >&2; exit 2 ;;
esac
cmake --build build-bench --target "${targets[@]}" -j "$(nproc)"

# The window's benchmarks need a screen: a virtual one when there is none.
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
case "$what" in
    usb) build-bench/bench/bench_usb_throughput "$@" ;;
    emulated) build-bench/bench/bench_usb_emulated "$@" ;;
    window) build-bench/bench/bench_window_responsiveness "$@" ;;
    http) bench/bench_http.sh build-bench/corvane-cli "$@" ;;
    http-abuse) bench/bench_http_abuse.sh build-bench/corvane-cli "$@" ;;
    json) build-bench/bench/bench_json "$@" ;;
    queue) build-bench/bench/bench_queue "$@" ;;
    check) bench/bench_check.sh build-bench/corvane-cli build-bench/bench/bench_install_tree "$@" ;;
    read-ahead) build-bench/bench/bench_usb_read_ahead "$@" ;;
    all)
        build-bench/bench/bench_usb_throughput
        build-bench/bench/bench_usb_emulated
        build-bench/bench/bench_usb_read_ahead
        build-bench/bench/bench_window_responsiveness
        bench/bench_http.sh build-bench/corvane-cli
        bench/bench_http_abuse.sh build-bench/corvane-cli
        build-bench/bench/bench_json
        build-bench/bench/bench_queue
        bench/bench_check.sh build-bench/corvane-cli build-bench/bench/bench_install_tree
        ;;
esac
