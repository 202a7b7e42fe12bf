#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real download from corvane-cli http while other clients misbehave, against
# the same download from the quiet server in the same run: 3,000 connections
# that send half a request head and wait, and 300 clients that ask for the
# file and never read (bench_http_abuser, from 127.0.0.2-9; refused ones come
# back after the 503's Retry-After). The server runs with 1,024 descriptors,
# soft and hard, so raising its own limit cannot help. Every download is
# checked byte for byte.
# The abuse is switched on and off around the downloads, and each round has
# a quiet and an abused download, who goes first alternating by round, since
# this machine's speed drifts within a run; the figure is the median of the
# per-round ratios. The abusers' own traffic loads the machine too (on two
# cores, a large share of it), so each round also downloads from a second,
# quiet corvane-cli while the first is abused: against that control, what is
# left is the abused server's own doing.
# Then the server's own time limits are watched end the abusers' connections
# (10 s for a head, 60 s without accepted bytes, neither settable from
# outside), with its threads, RSS and descriptors idle, under the abuse,
# while only held connections remain and after the abusers have gone.
#
#   bench_http_abuse.sh CORVANE_CLI [file GiB = 1] [rounds = 3] [half-heads = 3000] [non-readers = 300]
#                       [last address = 9]
# (abusers from 127.0.0.2 up to 127.0.0.LAST; from 17 addresses on they can
# fill all 256 places the server has)
set -euo pipefail

cli=$1
gib=${2:-1}
rounds=${3:-3}
half_heads=${4:-3000}
non_readers=${5:-300}
last_address=${6:-9}
abuser=$(dirname "$cli")/bench/bench_http_abuser
work=$(mktemp -d /tmp/corvane-bench-abuse.XXXXXX)
# Downloads land in memory, so the disk's write-back does not time them.
got_dir=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)/corvane-bench-abuse.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work" "$got_dir"
}
trap cleanup EXIT

