#!/usr/bin/python3
"""What the screen reader Orca says of the program, every action a real key
press: Orca is started on the private desktop of tests/session.sh, which has
a window manager (openbox) and the accessibility bus, with a home, settings,
speech server and debug log of its own (screen_reader.py); the log's SPEECH
OUTPUT entries are what a user would hear.

    tests/session.sh --a11y --window-manager --limit 150 /usr/bin/python3 check_speech.py --program PATH [--locale de_DE]

The program speaks the language of --locale (de_DE: German, as a German
desktop starts it), Orca itself English. The keys, and what must be heard
after them, in the program's language:
- the window opens with the focus in the force field: its whole text, 200;
- in the force field, Home: the character at the caret, 2; Ctrl+Right to
  its end: the word passed, 200 (the window answers the word at the end of
  its text); typing 5 at the end and BackSpace: the 5 deleted;
- Tab to the rest mass and to the length: their whole texts, 4 and 0,8 (in
  a decimal-comma locale; 0.8 in a decimal-point one);
- Down on the time factor's spin button: the new factor, 100; Down on a
  spin button of decimal places: "11 decimal places";
- a run started at k = 1000 and stopped: that it paused, the velocity as
  the display shows it, with its unit, and nothing of the figures while the
  run went on;
- a run that reaches the speed of light (200000000 N on 4 kg, in its tenth
  tick): that the speed of light is reached, with the velocity shown;
- View > Chart of the run: the chart's window as a frame;
- Ctrl+Q ends the program, and then Orca ends on its signal with its log
  written to its end.

After each key the script waits until Orca has said what that key is for
(step(): up to --wait seconds; the report gives how long it took), then
--settle seconds more for the rest. Each key's part of the log is told by
the time Orca gave its entries; the checks read the whole log once Orca has
ended. What the program does meanwhile is followed on the bus, as
check_window.py does. To add a check: a step() with the words it waits for,
and a heard() on its mark below.

Exit status 0 when everything holds, 1 when something does not (each check
is listed as ok or FAIL, and every key with what Orca said after it), 2 when
Orca or the program could not be started, 77 when the test cannot run here
(said in one line: Orca, xdotool or the window manager missing).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_client import find, pump, safe, text_of, wait_until  # noqa: E402
from checks import (  # noqa: E402
    argument_parser, decimal_separator, expect, expect_to_fail, failures, locale_environment, log,
    program_on_the_bus, stop, verdict)
from screen_reader import Orca  # noqa: E402
from words import Words  # noqa: E402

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
# The program's words in the language of --locale (use_language() sets them),
# with a few written out per language, so that a translation file that is
# English throughout cannot pass.
w = Words("en_US")
LITERALS = {
    "en": {"paused": "Paused", "velocity unit": "kilometres per second", "second": "second"},
    "de": {"paused": "Angehalten", "velocity unit": "Kilometer pro Sekunde", "second": "Sekunde"},
    "fr": {"paused": "En pause", "velocity unit": "kilomètres par seconde", "second": "seconde"},
}
literal = LITERALS["en"]


def use_language(locale):
    """The names the program gives its controls in the locale's language."""
    global w, literal, FACTOR_SPIN, PLACES_SPIN, FORCE, MASS, LENGTH, VELOCITY, CHART_TITLE
    w = Words(locale)
    literal = LITERALS[w.language]
    FACTOR_SPIN, PLACES_SPIN = w(FACTOR_SPIN), w(PLACES_SPIN)
    FORCE, MASS, LENGTH, VELOCITY = w(FORCE), w(MASS), w(LENGTH), w(VELOCITY)
    CHART_TITLE = w(CHART_TITLE)

# The chart's window is told to be a frame by work on the chart window; while
# that was not on this branch, the check was reported and not counted. It is
# now, and the check counts.
CHART_FRAME_EXPECTED_TO_FAIL = False

# The exit status of a test that cannot run here (CTest's SKIP_RETURN_CODE).
CANNOT_RUN = 77


def key(*names):
    """Real key presses, to the window that has the keyboard focus."""
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


class Keys:
    """Key presses, each marked with its moment, and what Orca said after
    them."""

    def __init__(self, orca_log, wait, settle):
        self.log = orca_log
        self.wait = wait
        self.settle = settle
        self.marks = []  # (time.time(), what was done), in order
        self.delays = []  # (what was done, seconds from the key to the words awaited)

    def mark(self, what):
        """Marks the moment: what Orca says from here to the next mark
        belongs to it."""
        self.marks.append((time.time(), what))
        log(f"--   {what}")

    def step(self, what, *keys, until=".", settle=None):
        """Marks `what`, presses the keys, and waits until Orca says words
        that match `until` (a regular expression; by default anything), up
        to --wait seconds, then --settle seconds (or `settle`) for the rest
        of what it says. Returns what was heard (a Speech) and how long
        after the key Orca said it, in seconds, or (None, None); the delay
        is also kept for the report."""
        self.mark(what)
        at = self.marks[-1][0]
        if keys:
            key(*keys)
        heard = self.log.wait_for(until, at, self.wait)
        delay = None if heard is None else heard.at - at
        if heard is not None:
            self.delays.append((what, delay))
        pump(self.settle if settle is None else settle)
        return heard, delay

    def said_after(self, what, late=False):
        """What Orca said from that mark to the next one; late: to the one
        after, for words that may come late on a busy machine."""
        for i, (at, name) in enumerate(self.marks):
            if name == what:
                j = i + 2 if late else i + 1
                end = self.marks[j][0] if j < len(self.marks) else None
                return [s.words for s in self.log.speech(at, end)]
        return []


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


