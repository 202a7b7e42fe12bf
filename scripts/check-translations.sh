#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue in translations/ is out of date with the sources (a
# text the window shows is missing from it, or it holds one the sources no
# longer have), or has entries that are unfinished or empty. Run by
# scripts/test.sh.
#
#   CORVANE_ALLOW_UNFINISHED_TRANSLATIONS=1   unfinished and empty entries
#       are reported but pass, while the translators are at work; being out
#       of date always fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translations.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The texts of a catalogue and their contexts, comments and plural marks,
# without translations, in the catalogue's order.
texts() {
    "$LCONVERT" -drop-translations -locations none -of po -o - -i "$1" | grep -v '^"Language:\|^"X-'
}

status=0
mapfile -t languages < <(corvane_catalogue_languages)
if [ ${#languages[@]} -eq 0 ]; then
    echo "translations: no catalogues in translations/" >&2
    exit 1
fi
for language in "${languages[@]}"; do
    ts=translations/corvane_$language.ts
    cp "$ts" "$work/current.ts"
    corvane_lupdate "$work/current.ts" "$language"
    if ! diff -u <(texts "$ts") <(texts "$work/current.ts") >"$work/diff"; then
        echo "translations: $ts is out of date with the sources (run scripts/update-translations.sh):" >&2
        grep -v '^\(---\|+++\|@@\)' "$work/diff" | grep '^[-+]' | head -n 40 >&2
        status=1
        continue
    fi
    # Per entry: unfinished, or finished but with a form left empty.
    read -r total unfinished empty < <("$LCONVERT" -no-obsolete -locations none -i "$ts" -o - | awk '
        /<message/ { entry = "" }
        { entry = entry $0 "\n" }
        /<\/message>/ {
            total++
            if (entry ~ /type="unfinished"/) unfinished++
            else if (entry ~ /<translation><\/translation>|<translation\/>|<numerusform><\/numerusform>|<numerusform\/>/) empty++
        }
        END { print total + 0, unfinished + 0, empty + 0 }')
    if [ "$unfinished" -gt 0 ] || [ "$empty" -gt 0 ]; then
        if [ "${CORVANE_ALLOW_UNFINISHED_TRANSLATIONS:-0}" = 1 ]; then
            echo "translations: $ts: $unfinished of $total unfinished, $empty empty (allowed for now)"
        else
            echo "translations: $ts: $unfinished of $total entries unfinished, $empty empty" \
                "(CORVANE_ALLOW_UNFINISHED_TRANSLATIONS=1 lets them pass)" >&2
            status=1
        fi
    else
        echo "translations: $ts: $total texts, all translated"
    fi
done
exit $status
