#!/usr/bin/python3
"""What the screen reader Orca says of the program, every action a real key
press: Orca is started on the private desktop of tests/session.sh, which has
a window manager (openbox) and the accessibility bus, with settings of its
own in a fresh folder and a debug log, whose SPEECH OUTPUT lines are what a
user would hear.

    tests/session.sh --a11y --window-manager --limit 150 /usr/bin/python3 check_speech.py --program PATH [--locale de_DE]

The keys, and what must be heard after them:
- the window opens with the focus in the force field: its whole text, 200;
- in the force field, Home: the character at the caret, 2; Ctrl+Right to
  its end: the word passed, 200 (the window answers the word at the end of
  its text); typing 5 at the end and BackSpace: the 5 deleted;
- Tab to the rest mass and to the length: their whole texts, 4 and 0,8 (in
  a decimal-comma locale; 0.8 in a decimal-point one);
- Down on the time factor's spin button: the new factor, 100; Down on a
  spin button of decimal places: "11 decimal places";
- a run started at k = 1000 and stopped: the velocity as the display shows
  it, with its unit, and nothing of the figures while the run went on;
- a run that reaches the speed of light (200000000 N on 4 kg, in its tenth
  tick): that the speed of light is reached, with the velocity shown;
- View > Chart of the run: the chart's window as a frame;
- Ctrl+Q ends the program.

Orca writes its log in blocks, so the speech is read once Orca has ended;
each key's part of it is told by the log's time stamps. What the program
does meanwhile is followed on the bus, as check_window.py does.

Exit status 0 when everything holds, 1 when something does not (each check
is listed as ok or FAIL, and every key with what Orca said after it), 2 when
Orca or the program could not be started.
"""
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_client import find, pump, safe, text_of, wait_until  # noqa: E402
from checks import (  # noqa: E402
    argument_parser, decimal_separator, expect, expect_to_fail, failures, locale_environment, log,
    program_on_the_bus, stop, verdict)

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
INITIALIZE = "Initaliz"
STOP = "Stop !"
FACTOR_SPIN = "Time fast-forward factor"
PLACES_SPIN = "Decimal places of acceleration and velocity"
FORCE = "Force"
MASS = "Rest mass"
LENGTH = "Length"
VELOCITY = "Velocity"
CHART_TITLE = "Tessivarne Brondimaxel! - Chart"

# The chart's window is told to be a frame by work on the chart window; while
# that was not on this branch, the check was reported and not counted. It is
# now, and the check counts.
CHART_FRAME_EXPECTED_TO_FAIL = False

# Orca's debug log: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'words'" followed by
# the voice, a dict, on the same line.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{.*\}\s*$")

def now():
    """The time of day as Orca stamps its log lines, in seconds."""
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def speech_lines(path):
    """(time of day in seconds, words) for each line Orca spoke."""
    spoken = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = SPEECH.match(line)
            if m:
                h, mi, s, words = m.groups()
                spoken.append((int(h) * 3600 + int(mi) * 60 + float(s), words))
    return spoken


def key(*names):
    """Real key presses, to the window that has the keyboard focus."""
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


class Desktop:
    """Orca and the program, each stopped at the end."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="tessivarne-orca.")
        self.orca_log = os.path.join(self.work, "orca-debug.log")
        self.processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start_orca(self, args):
        """Orca, in a process namespace of its own where one can be made.
        Started with --replace, Orca ends every other Orca of the same user,
        also one that another run of this test has on another private
        desktop of the same machine; in its own namespace it sees no other.
        The namespace's first process is Orca itself, which ends it."""
        isolate = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
        if os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
                [*isolate, "true"], capture_output=True, timeout=10).returncode == 0:
            return self.start([*isolate, *args])
        return self.start(args)

    def stop_orca(self, process, seconds=15):
        """Lets Orca end as on a signal, writing out its log; after
        `seconds`, it is killed."""
        try:
            with open(f"/proc/{process.pid}/task/{process.pid}/children", encoding="ascii") as f:
                inner = [int(pid) for pid in f.read().split()]
        except OSError:
            inner = []
        if process.poll() is not None or not inner or process.args[0] != "unshare":
            stop(process, seconds)
            return
        # unshare itself ignores the signal; Orca, the first process inside,
        # takes it.
        os.kill(inner[0], signal.SIGTERM)
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            process.kill()  # and with it Orca
            process.wait()

    def close(self):
        for process in reversed(self.processes):
            stop(process, 5)
        shutil.rmtree(self.work, ignore_errors=True)


class Focus:
    """The name and role of each object that took the focus, as the bus
    tells them."""

    def __init__(self):
        self.history = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1 == 1:
            self.history.append((safe(lambda: event.source.getRoleName()), safe(lambda: event.source.name)))

    def last(self):
        return self.history[-1] if self.history else (None, None)

    def reaches(self, role, name, seconds=10):
        return bool(wait_until(lambda: self.last() == (role, name), seconds))