def number(text):
    """A whole number, not part of a longer one; Orca may end the line with
    a full stop."""
    return r"(?<![\d,.])" + re.escape(text) + r"(?![\d,]|\.\d)"


def cannot_run():
    """Why the test cannot run here, in one line, or None."""
    for needed in ("orca", "xdotool"):
        if shutil.which(needed) is None:
            return f"{needed} is missing (tools/setup.sh installs it)"
    # A window manager gives the program's windows the keyboard focus, as on
    # a desktop; Orca speaks what has it.
    if "window-manager:" not in os.environ.get("TESSIVARNE_SESSION_PIDS", ""):
        return "no window manager: run this on the desktop of session.sh --window-manager"
    return None


def drive(args, orca, keys, shown):
    """Starts the program and presses the keys; what the velocity display
    shows once paused and once ended goes into `shown`. Returns the exit
    status when the program cannot be driven, else None."""
    if not wait_until(lambda: on_the_bus("orca"), 30):
        log("FAIL Orca did not show up on the accessibility bus")
        return 2
    pump(1.0)  # its listeners are registered once its first script is up
    focus = Focus()
    settle = args.settle

    keys.mark("the program opens")
    program = subprocess.Popen([args.program], env=locale_environment(args.locale))
    try:
        app = program_on_the_bus()
        if app is None:
            return 2
        if not expect(focus.reaches("text", FORCE, 15), "the force field has the focus when the window opens"):
            return 1
        orca.log.wait_for(number("200"), keys.marks[-1][0], args.wait)
        pump(settle)
        velocity = find(app, "label", VELOCITY)
        force = find(app, "text", FORCE)

        # The caret moves, and a character typed and deleted, in the force
        # field; then on to the next inputs.
        keys.step("Home in the force field", "Home", until=r"^2$")
        keys.step("Ctrl+Right in the force field", "ctrl+Right", until=r"^200$")
        keys.step("End and 5 in the force field", "End", "5", until=r"^5")
        keys.step("BackSpace in the force field", "BackSpace", until=r"^5$")
        still_answers(force, "after the keys in the force field")
        keys.step("Tab to the rest mass", "Tab", until="Rest Mass")
        focus.reaches("text", MASS, 5)
        keys.step("Tab to the length", "Tab", until="Length")
        focus.reaches("text", LENGTH, 5)

        # A step of the time factor, and one of the places, each undone.
        tab_to(focus, "spin button", FACTOR_SPIN, settle)
        keys.step("Down on the time factor", "Down", until=r"(?<![\d,.])100(?![\d,.])")
        keys.step("Up on the time factor", "Up", until=r"(?<![\d,.])1000(?![\d,.])")
        tab_to(focus, "spin button", PLACES_SPIN, settle)
        keys.step("Down on the places of acceleration and velocity", "Down",
                  until=r"\b" + re.escape(w.plural("%n decimal places", 11)) + r"\b")
        keys.step("Up on the places of acceleration and velocity", "Up",
                  until=r"\b" + re.escape(w.plural("%n decimal places", 12)) + r"\b")

        # A run at k = 1000, stopped from the keyboard.
        tab_to(focus, "push button", ACCELERATE, settle)
        keys.mark("Return on Accelerate: the run")
        key("Return")
        expect(focus.reaches("push button", STOP), "the run gives Stop the focus")
        pump(1.5)
        keys.step("Return on Stop: the pause", "Return", until=literal["velocity unit"])
        expect(focus.reaches("push button", ACCELERATE), "the pause gives Accelerate the focus")
        shown["paused"] = text_of(velocity)

        # A fresh start, and a run that reaches the speed of light.
        tab_to(focus, "push button", INITIALIZE, settle)
        keys.mark("Return on Initaliz")
        key("Return")
        focus.reaches("text", FORCE)
        pump(0.5)
        key("ctrl+a", *"200000000")
        tab_to(focus, "push button", ACCELERATE, settle)
        keys.step("Return on Accelerate: the run to the speed of light", "Return",
                  until=re.escape(w("The speed of light is reached.")))
        expect(focus.reaches("push button", INITIALIZE), "the end gives Initaliz the focus")
        shown["ended"] = text_of(velocity)

        # The chart, from the menu: its item once the menu is open.
        keys.step("View > Chart of the run", "alt+" + w.mnemonic("&View"), until=re.escape(w("&Chart of the run")),
                  settle=0.2)
        key(w.mnemonic("&Chart of the run"))
        orca.log.wait_for(re.escape(CHART_TITLE) + " frame", keys.marks[-1][0], args.wait)
        pump(settle)

        keys.mark("Ctrl+Q")
        key("ctrl+q")
        try:
            expect(program.wait(timeout=10) == 0, "Ctrl+Q ends the program")
        except subprocess.TimeoutExpired:
            expect(False, "Ctrl+Q ends the program")
        keys.mark("the end")
    except Stuck as stuck:
        expect(False, f"the window still answers {stuck}")
    finally:
        stop(program)
    return None


