#!/usr/bin/env bash
# Runs a command on a private desktop: an X server (Xvfb) on a display of
# its own, or with --wayland a Wayland compositor, a private runtime folder,
# and on request a window manager and the accessibility bus as a screen
# reader finds one. Qt programs the command starts show their windows there
# (QT_QPA_PLATFORM=xcb, or wayland). Everything started here is stopped when
# the command ends, whatever its outcome. The tests and the benchmarks that
# need a display all run through this script.
#
#   tests/session.sh [--wayland] [--a11y] [--listen FILE] [--window-manager] [--limit SECONDS]
#                    [--screen WxH] [--] COMMAND [ARG...]
#
#   --wayland         a Wayland desktop in place of the X server: weston with
#                     its headless backend (no screen, no input devices) and
#                     its desktop shell, which manages the windows itself;
#                     Qt programs use Qt's Wayland plugin (qt6-wayland).
#                     No --window-manager with it
#   --a11y            also a D-Bus session bus, the accessibility bus
#                     (at-spi-bus-launcher, with accessibility switched on)
#                     and its registry (at-spi2-registryd): Qt programs turn
#                     their accessibility bridge on and register with it
#   --listen FILE     also listen to that bus as a screen reader does (every
#                     object, focus and window event) while the command runs,
#                     and write what was heard to FILE: for the benchmarks;
#                     implies --a11y
#   --window-manager  also a window manager (openbox), which gives windows
#                     the keyboard focus as a desktop does
#   --limit SECONDS   stop the command after this long (default 120; 0: no
#                     limit)
#   --screen WxH      the screen's size (default 1024x768): room for windows
#                     shown at twice their size
#
# Without --a11y the command reaches no D-Bus session bus: the desktop's own,
# if there is one, is no part of the private one.
#
# The desktop, and the command, run in the environment of
# tests/environment.sh: a home and XDG folders of their own, none of the
# user's settings (the window manager's, Qt's, fontconfig's, the locale).
#
# The command finds the process ids of what was started for it in
# TESSIVARNE_SESSION_PIDS, as NAME:PID words (xserver or compositor,
# window-manager, session-bus, a11y-launcher, a11y-bus, registry, listener),
# e.g. to read their CPU time from /proc/PID/stat.
#
# Exit status: the command's; 124 when it ran out of time; 3 when the desktop
# could not be started; 77 (a skipped test, to CTest) when a program it needs
# is missing, said in one line. Needs xvfb (or weston and qt6-wayland), and
# for the options dbus, at-spi2-core and openbox (tools/setup.sh installs
# them).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# CTest runs this in that environment already; by hand it is made here.
if [ -z "${TESSIVARNE_TEST_HOME:-}" ]; then
    exec "$here/environment.sh" "$0" "$@"
fi

# Everything runs in a session of its own, so that at the end whatever is
# left of it (a bus-activated service, a grandchild) can be found and stopped.
if [ "$(ps -o sid= -p $$ | tr -d ' ')" != "$$" ]; then
    exec setsid --wait "$0" "$@"
fi

with_wayland=""
with_a11y=""
listen=""
with_window_manager=""
limit=120
screen=1024x768
while [ $# -gt 0 ]; do
    case "$1" in
    --wayland) with_wayland=1; shift ;;
    --a11y) with_a11y=1; shift ;;
    --listen) listen=$2; with_a11y=1; shift 2 ;;
    --window-manager) with_window_manager=1; shift ;;
    --limit) limit=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "session.sh: no command given" >&2; exit 2; }
if [ -n "$with_wayland" ] && [ -n "$with_window_manager" ]; then
    echo "session.sh: --window-manager is for X: on Wayland the compositor manages the windows" >&2
    exit 2
fi

launcher=/usr/libexec/at-spi-bus-launcher
if [ -n "$with_wayland" ]; then
    needed=(weston)
    # Qt's Wayland platform plugin, without which a Qt program does not start.
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
        { echo "session.sh: Qt's Wayland plugin is missing (tools/setup.sh installs qt6-wayland)" >&2; exit 77; }
else
    needed=(Xvfb)
