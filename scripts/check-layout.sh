#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include runs against the libraries' one-way arrows
# (app -> gui -> transfer, cli -> transfer) or a source sits outside a
# library folder. Run by scripts/test.sh; takes the source tree as argument.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
status=0

# Lines "#include "X"" whose quoted path names a folder the file may not use.
forbidden() {
    local folder=$1 pattern=$2 what=$3
    local hits
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]([^\">]*/)?${pattern}/" "$src/$folder" || true)
    if [ -n "$hits" ]; then
        echo "layout: $what:" >&2
        echo "$hits" >&2
        status=1
    fi
}

forbidden transfer 'gui' "src/transfer includes from src/gui"
forbidden transfer 'app' "src/transfer includes from src/app"
forbidden transfer 'cli' "src/transfer includes from src/cli"
forbidden cli 'gui' "src/cli includes from src/gui"
forbidden cli 'app' "src/cli includes from src/app"
forbidden gui 'app' "src/gui includes from src/app"
forbidden gui 'cli' "src/gui includes from src/cli"

# Widgets belong to the GUI alone.
hits=$(grep -rnE --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*<(QtWidgets/)?(QWidget|QApplication|QMainWindow|QDialog|QMessageBox|QTreeWidget|QStyle[A-Za-z]*)>' \
    "$src/transfer" "$src/cli" || true)
if [ -n "$hits" ]; then
    echo "layout: widgets used outside src/gui:" >&2
    echo "$hits" >&2
    status=1
fi

flat=$(find "$src" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \))
if [ -n "$flat" ]; then
    echo "layout: sources directly in src/ (each belongs to a library folder):" >&2
    echo "$flat" >&2
    status=1
fi

[ $status -eq 0 ] && echo "layout: includes follow app -> gui -> transfer, cli -> transfer"
exit $status
