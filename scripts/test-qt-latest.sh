#!/usr/bin/env bash
# Builds Corvane Qt with warnings as errors against a current Qt (Debian 13's)
# and runs the whole test suite there on the offscreen platform, inside a
# Debian 13 root made with debootstrap. The root lives in a cache folder
# outside the tree and is reused; the build goes to build-qt-latest/.
#
# Everything runs in a private mount namespace, so the mounts it makes
# (proc, dev, sys, the source tree) vanish with it however it ends.
# Needs root (asks sudo otherwise). Extra arguments go to ctest.
#
#   CORVANE_QT_LATEST_CACHE  where the root is kept
#                            (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
#   CORVANE_DEBIAN_MIRROR    the archive debootstrap reads (default: its own)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)

if [ "${1:-}" != "--in-namespace" ]; then
    cache=${CORVANE_QT_LATEST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            echo "error: making and entering the Debian 13 root needs root or sudo" >&2
            exit 1
        }
        exec sudo env CORVANE_QT_LATEST_CACHE="$cache" CORVANE_DEBIAN_MIRROR="${CORVANE_DEBIAN_MIRROR:-}" \
            "$tree/scripts/test-qt-latest.sh" "$@"
    fi
    source scripts/deps.sh
    corvane_install_missing "${corvane_qt_latest_host_packages[@]}"
    mkdir -p "$cache"
    export CORVANE_QT_LATEST_CACHE=$cache
    # One run at a time per root: a second one waits for the first.
    exec 9>"$cache/trixie-root.lock"
    if ! flock -n 9; then
        echo "Another run is using $cache/trixie-root; waiting for it..."
        flock -w 3600 9 || {
            echo "error: $cache/trixie-root stayed locked for an hour" >&2
            exit 1
        }
    fi
    exec unshare --mount --propagation private -- "$tree/scripts/test-qt-latest.sh" --in-namespace "$@" </dev/null
fi
shift

started=$SECONDS
phase() { echo "== [$((SECONDS - started)) s] $*"; }

root=$CORVANE_QT_LATEST_CACHE/trixie-root
if [ ! -x "$root/usr/bin/apt-get" ]; then
    # Made beside the final folder and moved into place only when complete,
    # so an interrupted run leaves nothing that looks usable.
    phase "Making the Debian 13 root in $root"
    rm -rf "$root.partial"
    mirror=()
    [ -n "${CORVANE_DEBIAN_MIRROR:-}" ] && mirror=("$CORVANE_DEBIAN_MIRROR")
    debootstrap --variant=minbase trixie "$root.partial" "${mirror[@]}" >"$CORVANE_QT_LATEST_CACHE/debootstrap.log" 2>&1 || {
        tail -n 30 "$CORVANE_QT_LATEST_CACHE/debootstrap.log" >&2
        echo "error: debootstrap failed (whole log: $CORVANE_QT_LATEST_CACHE/debootstrap.log)" >&2
        exit 1
    }
    # No services start inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root.partial/usr/sbin/policy-rc.d"
    chmod 755 "$root.partial/usr/sbin/policy-rc.d"
    mv "$root.partial" "$root"
fi

phase "Entering the root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
mount -t tmpfs tmpfs "$root/tmp"
mkdir -p "$root/src"
mount --bind "$tree" "$root/src"
touch "$root/etc/resolv.conf"
mount --bind -o ro /etc/resolv.conf "$root/etc/resolv.conf"

# The package lists come from the tree's deps.sh, so a package added there
# reaches this root too. The Windows cross compiler is left out: the sources
# it checks do not depend on the Qt version, and test.sh compiles them.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 CI=true DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c '
    cd /src
    echo "== [$1 s] Installing what is missing in the root"
    source scripts/deps.sh
    # A run stopped while packages were unpacking leaves dpkg half done.
    dpkg --configure -a
    corvane_install_missing "${corvane_build_packages[@]}" "${corvane_test_packages[@]}" \
        >/var/log/corvane-install.log 2>&1 || {
        tail -n 40 /var/log/corvane-install.log >&2
        echo "error: installing the build and test packages in the root failed" >&2
        exit 1
    }
    echo "== Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(cmake --version | head -n 1), $(g++ --version | head -n 1)"
    cmake -S . -B build-qt-latest $(corvane_generator) -DCMAKE_BUILD_TYPE=Debug \
        -DCORVANE_WERROR=ON -DCORVANE_BUILD_TESTS=ON
    cmake --build build-qt-latest -j "$(nproc)"
    cd build-qt-latest
    shift
    ctest --output-on-failure -j "$(nproc)" "$@"
' corvane-qt-latest "$((SECONDS - started))" "$@"
phase "Done on current Qt"
