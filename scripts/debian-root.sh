# SPDX-License-Identifier: GPL-3.0-or-later
# Makes and enters a Debian root: Debian 13 (trixie), which test-qt-latest.sh
# and windows-toolchain.sh work in, unless the sourcing script chooses
# another suite first (test-install-clean.sh takes Debian 12, bookworm).
# Sourced, not run: a root is made once with debootstrap in a cache folder
# outside the tree and shared.
#
# A script that sources this runs twice. Outside, it gets root (sudo when
# needed), installs debootstrap, takes its locks and re-runs itself with
# --in-namespace as the first argument inside a private mount namespace, so
# the mounts it makes there (proc, dev, sys, the source tree) vanish with it
# however it ends. Inside, it makes the root when missing, mounts, and runs
# its commands with corvane_debian_root_chroot.
#
#   CORVANE_QT_LATEST_CACHE  where the root is kept
#                            (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
#   CORVANE_DEBIAN_MIRROR    the archive debootstrap reads (default: its own)

corvane_debian_root_cache=${CORVANE_QT_LATEST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
# The suite of the root; a script may choose another (bookworm) before
# sourcing this.
corvane_debian_suite=${corvane_debian_suite:-trixie}
corvane_debian_root=$corvane_debian_root_cache/$corvane_debian_suite-root
# Names of further variables that the sourcing script needs kept across sudo.
corvane_debian_root_keep_env=()

# Re-runs SCRIPT ARGS... under sudo unless already root; the cache and mirror
# settings (and any further variables named in corvane_debian_root_keep_env)
# go along, as sudo drops the environment.
corvane_debian_root_become_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null 2>&1 || {
        echo "error: making and entering the Debian root needs root or sudo" >&2
        exit 1
    }
    local keep=(CORVANE_QT_LATEST_CACHE="$corvane_debian_root_cache"
        CORVANE_DEBIAN_MIRROR="${CORVANE_DEBIAN_MIRROR:-}")
    local name
    for name in "${corvane_debian_root_keep_env[@]}"; do
        keep+=("$name=${!name:-}")
    done
    exec sudo env "${keep[@]}" "$@"
}

# Takes an exclusive flock on FILE through file descriptor FD, waiting up to
# an hour for another run that holds it; WHAT names the lock in messages.
corvane_debian_root_lock() {
    local fd=$1 file=$2 what=$3
    eval "exec $fd>\"\$file\""
    if ! flock -n "$fd"; then
        echo "Another run is using $what; waiting for it..."
        flock -w 3600 "$fd" || {
            echo "error: $what stayed locked for an hour" >&2
            exit 1
        }
    fi
}

# The outside half: root, debootstrap, the root's lock (fd 9, one run at a
# time per root; a second one waits for the first), then SCRIPT ARGS... again
# in a private mount namespace. Never returns.
corvane_debian_root_enter_namespace() {
    local script=$1
    shift
    corvane_debian_root_become_root "$script" "$@"
    source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
    corvane_install_missing "${corvane_qt_latest_host_packages[@]}"
    mkdir -p "$corvane_debian_root_cache"
    export CORVANE_QT_LATEST_CACHE=$corvane_debian_root_cache
    corvane_debian_root_lock 9 "$corvane_debian_root.lock" "$corvane_debian_root"
    exec unshare --mount --propagation private -- "$script" --in-namespace "$@" </dev/null
}

# Inside the namespace: makes the root when it is missing. Made beside the
# final folder and moved into place only when complete, so an interrupted run
# leaves nothing that looks usable. Uses the caller's phase function.
corvane_debian_root_make() {
    local root=$corvane_debian_root
    [ -x "$root/usr/bin/apt-get" ] && return 0
    phase "Making the Debian $corvane_debian_suite root in $root"
    rm -rf "$root.partial"
    local mirror=()
    [ -n "${CORVANE_DEBIAN_MIRROR:-}" ] && mirror=("$CORVANE_DEBIAN_MIRROR")
    local log=$corvane_debian_root_cache/debootstrap-$corvane_debian_suite.log
    debootstrap --variant=minbase "$corvane_debian_suite" "$root.partial" "${mirror[@]}" >"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        echo "error: debootstrap failed (whole log: $log)" >&2
        exit 1
    }
    # No services start inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root.partial/usr/sbin/policy-rc.d"
    chmod 755 "$root.partial/usr/sbin/policy-rc.d"
    mv "$root.partial" "$root"
}

# Inside the namespace: the kernel's file systems, a fresh /tmp, the host's
# name resolution (for apt) and the source tree TREE at /src.
corvane_debian_root_mount() {
    local tree=$1 root=$corvane_debian_root
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    corvane_debian_root_bind "$tree" /src
    touch "$root/etc/resolv.conf"
    mount --bind -o ro /etc/resolv.conf "$root/etc/resolv.conf"
}

# Inside the namespace: the host folder HOST (made when missing) at PATH in
# the root.
corvane_debian_root_bind() {
    local host=$1 path=$2
    mkdir -p "$host" "$corvane_debian_root$path"
    mount --bind "$host" "$corvane_debian_root$path"
}

# Runs COMMAND... in the root with a clean environment; leading NAME=VALUE
# arguments add to it.
corvane_debian_root_chroot() {
    chroot "$corvane_debian_root" /usr/bin/env -i HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
