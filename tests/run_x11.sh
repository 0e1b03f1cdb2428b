#!/usr/bin/env bash
# Runs a test program under a private X server, started for it and stopped
# afterwards.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "run_x11: Xvfb is missing (tools/setup.sh installs it)" >&2; exit 1; }

display=""
for n in $(seq 150 250); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "run_x11: no free X display" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done

DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
