#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Tessivarne.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tessivarne
exec "$root/build/window/tessivarne" "$@"
