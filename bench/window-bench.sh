#!/usr/bin/env bash
# Runs bench_window in the real window on a private X server (Xvfb), so that
# painting goes through X as it does on a desktop.
#
#   bench/window-bench.sh [BENCH_WINDOW_ARGS...]      e.g. --seconds 10, --soak 600
#
# BENCH_WINDOW names the program (default: build/bench/bench_window of this
# project). Prints what bench_window prints, then the X server's own CPU use.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=${BENCH_WINDOW:-$here/build/bench/bench_window}
[ -x "$bench" ] || {
  echo "window-bench: bench_window not found; build it (cmake --build BUILD --target bench_window) or set BENCH_WINDOW" >&2
  exit 2
}
command -v Xvfb >/dev/null || { echo "window-bench: Xvfb is missing: apt-get install -y xvfb" >&2; exit 2; }

# A private X server on a free display number. Another one may take the same
# number at the same moment: then this one exits, and the next number is tried.
display=""
xvfb=""
runtime=$(mktemp -d)  # Qt wants a private runtime directory
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
for n in $(seq 80 140); do
  if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  sleep 0.2
  if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$display" ] || { echo "window-bench: could not start Xvfb on a free display between :80 and :140" >&2; exit 1; }

# The X server's own CPU time, in clock ticks, from /proc.
xcpu() { awk '{print $14 + $15}' "/proc/$xvfb/stat" 2>/dev/null || echo 0; }
before=$(xcpu)
start=$(date +%s.%N)

status=0
QT_QPA_PLATFORM=xcb DISPLAY=$display XDG_RUNTIME_DIR=$runtime "$bench" "$@" || status=$?

after=$(xcpu)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
  'BEGIN { printf "X server (Xvfb): %.2f s of CPU over %.1f s = %.1f%% of a core\n", t / hz, e - s, 100 * t / hz / (e - s) }'
exit "$status"
