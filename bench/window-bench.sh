#!/usr/bin/env bash
# Runs bench_window in the real window on the private desktop of
# tests/session.sh (an X server of its own, Xvfb), so that painting goes
# through X as it does on a desktop.
#
#   bench/window-bench.sh [--a11y | --a11y-listener] [--pin CPUS] [--pin-desktop CPUS] [BENCH_WINDOW_ARGS...]
#                                                         e.g. --seconds 10, --soak 600
#
# --a11y turns accessibility on as a desktop with assistive technology does:
# the desktop has the D-Bus session with the AT-SPI bus and its registry
# (session.sh --a11y), which makes Qt's AT-SPI bridge active.
# --a11y-listener also listens to the window as a screen reader does
# (session.sh --listen), so that Qt sends its events over the bus, and
# prints what was heard at the end.
#
# --pin runs bench_window on the given processors (taskset -c), and
# --pin-desktop moves the X server, the AT-SPI processes and the listener to
# others, so that the window and what serves it do not take turns on one
# processor of a shared machine.
#
# BENCH_WINDOW names the program (default: build/bench/bench_window of this
# project). Prints what bench_window prints, then the X server's own CPU use
# and, with accessibility, that of the AT-SPI processes and of the listener.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=${BENCH_WINDOW:-$here/build/bench/bench_window}
a11y=""
pin=""
pin_desktop=""
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --a11y) a11y=bridge ;;
    --a11y-listener) a11y=listener ;;
    --pin) pin=$2; shift ;;
    --pin-desktop) pin_desktop=$2; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
[ -x "$bench" ] || {
  echo "window-bench: bench_window not found; build it (cmake --build BUILD --target bench_window) or set BENCH_WINDOW" >&2
  exit 2
}

# This script runs again as the command of the private desktop; that second
# run finds the desktop's processes in TESSIVARNE_SESSION_PIDS.
if [ -z "${TESSIVARNE_SESSION_PIDS:-}" ]; then
  heard=$(mktemp -d)
  trap 'rm -rf "$heard"' EXIT
  desktop=()
  [ -n "$a11y" ] && desktop=(--a11y)
  [ "$a11y" = listener ] && desktop=(--listen "$heard/heard.txt")
  # No time limit: a soak runs as long as it was asked to. The desktop lives
  # in a session of its own, away from the terminal's Ctrl-C, so a signal
  # here is passed on to it.
  again=()
  [ -n "$a11y" ] && again+=("--$([ "$a11y" = bridge ] && echo a11y || echo a11y-listener)")
  [ -n "$pin" ] && again+=(--pin "$pin")
  [ -n "$pin_desktop" ] && again+=(--pin-desktop "$pin_desktop")
  "$here/tests/session.sh" --limit 0 "${desktop[@]}" -- "$here/bench/window-bench.sh" "${again[@]}" "${args[@]}" &
  session=$!
  trap 'kill -TERM "$session" 2>/dev/null || true' INT TERM
  status=0
  wait "$session" || status=$?
  # A signal ends the wait early; the desktop then still has to stop.
  while kill -0 "$session" 2>/dev/null; do
    status=0
    wait "$session" || status=$?
  done
  if [ -s "$heard/heard.txt" ]; then
    echo "AT-SPI listener heard:"
    cat "$heard/heard.txt"
  fi
  exit "$status"
fi

# On the desktop of session.sh: its X server, and the AT-SPI processes (the
# session bus, the launcher and the AT-SPI bus it started, the registry)
# apart from the listener.
xvfb=""
a11y_pids=()
listener=""
for named in $TESSIVARNE_SESSION_PIDS; do
  case ${named%%:*} in
    xserver) xvfb=${named#*:} ;;
    listener) listener=${named#*:} ;;
    *) a11y_pids+=("${named#*:}") ;;
  esac
done
[ -n "$xvfb" ] || { echo "window-bench: TESSIVARNE_SESSION_PIDS names no X server" >&2; exit 1; }
if [ "$a11y" = listener ] && [ -z "$listener" ]; then
  echo "window-bench: --a11y-listener runs with a listener (session.sh --listen)" >&2
  exit 1
fi

if [ -n "$pin_desktop" ]; then
  for p in "$xvfb" "${a11y_pids[@]}" $listener; do
    taskset -pac "$pin_desktop" "$p" >/dev/null 2>&1 || true
  done
fi
run=("$bench")
[ -n "$pin" ] && run=(taskset -c "$pin" "$bench")

# A process's CPU time, in clock ticks, from /proc.
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
a11y_cpu() {
  local sum=0 p
  for p in "${a11y_pids[@]}"; do sum=$((sum + $(cpu_of "$p"))); done
  echo "$sum"
}
x_before=$(cpu_of "$xvfb")
a_before=$(a11y_cpu)
l_before=$([ -z "$listener" ] || cpu_of "$listener")
start=$(date +%s.%N)

status=0
"${run[@]}" "${args[@]}" || status=$?

end=$(date +%s.%N)
share() {
  awk -v t="$2" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" -v what="$1" \
    'BEGIN { printf "%s: %.2f s of CPU over %.1f s = %.1f%% of a core\n", what, t / hz, e - s, 100 * t / hz / (e - s) }'
}
share "X server (Xvfb)" $(($(cpu_of "$xvfb") - x_before))
if [ -n "$a11y" ]; then
  share "AT-SPI buses and registry" $(($(a11y_cpu) - a_before))
fi
if [ -n "$listener" ]; then
  share "AT-SPI listener" $(($(cpu_of "$listener") - l_before))
fi
exit "$status"
