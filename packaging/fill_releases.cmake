# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the <release> elements made from CHANGELOG.md into the AppStream
# metadata: cmake -DTEMPLATE=in -DRELEASES=xml -DOUTPUT=out -P fill_releases.cmake
file(READ "${RELEASES}" CORVANE_APPSTREAM_RELEASES)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
