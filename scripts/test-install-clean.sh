#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (scripts/package.sh) into a clean Debian 12
# root as a user would, with apt from the archive alone, and checks them
# there: corvane-cli runs and tells its version, the window starts and shows
# its version in its title, the manual page renders; then removal and purge
# leave no file of the packages behind but the user's settings, and the
# corvane system account stays on removal, as Debian keeps system accounts.
#
# The clean root is made once with debootstrap and kept in the cache folder
# (bookworm-root); each run works on a throw-away layer over it, so it always
# starts clean. Needs root (asks sudo otherwise).
#
#   CORVANE_QT_LATEST_CACHE  where the root is kept
#                            (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
#   CORVANE_DEBIAN_MIRROR    the archive debootstrap reads (default: its own)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
corvane_debian_suite=bookworm
source scripts/debian-root.sh

if [ "${1:-}" != "--in-namespace" ]; then
    corvane_debian_root_become_root "$tree/scripts/test-install-clean.sh" "$@"
    ./scripts/package.sh >/dev/null
    corvane_debian_root_enter_namespace "$tree/scripts/test-install-clean.sh" "$@"
fi
shift

started=$SECONDS
phase() { echo "== [$((SECONDS - started)) s] $*"; }
corvane_debian_root_make

# A throw-away layer over the pristine root: whatever this run installs or
# leaves goes with it.
layer=$(mktemp -d /tmp/corvane-clean-root.XXXXXX)
mkdir -p "$layer/upper" "$layer/work" "$layer/merged"
mount -t overlay overlay -o "lowerdir=$corvane_debian_root,upperdir=$layer/upper,workdir=$layer/work" "$layer/merged"
trap 'umount -R "$layer/merged" 2>/dev/null || true; rm -rf "$layer"' EXIT
corvane_debian_root=$layer/merged
phase "Entering a clean Debian 12 root"
mount -t proc proc "$corvane_debian_root/proc"
mount --rbind /dev "$corvane_debian_root/dev"
mount --rbind /sys "$corvane_debian_root/sys"
mount -t tmpfs tmpfs "$corvane_debian_root/tmp"
touch "$corvane_debian_root/etc/resolv.conf"
mount --bind -o ro /etc/resolv.conf "$corvane_debian_root/etc/resolv.conf"
mkdir -p "$corvane_debian_root/debs"
cp build-package/corvane-cli_*.deb build-package/corvane_*.deb "$corvane_debian_root/debs/"
version=$(dpkg-deb -f build-package/corvane-cli_*.deb Version)

corvane_debian_root_chroot /bin/bash -euo pipefail -c '
    version=$1
    fail() { echo "test-install-clean: $*" >&2; exit 1; }
    apt-get -qq update
    echo "== apt-get install ./corvane-cli_*.deb ./corvane_*.deb"
    apt-get install -y -qq --no-install-recommends /debs/corvane-cli_*.deb /debs/corvane_*.deb \
        >/tmp/install.log 2>&1 || { tail -n 30 /tmp/install.log; fail "the packages do not install"; }
    dpkg -L corvane-cli corvane | sort -u >/tmp/ours
    [ "$(corvane-cli --version)" = "corvane-cli $version" ] || fail "corvane-cli --version: $(corvane-cli --version)"
    getent passwd corvane >/dev/null || fail "no corvane account after installing"

    # Tools of the checks only, installed after the packages resolved alone.
    apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils man-db >/tmp/tools.log 2>&1 \
        || { tail -n 30 /tmp/tools.log; fail "the checks tools do not install"; }
    MANWIDTH=80 man corvane-cli 2>/dev/null | grep -q "corvane-cli - serve Nintendo Switch install files" \
        || fail "man corvane-cli does not render"
    useradd -m tester
    runuser -u tester -- xvfb-run -a sh -c "
        corvane >/tmp/window.log 2>&1 &
        window=\$!
        for i in \$(seq 1 100); do
            xwininfo -root -tree 2>/dev/null | grep -q \"Corvane Qt v$version\" && break
            sleep 0.2
        done
        xwininfo -root -tree | grep -q \"Corvane Qt v$version\" || exit 1
        kill -TERM \$window; wait \$window
    " || fail "the window did not show its version: $(cat /tmp/window.log)"
    settings="/home/tester/.config/Corvane/Corvane Qt"
    [ -f "$settings/config.json" ] || fail "the window kept no settings in $settings"

    echo "== apt-get remove, then purge"
    apt-get remove -y -qq corvane corvane-cli >/tmp/remove.log 2>&1 \
        || { tail -n 30 /tmp/remove.log; fail "the packages do not remove"; }
    getent passwd corvane >/dev/null || fail "removing corvane-cli took the corvane account"
    # Installed from files, not an archive: apt knows a removed package no
    # more, dpkg purges it.
    dpkg --purge corvane corvane-cli >/tmp/purge.log 2>&1 \
        || { tail -n 30 /tmp/purge.log; fail "the packages do not purge"; }
    left=$(while read -r f; do [ -f "$f" ] || [ -L "$f" ] && echo "$f"; done </tmp/ours || true)
    [ -z "$left" ] || fail "files left behind after purge: $left"
    [ -f "$settings/config.json" ] || fail "purging took the user settings"
    echo "test-install-clean: installed from the archive, ran, removed and purged cleanly"
' test-install-clean "$version"
phase "Done"
