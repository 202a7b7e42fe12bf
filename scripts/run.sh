#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs, corvane and corvane-cli, into build/ and starts the
# window; arguments are passed on as paths to queue. Without a display it
# stops at once and names the headless way instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$(uname -s)" = "Linux" ]; then
    cat >&2 <<'MSG'
run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open.
On a server without a screen, build only the headless program:
    ./scripts/build-cli.sh
and serve with build-cli/corvane-cli (see "Headless server" in README.md).
MSG
    exit 1
fi
source scripts/deps.sh
corvane_install_missing "${corvane_build_packages[@]}" "${corvane_run_packages[@]}"

cmake -S . -B build $(corvane_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_SANITIZE=OFF -DCORVANE_WERROR=OFF -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build build --target corvane corvane-cli -j "$(nproc)"
exec build/corvane "$@"
