#!/usr/bin/env bash
# Sets up what is missing, checks the sources' style, builds everything, and
# runs every test: first the normal build, then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing
# the number conversions. Stops at the first failure.
#
# The builds go to build/, build-asan/ and build-fuzz/; TESSIVARNE_BUILD_DIR
# puts them elsewhere (DIR, DIR-asan, DIR-fuzz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVARNE_BUILD_DIR:-$root/build}
jobs=$(nproc)
"$root/tools/setup.sh"

echo "== Style"
"$root/tools/format.sh" --check

echo "== Build and test: $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$jobs")

# Every test again with the sanitizers, leaks included. tests/lsan.supp says
# which of Qt's allocations at exit are not ours.
echo "== Sanitizers: $build-asan"
cmake -S "$root" -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTESSIVARNE_SANITIZE=ON -DTESSIVARNE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build-asan"
(
    cd "$build-asan"
    export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
    export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure -j "$jobs"
)

# The number conversions and the decimal addition under libFuzzer, for a
# minute, starting from the seeds in tests/fuzz/corpus and what earlier runs
# found (kept in the build folder). A crash leaves its input in the build
# folder and fails the run.
echo "== Fuzzing: $build-fuzz"
fuzz=$build-fuzz
cmake -S "$root/tests/fuzz" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$fuzz"
mkdir -p "$fuzz/corpus"
if ! "$fuzz/fuzz_numbers" -max_total_time=60 -timeout=10 -artifact_prefix="$fuzz/" \
        "$fuzz/corpus" "$root/tests/fuzz/corpus" >"$fuzz/fuzz.log" 2>&1; then
    tail -n 80 "$fuzz/fuzz.log" >&2
    echo "fuzz_numbers found a problem; the input is in $fuzz (crash-*, timeout-*, leak-*, oom-*)" >&2
    exit 1
fi
grep -E '^Done [0-9]+ runs' "$fuzz/fuzz.log" || true
echo "== All tests passed"
