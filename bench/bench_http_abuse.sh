#!/usr/bin/env bash
# A real download from corvane-cli http while other clients misbehave, against
# the same download from the quiet server in the same run: 3,000 connections
# that send half a request head and wait, and 300 clients that ask for the
# file and never read (bench_http_abuser, from 127.0.0.2-9). The server runs
# with 1,024 descriptors, soft and hard, so raising its own limit cannot help.
# Every download is checked byte for byte; the ratio is the median abused
# speed over the median quiet one, quiet rounds taken before and after the
# abuse. The server's threads, RSS and descriptors are printed idle, under
# the abuse, once the abusers stop opening connections and its own time
# limits have ended theirs (10 s for a head, 60 s without accepted bytes,
# neither settable from outside), and after the abusers have gone.
#
#   bench_http_abuse.sh CORVANE_CLI [file GiB = 1] [rounds = 3] [half-heads = 3000] [non-readers = 300]
set -euo pipefail

cli=$1
gib=${2:-1}
rounds=${3:-3}
half_heads=${4:-3000}
non_readers=${5:-300}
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

port=$(free_port)
prlimit --nofile=1024:1024 "$cli" http --port "$port" "$big" >"$work/server.log" 2>&1 &
server=$!
pids+=($server)
wait_for_port "$port"
url="http://127.0.0.1:$port/game.nsp"
echo "corvane-cli: $(awk '/^Max open files/ { print "descriptors " $4 " soft, " $5 " hard" }' "/proc/$server/limits")"

figures() { # label
    printf '%-44s threads %4d   RSS %7d KiB   descriptors %4d\n' "$1" \
        "$(awk '/^Threads/ { print $2 }' "/proc/$server/status")" \
        "$(awk '/^VmRSS/ { print $2 }' "/proc/$server/status")" "$(find "/proc/$server/fd" -mindepth 1 | wc -l)"
}

download() { # file for the MiB/s; fails on a wrong status or a wrong byte
    local code seconds
    read -r code seconds < <(curl -s -o "$got_dir/got" -w '%{http_code} %{time_total}\n' "$url")
    if [ "$code" != 200 ] || ! cmp -s "$got_dir/got" "$big"; then
        echo "download from 127.0.0.1: status $code, $(stat -c %s "$got_dir/got" 2>/dev/null || echo 0) bytes," \
            "$(cmp "$got_dir/got" "$big" 2>&1 | head -n1)" >&2
        return 1
    fi
    rm -f "$got_dir/got"
    awk -v s="$size" -v t="$seconds" 'BEGIN { print s / 1048576 / t }' >>"$1"
}
downloads() { # label file
    for _ in $(seq 1 "$rounds"); do download "$2"; done
    echo "$1: $(tail -n "$rounds" "$2" | xargs printf '%.1f ')MiB/s"
}

: >"$work/quiet"; : >"$work/abused"
figures "idle"
downloads quiet "$work/quiet"

"$abuser" "$port" /game.nsp "$half_heads" "$non_readers" 2 9 >"$work/abuser.log" &
abuser_pid=$!
pids+=($abuser_pid)
for _ in $(seq 1 300); do
    grep -q '^ready' "$work/abuser.log" && break
    sleep 0.1
done
grep -q '^ready' "$work/abuser.log" || { echo "the abusers never got going" >&2; exit 1; }
sleep 2 # the first refused ones come back after their Retry-After
figures "under abuse"
downloads abused "$work/abused"
figures "under abuse, after the downloads"

# The abusers stop opening connections but hold those they have: only the
# server's own limits end them now.
kill -USR1 "$abuser_pid"
held_at=$(date +%s)
sleep 1
grep '^abuse:' "$work/abuser.log" || true
sleep 11
figures "held 12 s (head limit 10 s)"
served=$(awk '/^abuse: non-readers/ { for (i = 1; i < NF; i++) if ($(i + 1) == "served,") print $i }' "$work/abuser.log")
stalled() { grep -c 'accepted no data' "$work/server.log" || true; }
# Non-readers took their places as the abuse began, so 60 s from then at most.
while [ "$(stalled)" -lt "${served:-0}" ] && [ $(($(date +%s) - held_at)) -lt 90 ]; do sleep 1; done
figures "held $(($(date +%s) - held_at)) s (stall limit 60 s)"
echo "non-readers ended by the server for stalling: $(stalled) of ${served:-0} served"
kill "$abuser_pid"
wait "$abuser_pid" || true
grep '^held:' "$work/abuser.log" || true
sleep 2
figures "2 s after the abusers have gone"
downloads "quiet again" "$work/quiet"

echo
echo "server log, warnings and errors:"
grep -E ' (warning|error) ' "$work/server.log" | sed -E 's/^[0-9:]+ //' | sort | uniq -c | sed 's/^/  /'
read -r q_med q_min q_max < <(stats <"$work/quiet")
read -r a_med a_min a_max < <(stats <"$work/abused")
echo
printf '%s GiB from 127.0.0.1, every byte checked (median [min-max] of the rounds)\n' "$gib"
printf '  quiet  %7.1f MiB/s [%.1f-%.1f], %d rounds before and after the abuse\n' "$q_med" "$q_min" "$q_max" \
    "$((2 * rounds))"
printf '  abused %7.1f MiB/s [%.1f-%.1f], %d rounds\n' "$a_med" "$a_min" "$a_max" "$rounds"
awk -v a="$a_med" -v q="$q_med" -v lo="$a_min" -v hi="$a_max" -v qlo="$q_min" -v qhi="$q_max" 'BEGIN {
    r = a / q
    printf "  ratio abused / quiet %.3f (rounds %.3f-%.3f; the quiet rounds alone spread %.3f-%.3f)   target >= 0.9 %s\n",
        r, lo / q, hi / q, qlo / q, qhi / q, r >= 0.9 ? "ok" : (hi >= qlo ? "UNDER (within the quiet spread)" : "UNDER")
}'
