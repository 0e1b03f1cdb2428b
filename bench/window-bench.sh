#!/usr/bin/env bash
# Runs bench_window in the real window on a private X server (Xvfb), so that
# painting goes through X as it does on a desktop.
#
#   bench/window-bench.sh [--a11y | --a11y-listener] [BENCH_WINDOW_ARGS...]   e.g. --seconds 10, --soak 600
#
# --a11y turns accessibility on as a desktop with assistive technology does:
# a private D-Bus session with the AT-SPI bus and its registry, which makes
# Qt's AT-SPI bridge active (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 besides).
# --a11y-listener also listens to the window as a screen reader does
# (bench/a11y-listener.py), so that Qt sends its events over the bus.
#
# BENCH_WINDOW names the program (default: build/bench/bench_window of this
# project). Prints what bench_window prints, then the X server's own CPU use
# and, with accessibility, that of the AT-SPI processes.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=${BENCH_WINDOW:-$here/build/bench/bench_window}
a11y=""
args=()
for a in "$@"; do
  case $a in
    --a11y) a11y=bridge ;;
    --a11y-listener) a11y=listener ;;
    *) args+=("$a") ;;
  esac
done
[ -x "$bench" ] || {
  echo "window-bench: bench_window not found; build it (cmake --build BUILD --target bench_window) or set BENCH_WINDOW" >&2
  exit 2
}
command -v Xvfb >/dev/null || { echo "window-bench: Xvfb is missing: apt-get install -y xvfb" >&2; exit 2; }
launcher_bin=/usr/libexec/at-spi-bus-launcher
if [ -n "$a11y" ]; then
  [ -x "$launcher_bin" ] && command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || {
    echo "window-bench: --a11y needs at-spi2-core and dbus-daemon: tools/setup.sh installs them" >&2
    exit 2
  }
fi

# Everything started here is stopped on exit, newest first.
display=""
xvfb=""
dbus=""
launcher=""
registry=""
listener=""
runtime=$(mktemp -d)  # Qt wants a private runtime directory; the session bus lives here too
chmod 700 "$runtime"
# stop PID: asks the process to end, and ends it after 5 s if it has not.
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  stop "$listener"
  # The registry is started by the AT-SPI bus, not by this script: it is
  # not a child, so only a signal is sent.
  [ -z "$registry" ] || kill "$registry" 2>/dev/null || true
  stop "$launcher"  # takes the AT-SPI bus's own dbus-daemon with it
  stop "$dbus"
  stop "$xvfb"
  rm -rf "$runtime"
}
trap cleanup EXIT

# wait_for PID CMD...: polls CMD for up to 10 s; fails if PID exits first.
wait_for() {
  local pid=$1
  shift
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# A private X server on a free display number. Another one may take the same
# number at the same moment: then this one exits, and the next number is tried.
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

env_a11y=()
if [ -n "$a11y" ]; then
  # The session bus, then the AT-SPI bus. Qt only watches for org.a11y.Bus,
  # so the launcher must own it before the program starts; poll with
  # NameHasOwner, as a call to org.a11y.Bus itself before then would make
  # the session bus start a second launcher of its own.
  dbus-daemon --session --nofork --nopidfile --address="unix:dir=$runtime" --print-address=3 \
    3>"$runtime/bus" >/dev/null 2>&1 &
  dbus=$!
  wait_for "$dbus" test -s "$runtime/bus" || { echo "window-bench: the D-Bus session did not start" >&2; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$runtime/bus")
  # The AT-SPI bus puts its socket in the runtime directory, else in ~/.cache.
  export XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory
  unset AT_SPI_BUS_ADDRESS
  "$launcher_bin" --launch-immediately --a11y=1 >/dev/null 2>&1 &
  launcher=$!
  owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true
  }
  wait_for "$launcher" owned || { echo "window-bench: the AT-SPI bus did not start" >&2; exit 1; }
  a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 >/dev/null
  registry=$(dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
    string:org.a11y.atspi.Registry | awk '{print $2}')
  [[ $registry =~ ^[0-9]+$ ]] || { echo "window-bench: the AT-SPI registry did not start" >&2; exit 1; }
  if [ "$a11y" = listener ]; then
    /usr/bin/python3 "$here/bench/a11y-listener.py" >"$runtime/listener.out" 2>"$runtime/listener" &
    listener=$!
    wait_for "$listener" grep -q ready "$runtime/listener" \
      || { echo "window-bench: the AT-SPI listener did not start" >&2; cat "$runtime/listener" >&2; exit 1; }
  fi
  env_a11y=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
fi

# A process's CPU time, in clock ticks, from /proc; the AT-SPI processes are
# the launcher and its bus, the registry and the session bus.
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
a11y_pids() {
  [ -n "$a11y" ] || return 0
  echo "$dbus" "$launcher" "$registry"
  pgrep -P "$launcher" || true
}
a11y_cpu() {
  local sum=0 p
  for p in $(a11y_pids); do sum=$((sum + $(cpu_of "$p"))); done
  echo "$sum"
}
x_before=$(cpu_of "$xvfb")
a_before=$(a11y_cpu)
l_before=$([ -z "$listener" ] || cpu_of "$listener")
start=$(date +%s.%N)

status=0
env QT_QPA_PLATFORM=xcb DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" "${env_a11y[@]}" \
  "$bench" "${args[@]}" || status=$?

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
  stop "$listener"
  listener=""
  cat "$runtime/listener.out"
fi
exit "$status"