free_port() {
    local port
    while true; do
        port=$((20000 + RANDOM % 30000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return
        fi
    done
}

wait_for_port() {
    for _ in $(seq 1 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
        sleep 0.1
    done
    echo "nothing listens on port $1" >&2
    return 1
}

stats() { # numbers on stdin -> "median min max"
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}

big="$work/game.nsp"
size=$((gib * 1024 * 1024 * 1024))
echo "Writing a ${gib} GiB file..."
head -c "$size" /dev/urandom >"$big"
cat "$big" >/dev/null # served from the page cache

serve() { # port log; the server's pid in $served_pid
    prlimit --nofile=1024:1024 "$cli" http --port "$1" "$big" >"$2" 2>&1 &
    served_pid=$!
    pids+=($served_pid)
    wait_for_port "$1"
}
port=$(free_port)
serve "$port" "$work/server.log"
server=$served_pid
control_port=$(free_port)
serve "$control_port" "$work/control.log"
control=$served_pid
url="http://127.0.0.1:$port/game.nsp"
control_url="http://127.0.0.1:$control_port/game.nsp"
echo "corvane-cli: $(awk '/^Max open files/ { print "descriptors " $4 " soft, " $5 " hard" }' "/proc/$server/limits")"

threads() { awk '/^Threads/ { print $2 }' "/proc/$server/status"; }
figures() { # label
    printf '%-46s threads %4d   RSS %7d KiB   descriptors %4d\n' "$1" "$(threads)" \
        "$(awk '/^VmRSS/ { print $2 }' "/proc/$server/status")" "$(find "/proc/$server/fd" -mindepth 1 | wc -l)"
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; } # user and system time of a process

# Appends "MiB/s ms-to-first-byte server-CPU-s-per-GiB" to `file`; fails on a
# wrong status or a wrong byte.
download() { # url server-pid file
    local code seconds first before after
    before=$(cpu_ticks "$2")
    read -r code seconds first < <(curl -s --max-time 120 -o "$got_dir/got" \
        -w '%{http_code} %{time_total} %{time_starttransfer}\n' "$1")
    after=$(cpu_ticks "$2")
    if [ "$code" != 200 ] || ! cmp -s "$got_dir/got" "$big"; then
        echo "download from 127.0.0.1: status $code, $(stat -c %s "$got_dir/got" 2>/dev/null || echo 0) bytes," \
            "$(cmp "$got_dir/got" "$big" 2>&1 | head -n1)" >&2
        return 1
    fi
    rm -f "$got_dir/got"
    awk -v s="$size" -v t="$seconds" -v f="$first" -v c=$((after - before)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN { print s / 1048576 / t, f * 1000, c / hz / (s / 1073741824) }' >>"$3"
}

"$abuser" "$port" /game.nsp "$half_heads" "$non_readers" 2 "$last_address" >"$work/abuser.log" &
abuser_pid=$!
pids+=($abuser_pid)
idle_threads=$(threads)
starts=0
abuse_on() {
    kill -USR2 "$abuser_pid"
    starts=$((starts + 1))
    for _ in $(seq 1 300); do
        [ "$(grep -c '^ready' "$work/abuser.log" || true)" -ge "$starts" ] && break
        sleep 0.1
    done
    [ "$(grep -c '^ready' "$work/abuser.log" || true)" -ge "$starts" ] || { echo "the abuse never got going" >&2; exit 1; }
    sleep 2 # the first refused ones are back after their Retry-After
}
abuse_off() {
    kill -USR2 "$abuser_pid"
    # Closed by their clients, the abusers' connections end at once.
    for _ in $(seq 1 100); do
        [ "$(threads)" -le "$idle_threads" ] && return
        sleep 0.1
    done
    echo "the server still has $(threads) threads 10 s after the abusers closed" >&2
}
# A well-behaved client from an address the abusers have filled: its 503 must
# come at once. Ranged to one byte, in case a place is free after all.
probe_refusals() { # file for "status ms-to-reply" lines
    for _ in $(seq 1 20); do
        { curl -s -o /dev/null --max-time 5 --interface 127.0.0.2 -r 0-0 -w '%{http_code} %{time_total}\n' \
            "$url" || true; } | awk '{ print $1, $2 * 1000 }' >>"$1"
    done
}

figures "idle"
: >"$work/quiet"; : >"$work/abused"; : >"$work/control"; : >"$work/ratios"; : >"$work/own"; : >"$work/probes"
abused_pair() { # order: the abused server's download and the control's, in turn
    abuse_on
    figures "under abuse, round $round"
    probe_refusals "$work/probes"
    if [ "$1" = first ]; then download "$url" "$server" "$work/abused"; fi
    download "$control_url" "$control" "$work/control"
    if [ "$1" != first ]; then download "$url" "$server" "$work/abused"; fi
    abuse_off
}
for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        download "$url" "$server" "$work/quiet"
        abused_pair first
    else
        abused_pair last
        download "$url" "$server" "$work/quiet"
    fi
    read -r q q_first _ < <(tail -n1 "$work/quiet")
    read -r a a_first _ < <(tail -n1 "$work/abused")
    read -r c _ < <(tail -n1 "$work/control")
    awk -v a="$a" -v q="$q" 'BEGIN { print a / q }' >>"$work/ratios"
    awk -v a="$a" -v c="$c" 'BEGIN { print a / c }' >>"$work/own"
    printf 'round %d: quiet %6.1f MiB/s, abused %6.1f MiB/s, control %6.1f MiB/s; first byte %5.1f / %5.1f ms\n' \
        "$round" "$q" "$a" "$c" "$q_first" "$a_first"
done

# The last start is held: the abusers stop opening connections but keep those
# they have, and only the server's own limits end them.
abuse_on
figures "under abuse, before the hold"
kill -USR1 "$abuser_pid"
held_at=$(date +%s)
sleep 12
figures "held 12 s (head limit 10 s)"
served=$(awk '/^abuse: non-readers/ { for (i = 1; i < NF; i++) if ($(i + 1) == "held") print $i }' "$work/abuser.log")
stalled() { grep -c 'accepted no data' "$work/server.log" || true; }
# The non-readers were served just before the hold: 60 s of stall and a margin.
while [ "$(stalled)" -lt "${served:-0}" ] && [ $(($(date +%s) - held_at)) -lt 75 ]; do sleep 1; done
figures "held $(($(date +%s) - held_at)) s (stall limit 60 s)"
printf 'non-readers the server ended for stalling: %d of the %d it was serving (%s)\n' "$(stalled)" "$((served))" \
    "$([ "$(stalled)" -ge "$((served))" ] && echo ok || echo "SOME STILL HELD")"
kill "$abuser_pid"
wait "$abuser_pid" || true
sleep 2
figures "2 s after the abusers have gone"

echo
echo "abusers (all starts together):"
sed 's/^/  /' "$work/abuser.log" | grep -v '^  ready'
echo "server log, warnings and errors:"
grep -E ' (warning|error) ' "$work/server.log" | sed -E 's/^[0-9:]+ //' | sort | uniq -c | sed 's/^/  /'

line() { # label file
    local med min max f_med f_max c_med
    read -r med min max < <(cut -d' ' -f1 "$2" | stats)
    read -r f_med _ f_max < <(cut -d' ' -f2 "$2" | stats)
    read -r c_med _ _ < <(cut -d' ' -f3 "$2" | stats)
    printf '  %-8s %7.1f MiB/s [%.1f-%.1f], first byte after %.1f ms (worst %.1f), server CPU %.2f s per GiB\n' \
        "$1" "$med" "$min" "$max" "$f_med" "$f_max" "$c_med"
}
read -r r_med r_min r_max < <(stats <"$work/ratios")
read -r o_med o_min o_max < <(stats <"$work/own")
read -r p_med _ p_max < <(cut -d' ' -f2 "$work/probes" | stats)
echo
printf '%s GiB from 127.0.0.1, every byte checked, %d rounds (median [min-max])\n' "$gib" "$rounds"
line quiet "$work/quiet"
line abused "$work/abused"
line control "$work/control"
printf '  ratio abused / quiet   %.3f [%.3f-%.3f] (median of the rounds, each paired)   target >= 0.9 %s\n' \
    "$r_med" "$r_min" "$r_max" "$(awk -v r="$r_med" -v hi="$r_max" 'BEGIN {
        print (r >= 0.9 ? "ok" : (hi >= 0.9 ? "UNDER (the rounds spread across it)" : "UNDER")) }')"
printf '  ratio abused / control %.3f [%.3f-%.3f] (the abused server against a quiet one on the same loaded machine)\n' \
    "$o_med" "$o_min" "$o_max"
printf '%d of %d requests from 127.0.0.2 (filled by abusers) got a 503, after %.1f ms (median; worst %.1f)\n' \
    "$(grep -c '^503 ' "$work/probes" || true)" "$(wc -l <"$work/probes")" "$p_med" "$p_max"
