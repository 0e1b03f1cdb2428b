#!/usr/bin/env bash
# The abuse session in one command: random actions (tests/atspi/abuse.py) on
# the window program of a sanitizer build, on a private desktop with its
# accessibility bus (tests/session.sh --a11y), in three locales.
#
#   tests/atspi/abuse.sh [--build DIR] [--actions N] [--seed S] [--report FILE]
#
# DIR is build-asan by default (tools/test.sh makes it; or cmake -S . -B
# build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIVARNE_SANITIZE=ON);
# N actions in each locale, 100 by default. Exit status 0 when nothing was
# found. Not run by CI: a few hundred actions take some minutes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-asan
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
    esac
done
program=$build/window/tessivarne
[ -x "$program" ] || { echo "abuse.sh: $program is not built" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$root/tests/session.sh" --a11y --limit 0 /usr/bin/python3 "$here/abuse.py" --program "$program" "${args[@]}"
