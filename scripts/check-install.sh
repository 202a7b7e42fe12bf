#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a user installs: the README's `cmake --install build` into a
# temporary DESTDIR (the files land where distributions look, the menu entry
# is valid, the installed window keeps its settings across a restart), the
# headless message of run.sh, and the Debian packages of package.sh (file
# lists, control fields, no Qt GUI library behind corvane-cli).
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
fail() { echo "check-install: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# --- run.sh without a display names the headless way and builds nothing ---
if out=$(env -u DISPLAY -u WAYLAND_DISPLAY ./scripts/run.sh 2>&1); then
    fail "run.sh without a display did not fail"
fi
grep -q "build-cli.sh" <<<"$out" || fail "run.sh without a display does not name the headless way: $out"

# --- cmake --install into a DESTDIR ---
dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
for f in usr/local/bin/corvane usr/local/bin/corvane-cli \
    usr/local/share/applications/corvane.desktop \
    usr/local/share/icons/hicolor/scalable/apps/corvane.svg \
    usr/local/share/icons/hicolor/48x48/apps/corvane.png \
    usr/local/share/icons/hicolor/256x256/apps/corvane.png \
    etc/udev/rules.d/70-corvane-switch.rules \
    usr/local/lib/systemd/system/corvane-cli.service \
    usr/local/lib/sysusers.d/corvane.conf; do
    [ -f "$dest/$f" ] || fail "cmake --install did not install /$f"
done
desktop-file-validate "$dest/usr/local/share/applications/corvane.desktop"
grep -q '^ExecStart=/usr/local/bin/corvane-cli usb --keep-serving ' "$dest/usr/local/lib/systemd/system/corvane-cli.service" \
    || fail "the service does not start the installed corvane-cli"
grep -q '^u corvane ' "$dest/usr/local/lib/sysusers.d/corvane.conf" || fail "sysusers.d does not create corvane"
grep -q 'GROUP="corvane"' "$dest/etc/udev/rules.d/70-corvane-switch.rules" || fail "the udev rule does not name corvane"

# --- the installed window keeps its settings, in the per-user folder ---
# The program's folder is not writable for the user who runs it, as in
# /usr/local/bin: root runs it as nobody, anyone else makes the folder read-only.
home="$work/home"
mkdir -p "$home/run"
chmod 700 "$home/run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod 555 "$dest/usr/local/bin"
fi
settings="$home/.config/Corvane/Corvane Qt"
run_window() {
    "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$dest/usr/local/bin/corvane" >"$work/window.log" 2>&1 &
    local pid=$!
    # Up once its presets folder exists; then ended as a logout ends it.
    for _ in $(seq 1 300); do
        [ -d "$settings/presets" ] && break
        sleep 0.1
    done
    sleep 1
    kill -TERM "$pid"
    wait "$pid" || fail "the window did not end cleanly on SIGTERM: $(cat "$work/window.log")"
}
run_window
[ -f "$settings/config.json" ] || fail "no config.json in the per-user folder: $(ls -R "$home")"
[ ! -e "$dest/usr/local/bin/config.json" ] || fail "config.json written beside the installed program"
sed -i 's/"file_tree_zoom": [0-9-]*/"file_tree_zoom": 2/; s/"theme": "[a-z]*"/"theme": "dark"/' "$settings/config.json"
run_window
grep -q '"file_tree_zoom": 2' "$settings/config.json" || fail "the zoom did not survive a restart"
grep -q '"theme": "dark"' "$settings/config.json" || fail "the theme did not survive a restart"

# --- the Debian packages ---
./scripts/package.sh >/dev/null
cli_deb=$(ls build-package/corvane-cli_*.deb)
gui_deb=$(ls build-package/corvane_*.deb)
[ "$(dpkg-deb -f "$cli_deb" Package)" = corvane-cli ] || fail "$cli_deb is not corvane-cli"
[ "$(dpkg-deb -f "$gui_deb" Package)" = corvane ] || fail "$gui_deb is not corvane"
cli_depends=$(dpkg-deb -f "$cli_deb" Depends)
grep -q 'libqt6core6' <<<"$cli_depends" || fail "corvane-cli's dependencies were not worked out: $cli_depends"
grep -q 'libusb-1.0-0' <<<"$cli_depends" || fail "corvane-cli does not depend on libusb: $cli_depends"
if grep -Eq 'libqt6(gui|widgets|opengl)' <<<"$cli_depends"; then
    fail "corvane-cli depends on a Qt GUI library: $cli_depends"
fi
grep -q 'corvane-cli (= ' <<<"$(dpkg-deb -f "$gui_deb" Depends)" || fail "corvane does not depend on corvane-cli"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$gui_deb" Depends)" || fail "corvane does not depend on Qt Widgets"
cli_files=$(dpkg-deb -c "$cli_deb" | awk '{print $6}')
gui_files=$(dpkg-deb -c "$gui_deb" | awk '{print $6}')
for f in ./usr/bin/corvane-cli ./usr/lib/udev/rules.d/70-corvane-switch.rules \
    ./usr/lib/systemd/system/corvane-cli.service ./usr/lib/sysusers.d/corvane.conf; do
    grep -qxF "$f" <<<"$cli_files" || fail "$cli_deb lacks $f"
done
for f in ./usr/bin/corvane ./usr/share/applications/corvane.desktop \
    ./usr/share/icons/hicolor/scalable/apps/corvane.svg ./usr/share/icons/hicolor/128x128/apps/corvane.png; do
    grep -qxF "$f" <<<"$gui_files" || fail "$gui_deb lacks $f"
done
if grep -q 'usr/bin/corvane$' <<<"$cli_files"; then fail "the window is in $cli_deb"; fi
dpkg-deb -e "$cli_deb" "$work/control"
[ -x "$work/control/postinst" ] || fail "$cli_deb has no postinst"
dpkg-deb -x "$cli_deb" "$work/cli-root"
grep -q '^ExecStart=/usr/bin/corvane-cli usb --keep-serving ' "$work/cli-root/usr/lib/systemd/system/corvane-cli.service" \
    || fail "the packaged service does not start /usr/bin/corvane-cli"
# --- what a distribution checks ---
for f in ./usr/share/doc/corvane-cli/copyright ./usr/share/doc/corvane-cli/changelog.gz \
    ./usr/share/man/man1/corvane-cli.1.gz ./usr/share/bash-completion/completions/corvane-cli; do
    grep -qxF "$f" <<<"$cli_files" || fail "$cli_deb lacks $f"
done
for f in ./usr/share/doc/corvane/copyright ./usr/share/doc/corvane/changelog.gz ./usr/share/man/man1/corvane.1.gz \
    ./usr/share/metainfo/invalid.corvane.corvane_qt.metainfo.xml ./usr/share/mime/packages/corvane-preset.xml; do
    grep -qxF "$f" <<<"$gui_files" || fail "$gui_deb lacks $f"
done
# No error or warning. Info tags left: the systemd service has no sysvinit
# script (a sysvinit system runs corvane-cli by hand), and the AppStream id's
# domain cannot be checked (lintian prints no such tag; appstreamcli does).
lintian_out=$(lintian --fail-on error,warning "$cli_deb" "$gui_deb" 2>&1) \
    || fail "lintian: $lintian_out"
# Debian 12's C start files (crt1.o, crti.o) carry no CET marking, so no
# program linked there is marked for control-flow protection (/usr/bin/ls is
# not either); our own objects are built with it, checked below.
dpkg-deb -x "$gui_deb" "$work/gui-root"
hardening-check --nocfprotection "$work/cli-root/usr/bin/corvane-cli" "$work/gui-root/usr/bin/corvane" >/dev/null \
    || fail "hardening-check: $(hardening-check --nocfprotection "$work/cli-root/usr/bin/corvane-cli" "$work/gui-root/usr/bin/corvane")"
if [ "$(uname -m)" = x86_64 ]; then
    readelf -n build-package/src/transfer/CMakeFiles/corvane_transfer.dir/file_list.cpp.o | grep -q "IBT, SHSTK" \
        || fail "the packages' objects are built without -fcf-protection"
fi
appstreamcli validate --no-net --pedantic --explain "$work/gui-root/usr/share/metainfo/invalid.corvane.corvane_qt.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$work/appstream.log")"
desktop-file-validate "$work/gui-root/usr/share/applications/corvane.desktop"
grep -q '^MimeType=application/x-corvane-preset;' "$work/gui-root/usr/share/applications/corvane.desktop" \
    || fail "the menu entry does not open presets"
