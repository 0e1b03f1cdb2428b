#!/usr/bin/env bash
# Runs bench_window in the real window on a private X server (Xvfb), so that
# painting goes through X as it does on a desktop.
#
#   bench/window-bench.sh [BENCH_WINDOW_ARGS...]      e.g. --seconds 10, --soak 600
#
# BENCH_WINDOW names the program (default: build/bench/bench_window next to
# this script's project, or build-pace/ if that is where it was built).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=${BENCH_WINDOW:-}
if [ -z "$bench" ]; then
  for dir in build build-pace; do
    if [ -x "$here/$dir/bench/bench_window" ]; then bench=$here/$dir/bench/bench_window; break; fi
  done
fi
[ -n "$bench" ] && [ -x "$bench" ] || {
  echo "window-bench: bench_window not found; build it (cmake --build BUILD --target bench_window) or set BENCH_WINDOW" >&2
  exit 2
}
command -v Xvfb >/dev/null || { echo "window-bench: Xvfb is missing: apt-get install -y xvfb" >&2; exit 2; }

# A free display number.
display=""
for n in $(seq 80 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "window-bench: no free X display between :80 and :140" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# Wait for the server to take connections.
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "window-bench: Xvfb did not start on $display" >&2; exit 1; }
  sleep 0.1
done
sleep 0.2

# The X server's own CPU time, in clock ticks, from /proc.
xcpu() { awk '{print $14 + $15}' "/proc/$xvfb/stat" 2>/dev/null || echo 0; }
before=$(xcpu)
start=$(date +%s.%N)

status=0
QT_QPA_PLATFORM=xcb DISPLAY=$display "$bench" "$@" || status=$?

after=$(xcpu)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
  'BEGIN { printf "X server (Xvfb): %.2f s of CPU over %.1f s = %.1f%% of a core\n", t / hz, e - s, 100 * t / hz / (e - s) }'
exit "$status"
