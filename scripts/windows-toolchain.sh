#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the toolchain that cross-builds Corvane Qt for 64-bit Windows, inside
# the Debian 13 root of debian-root.sh (the one test-qt-latest.sh uses):
# Debian's MinGW-w64 compilers, Wine, NSIS and Xvfb from Debian's packages,
# and Qt and libusb cross-built from Debian's source packages. Qt is the
# version of the root's own Qt, whose moc, rcc and uic the cross build runs.
#
# What it builds is kept in a cache folder outside the tree, one folder per
# version, mounted at /opt/corvane-windows in the root; a run that finds it
# complete only checks it. Each folder is installed beside its final name
# and moved there only when complete, so an interrupted run leaves nothing
# that looks usable (and its build folder, which the next run carries on).
#
#   qt-<version>-mingw-x64/      Qt for Windows
#   libusb-<version>-mingw-x64/  libusb for Windows
#   host-headers/                the root's Boost and nlohmann_json, which
#                                are header-only, without the rest of its
#                                /usr/include
#   env.sh                       sourced in the root by what builds or runs
#                                for Windows: the prefixes, WINEPATH
#
# cmake/toolchain-mingw-w64-x86_64.cmake builds against them. Needs root
# (asks sudo otherwise).
#
#   CORVANE_QT_LATEST_CACHE  where the root and the cache folder (windows/)
#                            are kept (default: ${XDG_CACHE_HOME:-~/.cache}/corvane)
#   CORVANE_DEBIAN_MIRROR    the archive debootstrap reads (default: its own)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
source scripts/debian-root.sh

case "${1:-}" in
--check)
    # Whether a toolchain was built before and is kept (quick, without the
    # root): Qt and libusb for Windows, each with its record, and env.sh. A
    # full run still checks the records against the root's versions.
    cache=$corvane_debian_root_cache/windows
    for prefix in "$cache"/qt-*-mingw-x64 "$cache"/libusb-*-mingw-x64; do
        [ -f "$prefix/corvane-toolchain.txt" ] || exit 1
    done
    # Wine's command in the root is a link to an absolute path inside the
    # root (Debian's alternatives), which from outside leads nowhere: ask
    # for the link itself.
    [ -f "$cache/env.sh" ] && { [ -L "$corvane_debian_root/usr/bin/wine" ] || [ -x "$corvane_debian_root/usr/bin/wine" ]; }
    exit
    ;;
"")
    corvane_debian_root_become_root "$tree/scripts/windows-toolchain.sh"
    # One run at a time builds the toolchain; a second one waits and then
    # finds it made. Taken before the root's lock, which the build lets go
    # of once its packages are in, so test-qt-latest.sh is not held up for
    # the length of a Qt build.
    mkdir -p "$corvane_debian_root_cache/windows"
    corvane_debian_root_lock 8 "$corvane_debian_root_cache/windows.lock" "$corvane_debian_root_cache/windows"
    corvane_debian_root_enter_namespace "$tree/scripts/windows-toolchain.sh"
    ;;
--in-namespace)
    started=$SECONDS
    phase() { echo "== [$((SECONDS - started)) s] $*"; }
    corvane_debian_root_make
    phase "Entering the root"
    corvane_debian_root_mount "$tree"
    corvane_debian_root_bind "$CORVANE_QT_LATEST_CACHE/windows" /opt/corvane-windows
    # The packages first, holding the root's lock (fd 9), then the builds
    # without it: its other users only need the packages to stay put.
    corvane_debian_root_chroot /bin/bash /src/scripts/windows-toolchain.sh --in-root packages 0
    flock -u 9
    corvane_debian_root_chroot /bin/bash /src/scripts/windows-toolchain.sh --in-root build "$((SECONDS - started))"
    phase "Windows toolchain ready in $CORVANE_QT_LATEST_CACHE/windows"
    exit 0
    ;;
--in-root) ;;
*)
    echo "usage: scripts/windows-toolchain.sh [--check]" >&2
    exit 2
    ;;
esac