fi
[ -n "$with_a11y" ] && needed+=(dbus-daemon dbus-send "$launcher")
[ -n "$with_window_manager" ] && needed+=(openbox xprop)
for program in "${needed[@]}"; do
    command -v "$program" >/dev/null || { echo "session.sh: $program is missing (tools/setup.sh installs it)" >&2; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessivarne-session.XXXXXX")
started=()  # the processes started here, oldest first
named=()    # NAME:PID of each, and of the accessibility bus, for the command

note() { echo "session.sh: $*" >&2; }

running() {
    # A zombie does not count: it has ended and waits to be reaped.
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# The processes of this session other than this script, from /proc.
leftovers() {
    local dir stat fields
    for dir in /proc/[0-9]*; do
        [ "${dir#/proc/}" = "$$" ] || [ "${dir#/proc/}" = "$BASHPID" ] && continue
        read -r stat 2>/dev/null <"$dir/stat" || continue
        stat=${stat##*) }
        read -r -a fields <<<"$stat"
        [ "${fields[3]}" = "$$" ] && [ "${fields[0]}" != Z ] && echo "${dir#/proc/}"
    done
    return 0
}

stop_all() {
    local status=$?
    set +e
    trap - EXIT INT TERM
    # Newest first: the command, the listener, the registry, the
    # accessibility bus, the session bus, the window manager, the X server
    # or the compositor.
    local i pid
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill -TERM "${started[i]}" 2>/dev/null
    done
    for _ in $(seq 50); do
        local left=0
        for pid in "${started[@]}"; do running "$pid" && left=1; done
        [ $left = 0 ] && break
        sleep 0.1
    done
    # What the buses started on their own, and anything that outlived its
    # parent.
    local rest
    rest=$(leftovers)
    if [ -n "$rest" ]; then
        for pid in $rest; do
            note "stopping what was left: $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")"
        done
        # shellcheck disable=SC2086
        kill -TERM $rest 2>/dev/null
        for _ in $(seq 30); do
            rest=$(leftovers)
            [ -z "$rest" ] && break
            sleep 0.1
        done
        # shellcheck disable=SC2086
        [ -n "$rest" ] && kill -KILL $rest 2>/dev/null
    fi
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# until_ready SECONDS PID COMMAND...: waits until COMMAND succeeds, while PID runs.
until_ready() {
    local tries=$(($1 * 20)) pid=$2
    shift 2
    while ! "$@" >/dev/null 2>&1; do
        running "$pid" || return 1
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.05
    done
}

# A private runtime folder (Qt wants it 0700 and ours), no settings written.
# It holds the buses' sockets, so it lies where a socket's path stays short
# (tests/environment.sh makes it in /tmp), not in TMPDIR.
runtime=$XDG_RUNTIME_DIR/session
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY

if [ -n "$with_wayland" ]; then
    # The compositor listens on a socket of its own in the private runtime
    # folder; it reads no weston.ini, and never blanks or locks its screen.
    unset DISPLAY
    export WAYLAND_DISPLAY=wayland-tessivarne
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width="${screen%x*}" \
        --height="${screen#*x}" --idle-time=0 --no-config --log="$work/weston.log" >"$work/weston.out" 2>&1 &
    started+=($!)
    named+=("compositor:$!")
    until_ready 10 "${started[-1]}" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
        { note "weston did not start"; cat "$work/weston.log" >&2; exit 3; }
else
    # The X server picks a free display itself and tells which.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen}x24" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    started+=($!)
    named+=("xserver:$!")
    until_ready 10 "${started[-1]}" test -s "$work/display" || { note "Xvfb did not start"; exit 3; }
    export DISPLAY=":$(head -n 1 "$work/display")"
fi

# A window manager, once the X server is there.
if [ -n "$with_window_manager" ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started+=($!)
    named+=("window-manager:$!")
    # It manages the screen once the root window names its check window.
    managing() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
    until_ready 10 "${started[-1]}" managing || { note "the window manager did not start"; exit 3; }
fi

if [ -n "$with_a11y" ]; then
    # The session bus; --nofork keeps it a child of this script.
    dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=3 \
        3>"$work/bus" >"$work/dbus.log" 2>&1 &
    started+=($!)
    named+=("session-bus:$!")
    until_ready 10 "${started[-1]}" test -s "$work/bus" || { note "the session bus did not start"; exit 3; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS

    # The accessibility bus, switched on (org.a11y.Status.IsEnabled), as the
    # desktop does when a screen reader runs. Its name is watched with
    # NameHasOwner only: a call to org.a11y.Bus itself before the launcher owns
    # the name would make the session bus start a second launcher of its own.
    "$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
    started+=($!)
    named+=("a11y-launcher:$!")
    a11y_bus_owned() {
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true
    }
    until_ready 10 "${started[-1]}" a11y_bus_owned || { note "the accessibility bus did not start"; exit 3; }
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    a11y_bus=${a11y_bus//[[:space:]]/}
    [[ $a11y_bus == unix:* ]] || { note "no address for the accessibility bus"; exit 3; }
    # pid_on_a11y NAME: the process id of NAME's owner on the accessibility bus.
    pid_on_a11y() {
        dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" | awk '{print $2}'
    }
    # The bus itself answers for its own name; the launcher stops it.
    bus=$(pid_on_a11y org.freedesktop.DBus) || bus=""
    [[ $bus =~ ^[0-9]+$ ]] && named+=("a11y-bus:$bus")

    # The registry, which the accessibility bus starts on demand: started now,
    # so that the first program finds it, and its process noted to be stopped.
    dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 >/dev/null ||
        { note "the registry did not start"; exit 3; }
    registry=$(pid_on_a11y org.a11y.atspi.Registry)
    [[ $registry =~ ^[0-9]+$ ]] && started+=("$registry") && named+=("registry:$registry")
fi

# What the command's Qt programs need: the X platform or Wayland's (the
# accessibility bridge is part of either), and with the accessibility bus
# the bridge on even where the desktop's setting is not read.
if [ -n "$with_wayland" ]; then
    export QT_QPA_PLATFORM=wayland
else
    export QT_QPA_PLATFORM=xcb
fi
if [ -n "$with_a11y" ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

if [ -n "$listen" ]; then
    /usr/bin/python3 "$here/atspi/listen.py" --ready "$work/listening" --out "$listen" >"$work/listen.log" 2>&1 &
    started+=($!)
    named+=("listener:$!")
    # Listening starts once its listeners are registered.
    until_ready 10 "${started[-1]}" test -e "$work/listening" ||
        { note "the listener did not start"; cat "$work/listen.log" >&2; exit 3; }
fi
TESSIVARNE_SESSION_PIDS="${named[*]}"
export TESSIVARNE_SESSION_PIDS

# The command runs in the background so that a signal to this script stops
# everything at once rather than after the command.
timeout --kill-after=5 "$limit" "$@" &
started+=($!)
set +e
wait "${started[-1]}"
status=$?
set -e
[ $status = 124 ] && note "the command ran out of time ($limit s)"
exit $status
