#!/usr/bin/env bash
# Sets up what is missing, builds the programs and everything that
# `cmake --install build` installs (the runner, the icons, the manual
# pages), and starts Tessivarne.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tessivarne_installed
exec "$root/build/window/tessivarne" "$@"
