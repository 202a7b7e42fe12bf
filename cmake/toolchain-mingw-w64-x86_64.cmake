# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers, against
# the Qt and libusb that scripts/windows-toolchain.sh builds from Debian's
# sources. Used inside the Debian 13 root that script works in:
#
#   cmake -S /src -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=/src/cmake/toolchain-mingw-w64-x86_64.cmake
#
# The posix thread model, so std::thread and std::mutex work (the win32 one
# has neither). The prefixes are read from the environment, so CMake's
# try_compile projects see them too:
#
#   CORVANE_WINDOWS_QT      Qt for Windows (default: the one qt-*-mingw-x64
#                           folder under CORVANE_WINDOWS_CACHE)
#   CORVANE_WINDOWS_LIBUSB  libusb for Windows (likewise libusb-*-mingw-x64)
#   CORVANE_WINDOWS_HEADERS Boost's and nlohmann_json's headers alone
#                           (default: host-headers under the cache folder)
#   CORVANE_WINDOWS_CACHE   where windows-toolchain.sh keeps them
#                           (default: /opt/corvane-windows, where it mounts
#                           its cache)
#   CORVANE_QT_HOST_PATH    the host Qt of the same version, whose moc, rcc
#                           and uic run during the build (default: /usr)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(corvane_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${corvane_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${corvane_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${corvane_triple}-windres)
# CMake guesses the binutils from the compiler's name, which the -posix
# suffix defeats; name them.
set(CMAKE_AR ${corvane_triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${corvane_triple}-ranlib CACHE FILEPATH "")
set(CMAKE_NM ${corvane_triple}-nm CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${corvane_triple}-objdump CACHE FILEPATH "")
set(CMAKE_STRIP ${corvane_triple}-strip CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${corvane_triple}-dlltool CACHE FILEPATH "")

# One prefix of each kind under the cache folder, unless named.
function(corvane_windows_prefix out env pattern)
    if(DEFINED ENV{${env}})
        set(${out} "$ENV{${env}}" PARENT_SCOPE)
        return()
    endif()
    set(cache /opt/corvane-windows)
    if(DEFINED ENV{CORVANE_WINDOWS_CACHE})
        set(cache "$ENV{CORVANE_WINDOWS_CACHE}")
    endif()
    file(GLOB found LIST_DIRECTORIES true "${cache}/${pattern}")
    list(FILTER found EXCLUDE REGEX "\\.partial$")
    list(LENGTH found count)
    if(count GREATER 1)
        message(FATAL_ERROR "Several ${pattern} in ${cache}: set ${env} to one of them")
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
corvane_windows_prefix(corvane_windows_qt CORVANE_WINDOWS_QT "qt-*-mingw-x64")
corvane_windows_prefix(corvane_windows_libusb CORVANE_WINDOWS_LIBUSB "libusb-*-mingw-x64")
corvane_windows_prefix(corvane_windows_headers CORVANE_WINDOWS_HEADERS "host-headers")

# Libraries, headers and CMake packages come from those prefixes and the
# compiler's own folder only, never from the Linux system (whose headers
# would shadow MinGW's); programs (the host Qt's tools, pkg-config) from the
# system.
set(CMAKE_FIND_ROOT_PATH /usr/${corvane_triple} ${corvane_windows_qt} ${corvane_windows_libusb}
    ${corvane_windows_headers})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads libusb's .pc file and nothing of the system's.
if(corvane_windows_libusb)
    set(ENV{PKG_CONFIG_LIBDIR} "${corvane_windows_libusb}/lib/pkgconfig")
else()
    set(ENV{PKG_CONFIG_LIBDIR} "")
endif()
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The host Qt's tools; Debian keeps its CMake packages under the multiarch
# folder rather than lib/cmake, where Qt looks by default.
set(QT_HOST_PATH /usr)
if(DEFINED ENV{CORVANE_QT_HOST_PATH})
    set(QT_HOST_PATH "$ENV{CORVANE_QT_HOST_PATH}")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR AND EXISTS "${QT_HOST_PATH}/lib/x86_64-linux-gnu/cmake/Qt6")
    set(QT_HOST_PATH_CMAKE_DIR "${QT_HOST_PATH}/lib/x86_64-linux-gnu/cmake")
endif()
