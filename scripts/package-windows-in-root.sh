#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from a cross build, inside the Debian 13 root
# (run by test-windows-in-root.sh, or by package-windows.sh):
#   package-windows-in-root.sh BUILD_DIR
# - corvane-VERSION-windows-x64.zip: both programs, exactly the Qt DLLs and
#   plugins they load, libusb-1.0.dll, the MinGW runtime, README.txt, the
#   licences; unpacked anywhere, it runs (portable use keeps the settings
#   beside it);
# - corvane-VERSION-windows-x64-setup.exe: the same files in an NSIS
#   installer (per user or for all users, a Start menu shortcut, .dbi
#   presets opening in the window, an uninstaller).
# Both land in BUILD_DIR/packages/.
set -euo pipefail
cd /src
{
build=$(cd "$1" && pwd)
source /opt/corvane-windows/env.sh
triple=x86_64-w64-mingw32
version=$(sed -n 's/^project(CorvaneQt VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=corvane-$version-windows-x64
out=$build/packages
stage=$out/$name
rm -rf "$out"
mkdir -p "$stage"

cp "$build/corvane.exe" "$build/corvane-cli.exe" "$stage/"
"$triple-strip" "$stage/corvane.exe" "$stage/corvane-cli.exe"

# The plugins the programs load: the Windows platform (the offscreen one
# only for tests), the Windows styles, the ICO image format.
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats"
cp "$CORVANE_WINDOWS_QT/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$CORVANE_WINDOWS_QT/plugins/styles/qmodernwindowsstyle.dll" "$stage/styles/"
cp "$CORVANE_WINDOWS_QT/plugins/imageformats/qico.dll" "$stage/imageformats/"

# Every DLL they import, found in Qt's, libusb's and the MinGW runtime's
# folders and followed to what it imports in turn; the system's own DLLs
# stay out.
search=("$CORVANE_WINDOWS_QT/bin" "$CORVANE_WINDOWS_LIBUSB/bin")
IFS=: read -r -a runtime <<<"$CORVANE_WINDOWS_RUNTIME"
search+=("${runtime[@]}")
imports() { "$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage"/*.exe "$stage"/*/*.dll)
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(imports "$file"); do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$stage/"
                pending+=("$stage/$dll")
                break
            fi
        done
    done
done
"$triple-strip" "$stage"/*.dll "$stage"/*/*.dll 2>/dev/null || true

# Qt's own catalogues for the window's languages, so its standard buttons
# and key names speak the language too; the window looks for them in
# "translations" beside it.
mkdir -p "$stage/translations"
languages=$(sed -n 's/^set(CORVANE_LANGUAGES \(.*\))$/\1/p' src/gui/CMakeLists.txt)
[ -n "$languages" ] || { echo "error: no CORVANE_LANGUAGES in src/gui/CMakeLists.txt" >&2; exit 1; }
for language in $languages; do
    qm=/usr/share/qt6/translations/qtbase_$language.qm
    [ -f "$qm" ] || qm=/usr/share/qt6/translations/qtbase_${language%%_*}.qm
    if [ -f "$qm" ]; then
        cp "$qm" "$stage/translations/"
    else
        echo "note: Qt has no catalogue of its own for $language"
    fi
done

sed "s/@VERSION@/$version/" packaging/windows/README.txt | sed 's/$/\r/' >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
sed 's/$/\r/' THIRD-PARTY.md >"$stage/THIRD-PARTY.txt"

(cd "$out" && zip -qr9 "$name.zip" "$name")

# The installer takes the same files; its install and uninstall lists are
# made from them, so it removes exactly what it put there.
files_nsh=$out/files.nsh
uninstall_nsh=$out/uninstall.nsh
: >"$files_nsh"
: >"$uninstall_nsh"
(
    cd "$stage"
    find . -type f | sort | while read -r file; do
        rel=${file#./}
        win=${rel//\//\\}
        dir=$(dirname "$rel")
        if [ "$dir" = . ]; then
            echo "SetOutPath \"\$INSTDIR\"" >>"$files_nsh"
        else
            echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\"" >>"$files_nsh"
        fi
        echo "File \"$stage/$rel\"" >>"$files_nsh"
        echo "Delete \"\$INSTDIR\\$win\"" >>"$uninstall_nsh"
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        rel=${dir#./}
        echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$uninstall_nsh"
    done
)
echo "SetOutPath \"\$INSTDIR\"" >>"$files_nsh"
makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DICON="$build/packaging/corvane.ico" \
    -DFILES_LIST="$files_nsh" -DUNINSTALL_LIST="$uninstall_nsh" -DOUTFILE="$out/$name-setup.exe" \
    packaging/windows/installer.nsi
ls -l "$out/$name.zip" "$out/$name-setup.exe"
exit 0
}
