#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each for
# SECONDS (default 30) on its seeds plus the corpus it grew before. A finding
# stops the run with the crashing input saved in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]    harnesses: dbi_protocol config preset http_rules install_check
# Long runs: scripts/fuzz.sh 1800   (half an hour each)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
corvane_install_missing "${corvane_cli_build_packages[@]}" "${corvane_fuzz_packages[@]}"

seconds=${1:-30}
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(dbi_protocol config preset http_rules install_check)

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz $(corvane_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_BUILD_FUZZ=ON -DCORVANE_BUILD_GUI=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_WERROR=OFF >/dev/null
cmake --build build-fuzz --target "${harnesses[@]/#/fuzz_}" -j "$(nproc)"

# Seeds of deep nesting, far past the 4 KB inputs libFuzzer makes by itself:
# 200,000 levels under a known key, under an unknown one and as a preset.
deep=build-fuzz/deep-seeds
mkdir -p "$deep"
nest() { printf "%${1}s" | tr ' ' '['; printf "%${1}s" | tr ' ' ']'; }
{ printf '{"splitter_sizes": '; nest 200000; printf '}'; } >"$deep/config-known-key.json"
{ printf '{"unknown": '; nest 200000; printf '}'; } >"$deep/config-unknown-key.json"
{ printf '{"files": '; nest 200000; printf '}'; } >"$deep/preset-files.dbi"

mkdir -p build-fuzz/findings
for harness in "${harnesses[@]}"; do
    corpus=build-fuzz/corpus/$harness
    mkdir -p "$corpus"
    seeds=(tests/fuzz/seeds/$harness)
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix=build-fuzz/findings/"$harness"- -close_fd_mask=1)
    case "$harness" in
        config)
            cp "$deep"/config-*.json "$corpus"/
            options+=(-dict=tests/fuzz/json.dict -max_len=600000) ;;
        preset)
            cp "$deep"/preset-*.dbi "$corpus"/
            options+=(-dict=tests/fuzz/json.dict -max_len=600000) ;;
    esac
    echo "== fuzz_$harness for ${seconds}s"
    log=build-fuzz/fuzz_$harness.log
    if ! build-fuzz/tests/fuzz/fuzz_"$harness" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        tail -40 "$log" >&2
        echo "fuzz.sh: fuzz_$harness found a fault; the input is in build-fuzz/findings/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done ' "$log" || true
done
