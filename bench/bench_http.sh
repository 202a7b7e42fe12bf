#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# HTTP download throughput of corvane-cli against nginx serving the same file
# on loopback, in the same run: a whole-file download and four parallel
# ranged connections, each with curl, several rounds, the median of the
# per-round ratios.
# Also the peak memory of the server for a small and a large file, which must
# not grow with the file size.
#
#   bench_http.sh CORVANE_CLI [file GiB = 2] [rounds = 9]
set -euo pipefail

cli=$1
gib=${2:-2}
rounds=${3:-9}
work=$(mktemp -d /tmp/corvane-bench-http.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

free_port() {
    # Ask the kernel for a free port: bind to 0 through bash's /dev/tcp is not
    # possible, so try ports from a random start until one refuses.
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

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

mkdir -p "$work/files" "$work/small" "$work/nginx/logs"
big="$work/files/game.nsp"
size=$((gib * 1024 * 1024 * 1024))
echo "Writing a ${gib} GiB file..."
head -c "$size" /dev/urandom >"$big"
head -c $((64 * 1024 * 1024)) /dev/urandom >"$work/small/small.nsp"
cat "$big" >/dev/null # both servers read it from the page cache
chmod -R a+rX "$work"  # nginx's workers run as an unprivileged user

# nginx as a distribution ships it for static files: sendfile, every core.
nginx_port=$(free_port)
cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
error_log $work/nginx/logs/error.log;
pid $work/nginx/nginx.pid;
events { worker_connections 1024; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    default_type application/octet-stream;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/files;
    }
}
CONF
nginx -e "$work/nginx/logs/error.log" -p "$work/nginx" -c "$work/nginx/nginx.conf" &
pids+=($!)

corvane_port=$(free_port)
"$cli" http --port "$corvane_port" "$work/files" >"$work/corvane.log" 2>/dev/null &
corvane_pid=$!
pids+=($corvane_pid)
wait_for_port "$nginx_port"
wait_for_port "$corvane_port"

whole() { # URL -> seconds
    curl -s -o /dev/null -w '%{time_total}\n' "$1"
}
four_way() { # URL -> seconds until all four ranges are in
    local quarter=$((size / 4)) start end i t0 t1 curls=()
    t0=$(date +%s.%N)
    for i in 0 1 2 3; do
        start=$((i * quarter))
        end=$((i == 3 ? size - 1 : start + quarter - 1))
        curl -s -o /dev/null -r "$start-$end" "$1" &
        curls+=($!)
    done
    wait "${curls[@]}"
    t1=$(date +%s.%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
}

ours_url="http://127.0.0.1:$corvane_port/game.nsp"
nginx_url="http://127.0.0.1:$nginx_port/game.nsp"
# Same bytes from both before timing anything.
[ "$(curl -s -r 1000-1999 "$ours_url" | md5sum)" = "$(curl -s -r 1000-1999 "$nginx_url" | md5sum)" ] || {
    echo "the servers disagree on the file's bytes" >&2
    exit 1
}

: >"$work/ours_whole"; : >"$work/nginx_whole"; : >"$work/ours_four"; : >"$work/nginx_four"
: >"$work/whole_ratio"; : >"$work/four_ratio"
# This machine's speed drifts by up to half within a run, so each of our
# downloads is paired with nginx's of the same kind right next to it, who goes
# first alternating by round, and the ratio is taken per pair. The median of
# those ratios is the figure; the medians of each server's times are shown
# beside it.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; } # nginx seconds / our seconds
for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then order="ours nginx"; else order="nginx ours"; fi
    for kind in whole four; do
        for who in $order; do
            url=$ours_url; [ "$who" = nginx ] && url=$nginx_url
            if [ "$kind" = whole ]; then whole "$url"; else four_way "$url"; fi >>"$work/${who}_${kind}"
        done
        ratio "$(tail -n1 "$work/nginx_$kind")" "$(tail -n1 "$work/ours_$kind")" >>"$work/${kind}_ratio"
    done
    printf 'round %d: whole corvane %ss nginx %ss (%.3f), 4-way corvane %ss nginx %ss (%.3f)\n' "$round" \
        "$(tail -n1 "$work/ours_whole")" "$(tail -n1 "$work/nginx_whole")" "$(tail -n1 "$work/whole_ratio")" \
        "$(tail -n1 "$work/ours_four")" "$(tail -n1 "$work/nginx_four")" "$(tail -n1 "$work/four_ratio")"
done

mib_s() { awk -v s="$size" -v t="$1" 'BEGIN { print s / 1048576 / t }'; }
report() { # label kind
    printf '%-22s corvane %8.1f MiB/s   nginx %8.1f MiB/s   ratio %.3f (median of the rounds, each paired)\n' "$1" \
        "$(mib_s "$(median <"$work/ours_$2")")" "$(mib_s "$(median <"$work/nginx_$2")")" "$(median <"$work/$2_ratio")"
}
echo
echo "${gib} GiB file over loopback, $rounds rounds (ratio = corvane / nginx throughput)"
report "whole file" whole
report "4 ranged connections" four

# Peak memory: the large session above against a session that served only a
# small file the same way.
big_hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$corvane_pid/status")
small_port=$(free_port)
"$cli" http --port "$small_port" "$work/small" >/dev/null 2>&1 &
small_pid=$!
pids+=($small_pid)
wait_for_port "$small_port"
small_url="http://127.0.0.1:$small_port/small.nsp"
for _ in 1 2; do
    curl -s -o /dev/null "$small_url"
    curls=()
    for i in 0 1 2 3; do
        curl -s -o /dev/null -r "$((i * 16777216))-$((i * 16777216 + 16777215))" "$small_url" &
        curls+=($!)
    done
    wait "${curls[@]}"
done
small_hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$small_pid/status")
printf 'peak RSS of corvane-cli: %d KiB after 64 MiB served, %d KiB after %d GiB served x %d rounds (growth %+d KiB)\n' \
    "$small_hwm" "$big_hwm" "$gib" "$((2 * rounds))" "$((big_hwm - small_hwm))"
