#!/usr/bin/python3
"""The window opens while a D-Bus bus takes connections but does not answer:
a socket that is never read given as AT_SPI_BUS_ADDRESS, as
DBUS_SESSION_BUS_ADDRESS or as the X root window's AT_SPI_BUS, or the daemon
of the accessibility bus or of the session bus stopped (SIGSTOP). The window
is shown within a bound and answers (Ctrl+Q ends the program), and stderr
says in one line which bus did not answer and what the user loses. A bus
that is absent, or answers, changes nothing: no line, and the window is on
the accessibility bus; nor does org.a11y.Bus stopped, which Qt does not wait
for, and which brings the window onto the bus once it answers.

    tests/session.sh --a11y /usr/bin/python3 check_silent_bus.py --program PATH

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL).
"""
import contextlib
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_client import find_application, focus_window, wait_until  # noqa: E402
from checks import argument_parser, expect, log, stop, verdict  # noqa: E402

# The probe has 2 s; the rest is the window's own start, on a slow machine
# or a sanitizer build. Without the probe the window never opens.
WINDOW_WITHIN = 10
QUIT_WITHIN = 5

SILENT = "did not answer within 2 s, so the window opens without it: "
NO_SCREEN_READER = "screen readers will not see this window"
NO_GLOBAL_MENU = "a desktop-wide menu bar will not show its menus"
ACCESSIBILITY_LINE = f"tessivarne: the accessibility bus {SILENT}{NO_SCREEN_READER}\n"
SESSION_LINE = f"tessivarne: the session bus {SILENT}{NO_SCREEN_READER}, and {NO_GLOBAL_MENU}\n"
BOTH_LINE = ("tessivarne: the session bus and the accessibility bus did not answer within 2 s, so the window"
             f" opens without them: {NO_SCREEN_READER}, and {NO_GLOBAL_MENU}\n")


def silent_socket(path):
    """A socket that takes every connection and never reads from it: the
    D-Bus handshake never completes. Its address."""
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(64)
    taken = []

    def take():
        while True:
            connection, _ = server.accept()
            taken.append(connection)

    threading.Thread(target=take, daemon=True).start()
    return f"unix:path={path}"


def session_pid(name):
    """The process id that tests/session.sh started for NAME."""
    for word in os.environ.get("TESSIVARNE_SESSION_PIDS", "").split():
        key, _, pid = word.partition(":")
        if key == name:
            return int(pid)
    raise RuntimeError(f"tests/session.sh started no {name}")


@contextlib.contextmanager
def stopped(name):
    """The session's process of that name stopped (SIGSTOP) while the block
    runs, and continued after it, however it ends."""
    pid = session_pid(name)
    os.kill(pid, signal.SIGSTOP)
    try:
        yield
    finally:
        os.kill(pid, signal.SIGCONT)


@contextlib.contextmanager
def root_window_bus(address):
    """The X root window's AT_SPI_BUS property set to the address while the
    block runs, and taken away after it."""
    subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address],
                   check=True, timeout=10)
    try:
        yield
    finally:
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], timeout=10)


def window_shown(pid):
    """Whether the X server shows a window of the process."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=10)
    return bool(found.stdout.split())


def quits_on_ctrl_q(process):
    """Whether the program, its window given the focus, ends on Ctrl+Q as a
    user ends it: its thread handles the window's events, and waits on no
    bus."""
    focus_window(process.pid)
    subprocess.run(["xdotool", "key", "ctrl+q"], capture_output=True, timeout=10)
    try:
        return process.wait(timeout=QUIT_WITHIN) == 0
    except subprocess.TimeoutExpired:
        return False


def start(program, what, line, on_the_bus=False, once_shown=None, **environment):
    """Starts the program with the environment changed so, and checks that
    its window is shown within the bound and ends on Ctrl+Q, and that stderr
    is the line (or nothing); with on_the_bus, that the window is on the
    accessibility bus, after once_shown() where given."""
    env = dict(os.environ, **environment)
    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    try:
        shown = wait_until(lambda: window_shown(process.pid), WINDOW_WITHIN, step=0.05)
        took = time.monotonic() - started
        expect(shown, f"{what}: the window is shown within {WINDOW_WITHIN} s"
               + (f" ({took:.1f} s)" if shown else ""))
        if shown and once_shown:
            once_shown()
        if shown and on_the_bus:
            expect(wait_until(lambda: find_application("Tessivarne"), 20),
                   f"{what}: the window is on the accessibility bus")
        if shown:
            expect(quits_on_ctrl_q(process), f"{what}: the window answers: Ctrl+Q ends the program")
    finally:
        stop(process)
    said = process.stderr.read()
    expect(said == line, f"{what}: stderr is {line.strip() or 'empty'!r}"
           + ("" if said == line else f" (it is {said.strip()!r})"))


def main():
    args = argument_parser().parse_args()
    program = args.program
    with tempfile.TemporaryDirectory() as folder:
        never_read = silent_socket(os.path.join(folder, "silent"))
        start(program, "AT_SPI_BUS_ADDRESS never read", ACCESSIBILITY_LINE, AT_SPI_BUS_ADDRESS=never_read)
        start(program, "DBUS_SESSION_BUS_ADDRESS never read", SESSION_LINE,
              DBUS_SESSION_BUS_ADDRESS=never_read)
        with root_window_bus(never_read):
            start(program, "the root window's AT_SPI_BUS never read", ACCESSIBILITY_LINE)
        with stopped("a11y-bus"):
            start(program, "the accessibility bus stopped", ACCESSIBILITY_LINE)
        # Qt's bridge only asks org.a11y.Bus, and connects once it answers:
        # the window does not wait for it, and is on the bus once it answers,
        # late.
        with stopped("a11y-launcher"):
            start(program, "org.a11y.Bus (at-spi-bus-launcher) stopped, then continued", "", on_the_bus=True,
                  once_shown=lambda: os.kill(session_pid("a11y-launcher"), signal.SIGCONT))
        with stopped("session-bus"):
            start(program, "the session bus stopped", SESSION_LINE)
            with root_window_bus(never_read):
                start(program, "the session bus stopped, the root window's AT_SPI_BUS never read", BOTH_LINE)
        start(program, "AT_SPI_BUS_ADDRESS of no socket", "",
              AT_SPI_BUS_ADDRESS=f"unix:path={os.path.join(folder, 'none')}")
        start(program, "buses that answer", "", on_the_bus=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