# From here on: inside the root, as root, the tree at /src. Bash reads a
# script as it runs it; in braces the rest is read whole first, so a checkout
# that changes this file during an hour's Qt build cannot derail the run.
{
step=$2
offset=$3
phase() { echo "== [$((offset + SECONDS)) s] $*"; }
cache=/opt/corvane-windows
triple=x86_64-w64-mingw32
source scripts/deps.sh

if [ "$step" = packages ]; then
    phase "Installing what is missing in the root"
    # A run stopped while packages were unpacking leaves dpkg half done.
    dpkg --configure -a
    corvane_install_missing "${corvane_windows_toolchain_packages[@]}" \
        >/var/log/corvane-windows-install.log 2>&1 || {
        tail -n 40 /var/log/corvane-windows-install.log >&2
        echo "error: installing the Windows toolchain's packages in the root failed" >&2
        exit 1
    }
    # Qt and libusb are built from Debian's sources, which apt-get source
    # reads from a deb-src entry of the archive the root already uses.
    if [ ! -f /etc/apt/sources.list.d/corvane-deb-src.list ]; then
        mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
        mirror=${mirror:-http://deb.debian.org/debian}
        echo "deb-src $mirror trixie main" >/etc/apt/sources.list.d/corvane-deb-src.list
        apt-get -o DPkg::Lock::Timeout=600 update -qq
    fi
    exit 0
fi

# Versions: Qt's is the root's own (its tools must match), libusb's the one
# Debian 13 has.
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
libusb_debian_version=$(apt-cache policy libusb-1.0-0-dev | awk '$1 == "Candidate:" { print $2 }')
upstream() {
    local version=${1#*:}
    version=${version%-*}
    echo "${version%%+*}"
}
qt_version=$(upstream "$qt_debian_version")
libusb_version=$(upstream "$libusb_debian_version")
qt_prefix=$cache/qt-$qt_version-mingw-x64
libusb_prefix=$cache/libusb-$libusb_version-mingw-x64
mkdir -p "$cache/logs"

# Each prefix records what it was built from and how; a different record
# (a new Debian revision, other configure options) builds it again.
stamp_file=corvane-toolchain.txt
is_current() {
    local prefix=$1 stamp=$2
    shift 2
    [ -f "$prefix/$stamp_file" ] && [ "$(cat "$prefix/$stamp_file")" = "$stamp" ] || return 1
    local file
    for file in "$@"; do
        [ -e "$prefix/$file" ] || {
            echo "$prefix is missing $file: building it again"
            return 1
        }
    done
}

# Unpacks Debian's source package NAME at VERSION under $cache/src and prints
# the folder.
debian_source() {
    local name=$1 version=$2
    # Without the epoch: a colon in the source's path breaks autoconf.
    local into=$cache/src/$name-${version#*:}
    local dir
    mkdir -p "$into"
    dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    if [ -z "$dir" ]; then
        local log=$cache/logs/source-$name.log
        if ! (cd "$into" && apt-get -qq source "$name=$version") >"$log" 2>&1; then
            # Some archives serve a package's upstream tarball but not its
            # Debian files (.dsc, .debian.tar): then the upstream tarball
            # alone, which apt still checks against the archive's signed
            # Sources index, unpacked without Debian's patches.
            echo "warning: apt-get source $name=$version failed; unpacking its upstream tarball alone" >&2
            rm -rf "$into"
            mkdir -p "$into"
            (cd "$into" && apt-get -qq source --tar-only "$name=$version" &&
                tar -xf ./*.orig.tar.*) >>"$log" 2>&1 || {
                tail -n 20 "$log" >&2
                echo "error: apt-get source $name=$version failed" >&2
                exit 1
            }
        fi
        dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    fi
    echo "$dir"
}

# Moves the DESTDIR install in PREFIX.partial into place with its record.
install_into_place() {
    local prefix=$1 stamp=$2
    echo "$stamp" >"$prefix.partial$prefix/$stamp_file"
    rm -rf "$prefix"
    mv "$prefix.partial$prefix" "$prefix"
    rm -rf "$prefix.partial"
}

# Runs a build step with its output in LOG, showing the end of it on failure.
logged() {
    local log=$1
    shift
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "error: $* failed (whole log: $log, in the root)" >&2
        exit 1
    }
}

# libusb: autotools, shared, so the programs carry libusb-1.0.dll beside
# them as with a libusb release.
libusb_configure=(--host="$triple" --prefix="$libusb_prefix" --enable-shared --disable-static
    CC="$triple-gcc-posix" CFLAGS="-O2")
libusb_stamp="libusb-1.0 $libusb_debian_version: configure ${libusb_configure[*]}"
libusb_files=(bin/libusb-1.0.dll lib/libusb-1.0.dll.a include/libusb-1.0/libusb.h lib/pkgconfig/libusb-1.0.pc)
if is_current "$libusb_prefix" "$libusb_stamp" "${libusb_files[@]}"; then
    phase "libusb $libusb_debian_version for Windows is in $libusb_prefix"
else
    phase "Getting the source of libusb-1.0 $libusb_debian_version"
    source_dir=$(debian_source libusb-1.0 "$libusb_debian_version")
    phase "Building libusb $libusb_version for Windows"
    build=$cache/build/libusb-$libusb_version
    log=$cache/logs/libusb.log
    rm -rf "$build" "$libusb_prefix.partial" "$log"
    mkdir -p "$build"
    cd "$build"
    logged "$log" "$source_dir/configure" "${libusb_configure[@]}"
    logged "$log" make -j "$(nproc)"
    logged "$log" make install DESTDIR="$libusb_prefix.partial"
    cd /src
    # libtool's archive records the build's paths and is of no use to CMake.
    rm -f "$libusb_prefix.partial$libusb_prefix"/lib/*.la
    install_into_place "$libusb_prefix" "$libusb_stamp"
    rm -rf "$build" "$cache/src/libusb-1.0-${libusb_debian_version#*:}"
    is_current "$libusb_prefix" "$libusb_stamp" "${libusb_files[@]}"
fi

# Qt: only what the programs and their tests use (Core, Gui, Widgets,
# Network, Test; the windows and offscreen platforms, the Windows styles, PNG
# built in and the ICO plugin), from Qt's own copies of its third-party
# libraries, as Debian has none of them built for Windows.
# - No OpenGL, Vulkan, D-Bus, SQL, PrintSupport, Concurrent or Xml.
# - No tablet events: Debian's source drops src/3rdparty/wintab, whose
#   header the windows platform's tablet code includes. Accessibility stays:
#   Qt 6 talks UI Automation on Windows and uses nothing of the IAccessible2
#   files Debian drops too.
# - No Direct2D platform plugin (direct2d1_1), which the programs do not
#   use; Direct2D itself stays on, as Qt 6.8.2's DirectWrite font code does
#   not compile without it (an incomplete QCustomFontFileLoader).
# - TLS through Windows' own Schannel, not OpenSSL.
# Debian keeps the host Qt's CMake packages under the multiarch folder.
qt_configure=(-prefix "$qt_prefix" -xplatform win32-g++ -qt-host-path /usr
    -release -shared -nomake examples -nomake tests
    -no-opengl -no-feature-vulkan -no-dbus
    -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-direct2d1_1
    -no-feature-gif -no-feature-jpeg
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    -schannel -no-openssl
    -- -DCMAKE_TOOLCHAIN_FILE=/src/cmake/toolchain-mingw-w64-x86_64.cmake
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
qt_stamp="qt6-base $qt_debian_version: configure ${qt_configure[*]}"
qt_files=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Network.dll bin/Qt6Test.dll
    plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
    plugins/styles/qmodernwindowsstyle.dll plugins/imageformats/qico.dll
    lib/cmake/Qt6/Qt6Config.cmake)
if is_current "$qt_prefix" "$qt_stamp" "${qt_files[@]}"; then
    phase "Qt $qt_debian_version for Windows is in $qt_prefix"
else
    phase "Getting the source of qt6-base $qt_debian_version"
    source_dir=$(debian_source qt6-base "$qt_debian_version")
    # The build folder of an interrupted run with the same configuration is
    # carried on; any other is started afresh.
    build=$cache/build/qt-$qt_version
    log=$cache/logs/qt.log
    if [ ! -f "$build/CMakeCache.txt" ] || [ "$(cat "$build/$stamp_file" 2>/dev/null)" != "$qt_stamp" ]; then
        phase "Configuring Qt $qt_version for Windows"
        rm -rf "$build" "$log"
        mkdir -p "$build"
        cd "$build"
        logged "$log" nice -n 10 "$source_dir/configure" "${qt_configure[@]}"
        echo "$qt_stamp" >"$build/$stamp_file"
        cd /src
    fi
    phase "Building Qt $qt_version for Windows (log: $log in the root)"
    logged "$log" nice -n 10 cmake --build "$build" --parallel "$(nproc)"
    phase "Installing Qt $qt_version for Windows"
    rm -rf "$qt_prefix.partial"
    DESTDIR=$qt_prefix.partial logged "$log" cmake --install "$build"
    install_into_place "$qt_prefix" "$qt_stamp"
    rm -rf "$build" "$cache/src/qt6-base-$qt_debian_version"
    is_current "$qt_prefix" "$qt_stamp" "${qt_files[@]}"
fi

# Boost (Beast, Asio) and nlohmann_json are header-only and the same for
# Windows, so the root's packages serve; but their CMake packages name
# /usr/include, whose Linux headers must not reach a MinGW compile. Here they
# are on their own under an include folder of their own.
headers=$cache/host-headers
boost_version=$(sed -n 's/^set(PACKAGE_VERSION \([0-9.]*\))$/\1/p' \
    /usr/lib/x86_64-linux-gnu/cmake/Boost-*/BoostConfigVersion.cmake | sort -V | tail -n 1)
json_version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
headers_stamp="boost $boost_version, nlohmann_json $json_version"
if is_current "$headers" "$headers_stamp" include/boost/version.hpp include/nlohmann/json.hpp; then
    phase "Boost $boost_version and nlohmann_json $json_version headers are in $headers"
else
    phase "Gathering the Boost $boost_version and nlohmann_json $json_version headers in $headers"
    rm -rf "$headers" "$headers.partial"
    mkdir -p "$headers.partial/include" "$headers.partial/lib/cmake/Boost-$boost_version" \
        "$headers.partial/share/cmake"
    ln -s /usr/include/boost /usr/include/nlohmann "$headers.partial/include/"
    cp /usr/lib/x86_64-linux-gnu/cmake/Boost-"$boost_version"/BoostConfigVersion.cmake \
        "$headers.partial/lib/cmake/Boost-$boost_version/"
    cat >"$headers.partial/lib/cmake/Boost-$boost_version/BoostConfig.cmake" <<'CMAKE'
# Boost's header-only libraries, for a cross build (made by
# scripts/windows-toolchain.sh): Boost::headers names this prefix's include
# folder, which holds Boost's headers alone. No compiled components.
get_filename_component(_corvane_boost_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET Boost::headers)
    add_library(Boost::headers INTERFACE IMPORTED)
    set_target_properties(Boost::headers PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${_corvane_boost_prefix}/include")
    add_library(Boost::boost ALIAS Boost::headers)
endif()
set(Boost_INCLUDE_DIRS "${_corvane_boost_prefix}/include")
unset(_corvane_boost_prefix)
foreach(_corvane_component IN LISTS Boost_FIND_COMPONENTS)
    if(NOT _corvane_component STREQUAL "headers")
        set(Boost_FOUND FALSE)
        set(Boost_NOT_FOUND_MESSAGE "only Boost's header-only libraries are here, not ${_corvane_component}")
    endif()
endforeach()
CMAKE
    cp -r /usr/share/cmake/nlohmann_json "$headers.partial/share/cmake/"
    echo "$headers_stamp" >"$headers.partial/$stamp_file"
    mv "$headers.partial" "$headers"
fi

# What a build or a Wine run in the root needs to know: the prefixes for the
# toolchain file, and WINEPATH with the folders of the DLLs the programs load
# (Qt's, libusb's, and the MinGW runtime's libstdc++, libgcc and winpthread).
runtime_dirs=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    file=$("$triple-g++-posix" -print-file-name="$dll")
    [ -f "$file" ] || {
        echo "error: the MinGW runtime's $dll is not where $triple-g++-posix says ($file)" >&2
        exit 1
    }
    runtime_dirs+=("$(dirname "$(readlink -f "$file")")")
done
mapfile -t runtime_dirs < <(printf '%s\n' "${runtime_dirs[@]}" | awk '!seen[$0]++')
wine_path=""
for dir in "$qt_prefix/bin" "$libusb_prefix/bin" "${runtime_dirs[@]}"; do
    wine_path+="${wine_path:+;}Z:${dir//\//\\}"
done
cat >"$cache/env.sh.new" <<ENV
# Made by scripts/windows-toolchain.sh; sourced inside the Debian 13 root.
export CORVANE_WINDOWS_CACHE=$cache
export CORVANE_WINDOWS_QT=$qt_prefix
export CORVANE_WINDOWS_LIBUSB=$libusb_prefix
export CORVANE_WINDOWS_HEADERS=$headers
export CORVANE_WINDOWS_RUNTIME='$(IFS=:; echo "${runtime_dirs[*]}")'
export WINEPATH='$wine_path'
ENV
if cmp -s "$cache/env.sh.new" "$cache/env.sh"; then
    rm "$cache/env.sh.new"
else
    mv "$cache/env.sh.new" "$cache/env.sh"
fi
exit 0
}
