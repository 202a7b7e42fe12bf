#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages that building and testing need, when
# they are missing. Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

# corvane-cli alone: no display server, desktop or font packages of our own
# (Debian ships Qt's Core and Network headers only in qt6-base-dev, which
# brings Qt's GUI libraries along; the corvane-cli program links none of them).
corvane_cli_build_packages=(
    cmake g++ pkg-config ninja-build
    qt6-base-dev
    libusb-1.0-0-dev libboost-dev nlohmann-json3-dev
)
# Both programs. lrelease compiles the window's catalogues into it, and
# lupdate keeps them up to date with the sources (qt6-l10n-tools).
corvane_build_packages=(
    "${corvane_cli_build_packages[@]}"
    qt6-qpa-plugins libgl-dev
    fonts-dejavu-core
    qt6-l10n-tools
)
# What the program wants at run time beyond its libraries: a font with the
# emoji its toolbar and status bar use, and Qt's own translations, for the
# standard buttons and key names in the window's language.
corvane_run_packages=(
    fonts-noto-color-emoji
    qt6-translations-l10n
)
corvane_test_packages=(
    umockdev libumockdev-dev libglib2.0-dev
    libbenchmark-dev
    curl wget aria2 nginx-light  # real download clients in the HTTP tests; nginx for the HTTP benchmark
    qt6-base-private-dev  # Qt's platform headers: the tests' switchable platform theme (Qt 6.8 on)
    dpkg-dev desktop-file-utils  # check-install.sh: the packages' control fields, the menu entry
    qt6-translations-l10n  # Qt's own translations, loaded beside the window's catalogues
)
# The MinGW cross compiler that check-windows.sh compiles the Windows-only
# sources with.
corvane_windows_check_packages=(
    g++-mingw-w64-x86-64
)
# The fuzz harnesses: clang with its libFuzzer runtime.
corvane_fuzz_packages=(
    clang-14 libclang-rt-14-dev
)
# Building the Debian packages, and the checks a distribution would make of
# them: lintian, hardening-check (devscripts), the AppStream and MIME
# metadata, the manual pages.
corvane_package_packages=(
    dpkg-dev file binutils
    lintian devscripts appstream shared-mime-info man-db
)
# What test-qt-latest.sh needs on the machine itself to make its Debian 13
# root (the root gets the build and test packages above).
corvane_qt_latest_host_packages=(
    debootstrap
)
# Installed in that root beside the build and test packages: a compiler
# cache kept with the root, so a fresh checkout (as in CI) builds quickly.
corvane_qt_latest_root_packages=(
    ccache
)
# What windows-toolchain.sh installs in that root: Debian's MinGW-w64
# compilers with the posix thread model (the win32 one has no std::thread or
# std::mutex), Wine to run what they build, NSIS for the installer, Xvfb for
# a screen, the host Qt whose moc, rcc and uic a cross build of the same Qt
# version runs (and its lrelease, for the catalogues), and what building Qt's
# and libusb's Debian sources takes.
corvane_windows_toolchain_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    wine wine64 fonts-wine nsis xvfb xauth
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools
    cmake ninja-build pkg-config make perl python3 dpkg-dev
    libboost-dev nlohmann-json3-dev
)
# What test-windows.sh needs in that root beside the toolchain: a compiler
# cache, the icon maker, the zip, download and screenshot tools of its smoke
# test, fonts for the programs under Wine, and Qt's own translations (the
# same files on every system), which the packages carry.
corvane_windows_test_packages=(
    ccache icoutils zip unzip curl imagemagick x11-apps x11-utils xvfb
    fonts-dejavu-core fonts-symbola qt6-translations-l10n
)
# Wine's DirectWrite, through which Qt 6.8 draws text on Windows, makes Qt's
# glyph cache grow without end (gigabytes in seconds, nothing drawn) on the
# colour bitmaps of Noto Color Emoji; Windows' own emoji font is of another
# kind. Under Wine the window's emoji come from Symbola's outlines instead.
corvane_windows_unwanted_packages=(fonts-noto-color-emoji)

corvane_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: need root or sudo to install: ${missing[*]}" >&2
            return 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: apt-get not found; install these by hand: ${missing[*]}" >&2
        return 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    # Another apt run (a second checkout's build, an unattended upgrade)
    # holds the lock for a while: wait for it rather than fail.
    local lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${lock[@]}" update -qq
    "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

corvane_generator() {
    if command -v ninja >/dev/null 2>&1; then
        echo "-GNinja"
    fi
}
