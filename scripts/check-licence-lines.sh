#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the repository (C++, CMake, shell, packaging
# text) does not name its licence in an SPDX line near its top. Run by
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "licence lines: not a git checkout, not checked"
    exit 0
fi
missing=$(git ls-files -z | while IFS= read -r -d '' file; do
    case "$file" in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.in | *.nsi | *.1 | .ci/* | scripts/* | packaging/linux/*) ;;
    *) continue ;;
    esac
    [ "$file" = packaging/linux/copyright ] && continue
    head -n 4 -- "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
done)
if [ -n "$missing" ]; then
    echo "licence lines: these files lack 'SPDX-License-Identifier: GPL-3.0-or-later' in their first lines:" >&2
    echo "$missing" >&2
    exit 1
fi
echo "licence lines: every source file names its licence"
