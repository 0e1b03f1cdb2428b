#!/usr/bin/env bash
# Runs a test in an environment of its own, the same on every machine and
# for every user: a fresh, empty home with its own XDG folders (settings,
# data, cache, state, runtime) and temporary folder, all removed when the
# test ends, the locale C.UTF-8, and none of the variables through which the
# user's desktop, locale, Qt, fontconfig, sound or speech settings would
# reach the test. A test that needs a locale, a platform or a font set names
# it itself: as NAME=VALUE words before the command (as env takes them), or
# in what it starts. CTest runs every test through this script.
#
#   tests/environment.sh [NAME=VALUE...] [--] COMMAND [ARG...]
#
# What is taken away, and why:
# - the home and XDG folders: Qt reads its settings (QtProject.conf: the
#   file dialog's places; QtProject/qtlogging.ini: which messages it prints)
#   and the program its own from there, fontconfig the user's fonts and font
#   rules, openbox its window rules, D-Bus the user's services, Orca and
#   speech-dispatcher their speech settings, lintian and git theirs; and
#   tests must not leave settings in the user's home either;
# - LANG, LANGUAGE, LC_*: a locale the machine has not generated makes perl
#   (lintian) warn on stderr, one that it has makes Orca and the tools speak
#   and write in it;
# - QT_*, XDG_CURRENT_DESKTOP and the like: scaling, platform theme, style
#   and logging rules;
# - FONTCONFIG_*, FC_*: the user's font configuration and its debugging;
# - DISPLAY, WAYLAND_*, DBUS_*, AT_SPI_*, SESSION_MANAGER: the user's own
#   desktop, which a test must not reach (tests/session.sh starts one);
# - PULSE_*, PIPEWIRE_*, ALSA_*, AUDIODEV, SPEECHD_*, ESPEAK_*: the user's
#   sound and speech servers;
# - PYTHON*: the user's own Python modules and start-up code (and Python
#   writes no compiled files into the source tree).
# TMPDIR is kept when it names a folder that can be written (the package
# check builds a second clone there); the runtime folder, which holds the
# sockets of the buses, is always in /tmp, where a socket's path stays short.
#
# Exit status: the command's; 3 when the folders cannot be made.
set -euo pipefail

settings=()
while [ $# -gt 0 ]; do
    case "$1" in
    --) shift; break ;;
    [A-Za-z_]*=*) settings+=("$1"); shift ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "environment.sh: no command given" >&2; exit 2; }

# The variables of the user's own set-up, by name and by prefix.
while IFS= read -r name; do
    case "$name" in
    LANG | LANGUAGE | LC_* | LOCPATH | QT_* | QML_* | QML2_* | XDG_* | DESKTOP_SESSION | KDE_* | GNOME_* | \
        GTK_* | GDK_* | XMODIFIERS | NO_AT_BRIDGE | ACCESSIBILITY_ENABLED | FONTCONFIG_* | FC_* | DISPLAY | \
        XAUTHORITY | WAYLAND_* | DBUS_* | AT_SPI_* | SESSION_MANAGER | GSETTINGS_* | PULSE_* | PIPEWIRE_* | \
        ALSA_* | AUDIODEV | SPEECHD_* | ESPEAK_* | PYTHON* | TESSIVARNE_TEST_HOME)
        unset "$name"
        ;;
    esac
done < <(compgen -e)

base=${TMPDIR:-/tmp}
if [ ! -d "$base" ] || [ ! -w "$base" ]; then
    base=/tmp
fi
work=$(mktemp -d "$base/tessivarne-test.XXXXXX") || { echo "environment.sh: cannot make a folder in $base" >&2; exit 3; }
runtime=$(mktemp -d /tmp/tessivarne-run.XXXXXX) || { echo "environment.sh: cannot make a folder in /tmp" >&2; exit 3; }
chmod 700 "$runtime"
# Whatever the test leaves behind goes with the folders; a test started in
# the background is stopped with the command (tests/session.sh does that for
# what it starts).
trap 'rm -rf "$work" "$runtime"' EXIT
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/state" "$work/tmp"

export HOME=$work/home
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state
export XDG_RUNTIME_DIR=$runtime
export TMPDIR=$work/tmp
export LANG=C.UTF-8
export PYTHONDONTWRITEBYTECODE=1
# Tells the scripts run inside (tests/session.sh) that this is done.
export TESSIVARNE_TEST_HOME=$HOME

for setting in "${settings[@]}"; do
    export "${setting?}"
done

# In the background, so that a signal to this script ends the command and
# then the folders go.
"$@" &
command_pid=$!
trap 'kill -TERM "$command_pid" 2>/dev/null' INT TERM
status=0
wait "$command_pid" || status=$?
# A signal interrupts the first wait; the command's own status follows.
while kill -0 "$command_pid" 2>/dev/null; do
    wait "$command_pid" || status=$?
done
exit "$status"
