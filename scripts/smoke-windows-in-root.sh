#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip as a user gets it, under Wine, inside the Debian 13 root
# (run by test-windows-in-root.sh):
#   smoke-windows-in-root.sh BUILD_DIR
# Unpacked into a fresh folder and a fresh Wine prefix: corvane-cli.exe
# tells its version, serves three files over HTTP to curl on Linux (whole
# and in ranges, byte for byte) and stops on Ctrl+C; corvane.exe starts on a
# virtual screen, where a screenshot is taken (BUILD_DIR/smoke/window.png),
# and a second launch hands its paths to it.
set -euo pipefail
cd /src
{
build=$1
fail() { echo "smoke-windows: $*" >&2; exit 1; }
version=$(sed -n 's/^project(CorvaneQt VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=corvane-$version-windows-x64
shots=$build/smoke
rm -rf "$shots" /tmp/smoke
mkdir -p "$shots" /tmp/smoke/files
unzip -q "$build/packages/$name.zip" -d /tmp/smoke
app=/tmp/smoke/$name
[ -f "$app/corvane.exe" ] && [ -f "$app/corvane-cli.exe" ] || fail "the zip lacks a program"
[ -f "$app/translations/qtbase_de.qm" ] || fail "the zip lacks Qt's own catalogues"

# A prefix of its own: nothing of the build's is on its paths.
export WINEPREFIX=/tmp/smoke/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wineboot -i >/dev/null 2>&1

out=$(wine "$app/corvane-cli.exe" --version 2>/dev/null | tr -d '\r')
[ "$out" = "corvane-cli $version" ] || fail "corvane-cli.exe --version said: $out"

# Three files, one with a space in its name (served with an underscore).
head -c 3000000 /dev/urandom >"/tmp/smoke/files/My Game.nsp"
head -c 1048577 /dev/urandom >/tmp/smoke/files/b.xci
head -c 1 /dev/urandom >/tmp/smoke/files/c.nsz
port=$((20000 + RANDOM % 20000))
wine "$app/corvane-cli.exe" http --port "$port" 'Z:\tmp\smoke\files' >/tmp/smoke/cli.log 2>&1 &
cli=$!
for _ in $(seq 1 100); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.2
done
listing=$(curl -sSf "http://127.0.0.1:$port/") || fail "no listing: $(cat /tmp/smoke/cli.log)"
for served in My_Game.nsp b.xci c.nsz; do
    grep -q "href=\"$served\"" <<<"$listing" || fail "the listing lacks $served"
done
curl -sSf -o /tmp/smoke/whole "http://127.0.0.1:$port/My_Game.nsp"
cmp /tmp/smoke/whole "/tmp/smoke/files/My Game.nsp" || fail "the whole download differs"
curl -sSf -r 1000-1048575 -o /tmp/smoke/range "http://127.0.0.1:$port/b.xci"
cmp /tmp/smoke/range <(tail -c +1001 /tmp/smoke/files/b.xci | head -c 1047576) || fail "the range differs"
curl -sSf -r -500 -o /tmp/smoke/tail "http://127.0.0.1:$port/My_Game.nsp"
cmp /tmp/smoke/tail <(tail -c 500 "/tmp/smoke/files/My Game.nsp") || fail "the suffix range differs"
curl -sSf -o /tmp/smoke/one "http://127.0.0.1:$port/c.nsz"
cmp /tmp/smoke/one /tmp/smoke/files/c.nsz || fail "the one-byte file differs"
# Ctrl+C: Wine hands SIGINT to the program's console handler.
kill -INT "$cli"
status=0
wait "$cli" || status=$?
tr -d '\r' </tmp/smoke/cli.log >"$shots/cli.log"
[ "$status" -eq 0 ] || fail "corvane-cli.exe ended with $status after Ctrl+C: $(cat "$shots/cli.log")"
grep -q "info HTTP Server stopped" "$shots/cli.log" || fail "no stop line: $(cat "$shots/cli.log")"
grep -q "success Finished sending: My Game.nsp" "$shots/cli.log" || fail "no finish line: $(cat "$shots/cli.log")"

# The window on a virtual screen, then a second launch with two more paths.
Xvfb :73 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
export DISPLAY=:73
sleep 1
wine "$app/corvane.exe" 'Z:\tmp\smoke\files\My Game.nsp' >/tmp/smoke/window.log 2>&1 &
for _ in $(seq 1 150); do
    xwininfo -root -tree 2>/dev/null | grep -q "Corvane Qt v$version" && break
    sleep 0.2
done
xwininfo -root -tree | grep -q "Corvane Qt v$version" || fail "the window did not appear: $(cat /tmp/smoke/window.log)"
sleep 3
xwd -root -silent | convert xwd:- "$shots/window.png"
# A window that never painted leaves the screen one colour.
spread=$(convert "$shots/window.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the window drew nothing (see $shots/window.png)"
# The taskbar list answered for the window at its first show.
if grep -q "Failed to initialize Windows taskbar integration" /tmp/smoke/window.log; then
    fail "the window got no taskbar button: $(cat /tmp/smoke/window.log)"
fi
second=$(timeout 60 wine "$app/corvane.exe" 'Z:\tmp\smoke\files\b.xci' 'Z:\tmp\smoke\files\c.nsz' 2>/dev/null | tr -d '\r')
grep -q "Another instance is already running. Files sent to existing instance." <<<"$second" \
    || fail "the second launch did not hand its paths over: $second"
sleep 3
xwd -root -silent | convert xwd:- "$shots/window-after-handoff.png"
# An idle window holds tens of megabytes; a runaway cache holds gigabytes.
rss=$(ps -o rss= -C corvane.exe | sort -n | tail -n 1)
[ -n "$rss" ] && [ "$rss" -lt 400000 ] || fail "the window holds ${rss:-no} KiB after ten seconds"
echo "smoke-windows: the zip's programs start, serve over HTTP, stop on Ctrl+C and hand paths over;" \
    "screenshots in $shots"
exit 0
}
