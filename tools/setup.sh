#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Installs only what is missing, so it is quick and safe to run again.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    # the translations: lupdate and lrelease, their CMake functions
    # (qt_add_translations), and Qt's own words in German and French for its
    # dialogs and buttons (qtbase_de.qm...)
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libbenchmark-dev
    fonts-dseg fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool imagemagick
    libxcb1-dev
    # the window's look at the session and accessibility buses before the
    # toolkit connects to them (platform/BusProbe)
    libdbus-1-dev
    clang libclang-rt-14-dev clang-format
    desktop-file-utils appstream dpkg-dev file lintian help2man
    # the length and complexity of each function of the product code
    pmccabe
    # the window read through the desktop's accessibility bus (tests/atspi/),
    # and its benchmark with accessibility on (bench/window-bench.sh --a11y)
    at-spi2-core dbus dbus-daemon python3-pyatspi gir1.2-atspi-2.0 procps
    # a window of another program over ours, to see what it repaints
    # (tests/atspi/check_latency.py)
    python3-xlib
    # the screen reader itself, beside a window manager that gives the
    # program's windows the focus (tests/atspi/check_speech.py)
    orca openbox x11-utils
    # and its speech as Orca installed with its recommended packages has
    # it: the speech server, a synthesizer and the audio plugins. Without a
    # synthesizer speech-dispatcher refuses to start; with one and no sound
    # card, a phrase sent to its default audio output never ends, and Orca
    # stops speaking. The Orca test routes a server of its own to libao's
    # null driver; installed here, every run shows that it does
    speech-dispatcher speech-dispatcher-audio-plugins speech-dispatcher-espeak-ng libao4
    # the window on Wayland: a compositor without a screen of its own (weston
    # with its headless backend, tests/session.sh --wayland) and Qt's
    # platform plugin for it, which the package recommends
    weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
