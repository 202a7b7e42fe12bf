#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick header check of install files at library scale: `corvane-cli
# check --quiet` over a tree of small synthetic install files (one in fifty
# cut short, one in fifty zeros) against a plain stat walk of the same tree
# (find, which stats every file) and a walk that opens and reads every file
# (find and cat), in turns on a warm page cache, who goes first alternating
# by round. Prints the medians, their spread and the median of the rounds'
# own ratios. Every check run must end with status 1 and name exactly the
# damaged files, or the bench fails.
#
#   bench_check.sh CORVANE_CLI BENCH_INSTALL_TREE [files=50000] [rounds=7]
set -euo pipefail

cli=$1
make_tree=$2
count=${3:-50000}
rounds=${4:-7}
work=$(mktemp -d /tmp/corvane-bench-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"

echo "Writing $count synthetic install files..."
read -r _ made _ cut_short _ zeros <<<"$("$make_tree" "$tree" "$count")"
damaged=$((cut_short + zeros))
[ "$made" -eq "$count" ] || { echo "the tree holds $made files, not $count" >&2; exit 1; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
lowest() { sort -g | head -n 1; }
highest() { sort -g | tail -n 1; }

# Milliseconds the command takes.
timed() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

stat_walk() { find "$tree" -type f -printf '%s\n' >/dev/null; }
read_walk() { find "$tree" -type f -exec cat {} + >/dev/null; }
check() {
    local status=0
    "$cli" check --quiet "$tree" >"$work/out" 2>"$work/err" || status=$?
    echo "$status" >"$work/status"
}

# The last check run must have found every damaged file and nothing else.
verify() {
    local status lines short zero
    status=$(cat "$work/status")
    lines=$(wc -l <"$work/out")
    short=$(grep -c ': Cut short: ' "$work/out" || true)
    zero=$(grep -c ': Not an install file: zeros$' "$work/out" || true)
    if [ "$status" -ne 1 ] || [ "$lines" -ne "$damaged" ] || [ "$short" -ne "$cut_short" ] \
        || [ "$zero" -ne "$zeros" ] || [ -s "$work/err" ]; then
        echo "corvane-cli check misbehaved: status $status (want 1), $lines lines (want $damaged):" \
            "$short cut short (want $cut_short), $zero zeros (want $zeros)" >&2
        head -n 5 "$work/out" "$work/err" >&2
        exit 1
    fi
}

echo "Warming the page cache..."
read_walk
stat_walk
check
verify

: >"$work/stat.ms"
: >"$work/read.ms"
: >"$work/check.ms"
: >"$work/ratio-stat"
: >"$work/ratio-read"
for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        s=$(timed stat_walk)
        r=$(timed read_walk)
        c=$(timed check)
    else
        c=$(timed check)
        r=$(timed read_walk)
        s=$(timed stat_walk)
    fi
    verify
    echo "$s" >>"$work/stat.ms"
    echo "$r" >>"$work/read.ms"
    echo "$c" >>"$work/check.ms"
    awk -v c="$c" -v s="$s" 'BEGIN { printf "%.3f\n", c / s }' >>"$work/ratio-stat"
    awk -v c="$c" -v r="$r" 'BEGIN { printf "%.3f\n", c / r }' >>"$work/ratio-read"
    printf "  round %d: stat walk %8.1f ms  read walk %8.1f ms  check %8.1f ms\n" "$round" "$s" "$r" "$c"
done

echo
echo "corvane-cli check --quiet over $count files ($cut_short cut short, $zeros zeros), $rounds rounds"
printf "%-32s %10s %10s %10s\n" "ms, warm page cache" median lowest highest
for what in "stat walk (find -printf %s):stat" "read walk (find -exec cat):read" "corvane-cli check --quiet:check"; do
    file="$work/${what##*:}.ms"
    printf "%-32s %10.1f %10.1f %10.1f\n" "${what%:*}" "$(median <"$file")" "$(lowest <"$file")" "$(highest <"$file")"
done
for what in "check / stat walk:ratio-stat" "check / read walk:ratio-read"; do
    file="$work/${what##*:}"
    printf "%-32s %10.2f %10.2f %10.2f   the rounds' own ratios\n" "${what%:*}" "$(median <"$file")" \
        "$(lowest <"$file")" "$(highest <"$file")"
done
echo "every check run: status 1, $damaged damaged files named, nothing on stderr"