def tab_to(focus, role, name, settle, most=16):
    """Tab until the object has the focus, and let Orca speak of it."""
    for _ in range(most):
        if focus.last() == (role, name):
            break
        key("Tab")
        focus.reaches(role, name, 1.0)
    pump(settle)
    return expect(focus.last() == (role, name), f"Tab reaches the {role} {name!r}")


def on_the_bus(name):
    """Whether an application of that name has registered, windows or not."""
    desktop = pyatspi.Registry.getDesktop(0)
    return any(safe(lambda: desktop.getChildAtIndex(i).name) == name for i in range(desktop.childCount))


class Stuck(Exception):
    """The window no longer answers over the bus."""


def still_answers(node, what):
    """Goes on only while the window answers: a window caught in an endless
    loop would leave every later key unheard."""
    if safe(lambda: node.queryText().characterCount) is None:
        raise Stuck(what)


def main():
    parser = argument_parser(locale=True)
    # How long Orca is given to speak after each key.
    parser.add_argument("--settle", type=float, default=1.5)
    args = parser.parse_args()
    # An answer over the bus takes milliseconds; one that has not come in
    # 10 s will not come.
    Atspi.set_timeout(10000, 10000)
    for needed in ("orca", "xdotool"):
        if shutil.which(needed) is None:
            log(f"FAIL {needed} is missing (tools/setup.sh installs it)")
            return 2
    # A window manager gives the program's windows the keyboard focus, as on
    # a desktop; Orca speaks what has it.
    if "window-manager:" not in os.environ.get("TESSIVARNE_SESSION_PIDS", ""):
        log("FAIL no window manager: run this on the desktop of session.sh --window-manager")
        return 2

    desktop = Desktop()
    paused_velocity = ended_velocity = None  # as the velocity display shows them
    marks = []  # (time of day, what was done), in order

    def mark(what):
        marks.append((now(), what))
        log(f"--   {what}")

    try:
        prefs = os.path.join(desktop.work, "orca-settings")
        os.mkdir(prefs)
        orca = desktop.start_orca(["orca", "--replace", "-u", prefs, "--debug-file", desktop.orca_log])
        if not wait_until(lambda: on_the_bus("orca"), 30):
            log("FAIL Orca did not show up on the accessibility bus")
            return 2
        pump(1.0)  # its listeners are registered once its first script is up
        focus = Focus()

        mark("the program opens")
        program = desktop.start([args.program], env=locale_environment(args.locale))
        app = program_on_the_bus()
        if app is None:
            return 2
        if not expect(focus.reaches("text", FORCE, 15), "the force field has the focus when the window opens"):
            return 1
        pump(args.settle)
        velocity = find(app, "label", VELOCITY)
        force = find(app, "text", FORCE)

        # The caret moves, and a character typed and deleted, in the force
        # field; then on to the next inputs.
        mark("Home in the force field")
        key("Home")
        pump(args.settle)
        mark("Ctrl+Right in the force field")
        key("ctrl+Right")
        pump(args.settle)
        mark("End and 5 in the force field")
        key("End", "5")
        pump(args.settle)
        mark("BackSpace in the force field")
        key("BackSpace")
        pump(args.settle)
        still_answers(force, "after the keys in the force field")
        mark("Tab to the rest mass")
        key("Tab")
        focus.reaches("text", MASS, 5)
        pump(args.settle)
        mark("Tab to the length")
        key("Tab")
        focus.reaches("text", LENGTH, 5)
        pump(args.settle)

        # A step of the time factor, and one of the places, each undone.
        tab_to(focus, "spin button", FACTOR_SPIN, args.settle)
        mark("Down on the time factor")
        key("Down")
        pump(args.settle)
        mark("Up on the time factor")
        key("Up")
        pump(args.settle)
        tab_to(focus, "spin button", PLACES_SPIN, args.settle)
        mark("Down on the places of acceleration and velocity")
        key("Down")
        pump(args.settle)
        mark("Up on the places of acceleration and velocity")
        key("Up")
        pump(args.settle)

        # A run at k = 1000, stopped from the keyboard.
        tab_to(focus, "push button", ACCELERATE, args.settle)
        mark("Return on Accelerate: the run")
        key("Return")
        expect(focus.reaches("push button", STOP), "the run gives Stop the focus")
        pump(1.5)
        mark("Return on Stop: the pause")
        key("Return")
        expect(focus.reaches("push button", ACCELERATE), "the pause gives Accelerate the focus")
        pump(args.settle)
        paused_velocity = text_of(velocity)

        # A fresh start, and a run that reaches the speed of light.
        tab_to(focus, "push button", INITIALIZE, args.settle)
        mark("Return on Initaliz")
        key("Return")
        focus.reaches("text", FORCE)
        pump(0.5)
        key("ctrl+a", *"200000000")
        tab_to(focus, "push button", ACCELERATE, args.settle)
        mark("Return on Accelerate: the run to the speed of light")
        key("Return")
        expect(focus.reaches("push button", INITIALIZE), "the end gives Initaliz the focus")
        pump(args.settle)
        ended_velocity = text_of(velocity)

        # The chart, from the menu.
        mark("View > Chart of the run")
        key("alt+v")
        pump(0.5)
        key("c")
        pump(2 * args.settle)

        mark("Ctrl+Q")
        key("ctrl+q")
        try:
            expect(program.wait(timeout=10) == 0, "Ctrl+Q ends the program")
        except subprocess.TimeoutExpired:
            expect(False, "Ctrl+Q ends the program")
        mark("the end")

        # Orca writes its log out as it ends.
        if orca.poll() is not None:
            log("FAIL Orca ended before the test did (did another Orca start on this machine?)")
            failures.append("Orca ran to the end")
        desktop.stop_orca(orca, 15)
    except Stuck as stuck:
        expect(False, f"the window still answers {stuck}")
        desktop.stop_orca(orca, 15)
    finally:
        spoken = speech_lines(desktop.orca_log) if os.path.exists(desktop.orca_log) else []
        desktop.close()

    def said_after(what, late=False):
        """What Orca said from that mark to the next one; late: to the one
        after, for words that may come late on a busy machine."""
        for i, (at, name) in enumerate(marks):
            if name == what:
                j = i + 2 if late else i + 1
                end = marks[j][0] if j < len(marks) else float("inf")
                return [words for t, words in spoken if at <= t < end]
        return []

    log("== What Orca said")
    for at, name in marks:
        log(f"-- {name}")
        for words in said_after(name):
            log(f"   {words}")

    def heard(what, pattern, description, alone=False, late=True):
        """Whether the words after the mark (alone: some line of them on
        its own; late: up to the mark after the next) match the pattern."""
        if alone:
            found = any(re.search(pattern, words.strip()) for words in said_after(what))
        else:
            found = re.search(pattern, " ".join(said_after(what, late=late))) is not None
        return expect(found, f"{what}: {description}")

    expect(bool(spoken), "Orca spoke at all")
    sep = decimal_separator(args.locale)
    # A whole number, not part of a longer one; Orca may end the line with
    # a full stop.
    def number(text):
        return r"(?<![\d,.])" + re.escape(text) + r"(?![\d,]|\.\d)"

    heard("the program opens", "Force.*" + number("200"), "the force field is spoken with its text, 200",
          late=False)
    heard("Home in the force field", r"^2$", "the character at the caret, 2, is spoken", alone=True)
    heard("Ctrl+Right in the force field", "^" + number("200") + "$", "the word passed, 200, is spoken", alone=True)
    heard("BackSpace in the force field", r"^5$", "the 5 deleted is spoken", alone=True)
    # After the field's name, its text as the field shows it.
    heard("Tab to the rest mass", "Rest.*" + number("4"), "the rest mass is spoken with its text, 4", late=False)
    heard("Tab to the length", "Length.*" + number(f"0{sep}8"), f"the length is spoken with its text, 0{sep}8",
          late=False)
    heard("Down on the time factor", r"(?<![\d,.])100(?![\d,.])", "the new factor, 100, is spoken")
    heard("Down on the places of acceleration and velocity", r"\b11 decimal places\b",
          "the new setting, 11 decimal places, is spoken")

    run = said_after("Return on Accelerate: the run")
    log(f"     the run: {run}")
    expect(not [w for w in run if re.search(r"second|\d[,.]\d", w)],
           "nothing of the figures is spoken while the run goes on")
    expect(len(run) <= 6, f"a few lines while the run goes on: {len(run)}")

    if paused_velocity:
        heard("Return on Stop: the pause",
              re.escape(ACCELERATE) + r".*" + re.escape(paused_velocity) + r" kilometres per second",
              f"Accelerate is spoken with the velocity shown, {paused_velocity} kilometres per second")
    else:
        expect(False, "the velocity display has a text once paused")
    if ended_velocity:
        heard("Return on Accelerate: the run to the speed of light",
              re.escape(INITIALIZE) + r".*speed of light.*" + re.escape(ended_velocity)
              + r" kilometres per second",
              f"the end is spoken with the speed of light and the velocity shown, {ended_velocity}")
    else:
        expect(False, "the velocity display has a text once ended")

    chart = " ".join(said_after("View > Chart of the run", late=True))
    chart_is_frame = re.search(re.escape(CHART_TITLE) + r" frame", chart) is not None
    if CHART_FRAME_EXPECTED_TO_FAIL:
        expect_to_fail(chart_is_frame, "the chart's window is spoken as a frame",
                       "the chart window's part of this work is merged")
    else:
        expect(chart_is_frame, "the chart's window is spoken as a frame")

    return verdict()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