# A .dbi file is a preset to the shared MIME database.
mkdir -p "$work/mime/packages"
cp "$work/gui-root/usr/share/mime/packages/corvane-preset.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "the MIME type does not build"
grep -q 'application/x-corvane-preset' "$work/mime/globs2" || fail "*.dbi is not a preset to the MIME database"
# The manual pages render without complaint and say what --help says.
for page in corvane-cli corvane; do
    root=$work/cli-root
    [ "$page" = corvane ] && root=$work/gui-root
    rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>"$work/man.err") \
        || fail "man $page does not render"
    [ -s "$work/man.err" ] && fail "man $page warns: $(cat "$work/man.err")"
    grep -q "$(printf '%s' "$page" | tr a-z A-Z)(1)" <<<"$rendered" || fail "man $page has no title"
done
help=$("$build/corvane-cli" --help)
man_cli=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$work/cli-root/usr/share/man/man1/corvane-cli.1.gz" 2>/dev/null)
for option in usb http check --keep-serving --port --quiet --version --help; do
    grep -q -- "$option" <<<"$help" || fail "corvane-cli --help does not name $option"
    grep -q -- "$option" <<<"$man_cli" || fail "corvane-cli(1) does not name $option"
done
zcat "$work/cli-root/usr/share/doc/corvane-cli/changelog.gz" | head -n 1 | grep -q "^corvane-cli ($(dpkg-deb -f "$cli_deb" Version))" \
    || fail "the changelog does not start with this version"
echo "check-install: install, settings location and packages are as they should be"