def main():
    parser = argument_parser(locale=True)
    # How long Orca is given to say what a key is for, and how long after
    # that for the rest of what it says.
    parser.add_argument("--wait", type=float, default=5.0)
    parser.add_argument("--settle", type=float, default=0.5)
    # Where to keep Orca's debug log (it goes with the test's folder).
    parser.add_argument("--keep-log")
    args = parser.parse_args()
    use_language(args.locale)
    # An answer over the bus takes milliseconds; one that has not come in
    # 10 s will not come.
    Atspi.set_timeout(10000, 10000)
    why = cannot_run()
    if why:
        log(f"SKIP the test cannot run here: {why}")
        return CANNOT_RUN

    work = tempfile.mkdtemp(prefix="tessivarne-orca.")
    orca = Orca(work)
    keys = Keys(orca.log, args.wait, args.settle)
    shown = {}  # what the velocity display showed once paused and once ended
    try:
        orca.start()
        status = drive(args, orca, keys, shown)
        if orca.process.poll() is not None:
            log("FAIL Orca ended before the test did (did another Orca start on this machine?)")
            failures.append("Orca ran to the end")
        # Orca says that it ends, and writes it in its log, once it has
        # handled its signal: with no window left, only its wake-up on a
        # signal lets it (run_orca.py).
        ended = orca.stop()
        if status is not None:
            return status
    finally:
        orca.stop()
        if args.keep_log and os.path.exists(orca.log.path):
            shutil.copyfile(orca.log.path, args.keep_log)
        shutil.rmtree(work, ignore_errors=True)

    log("== What Orca said")
    delays = dict(keys.delays)
    for at, name in keys.marks:
        came = f" (the awaited words {delays[name]:.2f} s after the key)" if name in delays else ""
        log(f"-- {name}{came}")
        for words in keys.said_after(name):
            log(f"   {words}")

    def heard(what, pattern, description, alone=False, late=True):
        """Whether the words after the mark (alone: some line of them on
        its own; late: up to the mark after the next) match the pattern."""
        if alone:
            found = any(re.search(pattern, words.strip()) for words in keys.said_after(what))
        else:
            found = re.search(pattern, " ".join(keys.said_after(what, late=late))) is not None
        return expect(found, f"{what}: {description}")

    expect(bool(orca.log.speech()), "Orca spoke at all")
    # Orca's shutdown fails when no window has the focus (Ctrl+Q has
    # closed the program): Orca then ends itself without its last words,
    # and its log ends with its entry on the signal.
    expect(ended and orca.log.has("ORCA: Shutting down and exiting due to signal"),
           "Orca ends on its signal, and its log is written to its end")
    if not orca.log.has("ORCA: Shutdown complete"):
        log("--   Orca's own shutdown did not complete (no window had the focus): it ended itself")
    sep = decimal_separator(args.locale)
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
    places = w.plural("%n decimal places", 11)
    heard("Down on the places of acceleration and velocity", r"\b" + re.escape(places) + r"\b",
          f"the new setting, {places}, is spoken")

    run = keys.said_after("Return on Accelerate: the run")
    log(f"     the run: {run}")
    expect(not [words for words in run if re.search(literal["second"] + r"|\d[,.]\d", words)],
           "nothing of the figures is spoken while the run goes on")
    expect(len(run) <= 6, f"a few lines while the run goes on: {len(run)}")

    paused_velocity, ended_velocity = shown.get("paused"), shown.get("ended")
    if paused_velocity:
        unit = literal["velocity unit"]
        heard("Return on Stop: the pause",
              re.escape(ACCELERATE) + r".*" + re.escape(w("Paused.")) + r" .*" + re.escape(paused_velocity) + " "
              + unit, f"Accelerate is spoken with {literal['paused']!r} and the velocity shown, {paused_velocity} {unit}")
        expect(w("Paused.").startswith(literal["paused"]), f"the pause is told in {w.language!r}")
    else:
        expect(False, "the velocity display has a text once paused")
    if ended_velocity:
        heard("Return on Accelerate: the run to the speed of light",
              re.escape(INITIALIZE) + r".*" + re.escape(w("The speed of light is reached.")) + ".*"
              + re.escape(ended_velocity) + " " + literal["velocity unit"],
              f"the end is spoken with the speed of light and the velocity shown, {ended_velocity}")
    else:
        expect(False, "the velocity display has a text once ended")

    chart = " ".join(keys.said_after("View > Chart of the run", late=True))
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
