#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in translations/ up to date with the sources: new
# texts come in unfinished, texts gone from the sources go. With language
# codes as arguments (scripts/update-translations.sh nl), only those, and a
# missing catalogue is made. Also: cmake --build build --target update_translations.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translations.sh

if [ $# -gt 0 ]; then
    languages=("$@")
else
    mapfile -t languages < <(corvane_catalogue_languages)
fi
for language in "${languages[@]}"; do
    ts=translations/corvane_$language.ts
    corvane_lupdate "$ts" "$language"
    total=$(grep -c '<source>' "$ts" || true)
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    echo "$ts: $total texts, $unfinished unfinished"
done
