#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the translation scripts share: where Qt's Linguist tools are, and the
# one way the catalogues are made from the sources. Sourced by
# update-translations.sh and check-translations.sh, from the tree's top.

# Qt 6's own tool first: a lupdate on the PATH may be Qt 5's (qtchooser).
# LUPDATE / LCONVERT name one outright.
corvane_qt_tool() {
    local name=$1 dir
    for dir in /usr/lib/qt6/bin /usr/lib/qt6/libexec; do
        if [ -x "$dir/$name" ]; then
            echo "$dir/$name"
            return 0
        fi
    done
    command -v "$name-qt6" || command -v "$name" || {
        echo "error: $name not found: install Qt's Linguist tools (Debian: qt6-l10n-tools)" >&2
        return 1
    }
}

# The languages that have a catalogue, translations/corvane_<code>.ts.
corvane_catalogue_languages() {
    local ts
    for ts in translations/corvane_*.ts; do
        [ -e "$ts" ] || continue
        ts=${ts#translations/corvane_}
        echo "${ts%.ts}"
    done
}

# Brings the catalogue $1 of language $2 up to date with the sources, or
# makes it: every text the window shows, its own and the core's. No source
# lines are recorded, so a catalogue changes only when texts do; entries
# whose text is gone are dropped (lupdate first offers their translation to
# a similar new text, marked unfinished).
corvane_lupdate() {
    local ts=$1 language=$2
    "$LUPDATE" -silent -no-obsolete -locations none -extensions cpp,h -I src \
        -source-language en -target-language "$language" \
        src/app src/gui src/transfer -ts "$ts"
}

LUPDATE=${LUPDATE:-$(corvane_qt_tool lupdate)}
LCONVERT=${LCONVERT:-$(corvane_qt_tool lconvert)}
