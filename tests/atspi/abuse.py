#!/usr/bin/python3
"""Random actions on the program, as a release tester's abuse session: both
windows, every time factor, About, Initialize, runs started and stopped,
texts typed (through the X server) and set (through the accessibility bus)
into every input, and Save picture... opened and cancelled. After every
action it checks that the program still runs and answers, and that its
buttons, menu entries and inputs are set as one of the window's states sets
them; at the end it leaves through File > Exit and reads the program's
stderr for sanitizer reports.

    tests/session.sh --a11y --limit 0 /usr/bin/python3 abuse.py --program PATH [--actions N] [--seed S]
               [--locales de_DE,en_US,ar_EG] [--report FILE]

The program is started once for each locale, with N actions each. Meant for
a sanitizer build (tests/atspi/abuse.sh runs it on build-asan). Exit status
0 when nothing was found, 1 when something was (each finding is listed).
"""
import argparse
import collections
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_client import find_application, focus_window, objects_by_name, press, pump, safe, states  # noqa: E402
from checks import locale_environment, log  # noqa: E402
from gi.repository import Atspi  # noqa: E402

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
INITIALIZE = "Initaliz"
STOP = "Stop !"
INPUTS = ["Force", "Rest mass", "Length"]
SPINS = ["Time fast-forward factor", "Decimal places of acceleration and velocity",
         "Decimal places of inertial mass", "Decimal places of length",
         "Decimal places of accelerated system time"]
# What each state sets: Accelerate, Stop, Initialize, File > Initialize,
# Help > About, inputs locked.
STATES = {
    (True, False, False, False, True, False): "Idle",
    (False, True, False, False, False, True): "Running",
    (True, False, True, True, False, True): "Paused",
    (False, False, True, True, False, True): "Ended or CreditsShown",
    (False, False, False, False, False, True): "CreditsRunning",
}
# Texts a user might type, in each locale's form and in others'.
TEXTS = {
    "de_DE": ["0,5", "200", "4", "0,8", "1,5e3", "0.8", "-4", "", "abc", "1e308", "1.000,5", " 7 ",
              "4e-320", "0", "9" * 300, "1,7e308", "\u0660\u066b\u0665", "inf"],
    "en_US": ["0.5", "200", "4", "0.8", "1.5e3", "0,8", "-4", "", "abc", "1e308", "1,000.5", " 7 ",
              "4e-320", "0", "9" * 300, "1.7e308", "\u0660\u066b\u0665", "nan"],
    "ar_EG": ["\u0660\u066b\u0665", "\u0664", "\u06f0\u066b\u06f5", "0.5", "0\u066b8", "200", "4", "",
              "\u0639\u062f\u062f", "1e308", "-\u0664", "9" * 300, "0,8", "\u0662\u0660\u0660"],
}
SANITIZER_WORDS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer"]


# What a search for a window's buttons need not look into: a file dialog's
# list holds an object for every cell, and each is a call over the bus.
SKIPPED_ROLES = {"table", "tree table", "list", "tree", "table cell", "list item", "canvas"}


def windows(app):
    """The program's windows: the bus's children of the application."""
    return [w for w in (safe(lambda i=i: app.getChildAtIndex(i)) for i in range(safe(lambda: app.childCount, 0)))
            if w is not None]


def buttons(node):
    """The push buttons below node, without looking into lists and tables."""
    role = safe(lambda: node.getRoleName())
    if role == "push button":
        yield node
        return
    if role in SKIPPED_ROLES:
        return
    for i in range(safe(lambda: node.childCount, 0)):
        child = safe(lambda i=i: node.getChildAtIndex(i))
        if child is not None:
            yield from buttons(child)


class Session:
    """One start of the program, in one locale."""

    def __init__(self, program, locale, rng, folder):
        self.locale = locale
        self.rng = rng
        self.findings = []
        self.done = collections.Counter()
        self.err_path = os.path.join(folder, f"stderr-{locale}.txt")
        self.err = open(self.err_path, "wb")
        # Not checks.running and program_on_the_bus: the program lives from
        # here to finish(), which ends it through File > Exit; its stderr is
        # kept for the sanitizers' reports; a sanitizer build is given 30 s
        # to show up, and its absence is a finding.
        self.program = subprocess.Popen([program], env=locale_environment(locale, english=True), stderr=self.err)
        self.app = None
        for _ in range(600):
            self.app = safe(lambda: find_application("Tessivarne"))
            if self.app is not None:
                break
            pump(0.05)
        if self.app is None:
            self.find("the program did not show up on the accessibility bus")
            return
        focus_window(self.program.pid)
        self.refresh_objects()

    def find(self, what):
        log(f"FINDING [{self.locale}] {what}")
        self.findings.append(f"[{self.locale}] {what}")

    def refresh_objects(self):
        self.objects = objects_by_name(self.app)

    def node(self, role, name):
        found = self.objects.get((role, name))
        if found is None or safe(lambda: found.getRoleName()) is None:
            self.refresh_objects()
            found = self.objects.get((role, name))
        return found

    # -- the actions --------------------------------------------------------

    def press(self, role, name):
        """Presses the object of that role and name through its action;
        False when it is not there, has no such action, or the bus failed."""
        node = self.node(role, name)
        # atspi_client's press, which raises where this one says False.
        return node is not None and bool(safe(lambda: press(node), False))

    def spin(self):
        name = self.rng.choice(SPINS)
        node = self.node("spin button", name)
        action = safe(node.queryAction) if node else None
        if action is None:
            return
        names = [safe(lambda i=i: action.getName(i)) for i in range(action.nActions)]
        wanted = self.rng.choice(["increase", "decrease"])
        for i, n in enumerate(names):
            if n and wanted in n.lower():
                for _ in range(self.rng.randint(1, 4)):
                    safe(lambda: action.doAction(i))

    def type_text(self):
        node = self.node("text", self.rng.choice(INPUTS))
        if node is None:
            return
        text = self.rng.choice(TEXTS[self.locale])
        focus_window(self.program.pid)
        safe(lambda: node.queryComponent().grabFocus())
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], capture_output=True, timeout=20)
        if text:
            subprocess.run(["xdotool", "type", "--delay", "3", text], capture_output=True, timeout=60)

    def set_text(self):
        node = self.node("text", self.rng.choice(INPUTS))
        editable = safe(node.queryEditableText) if node else None
        if editable is None:
            return
        text = self.rng.choice(TEXTS[self.locale])
        way = self.rng.choice(["set", "insert", "delete"])
        if way == "set":
            safe(lambda: editable.setTextContents(text))
        elif way == "insert":
            safe(lambda: editable.insertText(0, text, len(text)))
        else:
            safe(lambda: editable.deleteText(0, self.rng.randint(1, 3)))

    def save_picture(self):
        """Save picture... in the chart window, opened and cancelled."""
        if self.node("push button", "Save picture…") is None:
            self.press("menu item", "Chart of the run")
            pump(0.3)
            self.refresh_objects()
        if not self.press("push button", "Save picture…"):
            self.find("the chart window has no Save picture... button to press")
            return None
        dialog = None
        for _ in range(100):
            pump(0.05)
            dialog = next((w for w in windows(self.app) if safe(lambda w=w: w.name) == "Save picture"), None)
            if dialog is not None:
                break
        if dialog is None:
            self.find("Save picture... opened no dialog")
            return
        pump(self.rng.uniform(0.1, 1.5))
        cancel = next((n for n in buttons(dialog) if safe(lambda n=n: n.name) == "Cancel"), None)
        if cancel is None:
            self.find("the Save picture dialog has no Cancel button")
            return
        action = cancel.queryAction()
        safe(lambda: action.doAction(0))
        for _ in range(100):
            pump(0.05)
            if not safe(lambda: "showing" in states(dialog), False):
                return "save picture, opened and cancelled"
        self.find("the Save picture dialog stayed open after Cancel")

    def dismiss_messages(self):
        """OK on every message shown."""
        for window in windows(self.app):
            if safe(lambda w=window: w.getRoleName()) not in ("alert", "dialog"):
                continue
            for n in buttons(window):
                if safe(lambda n=n: n.name) == "OK" and safe(lambda n=n: "showing" in states(n), False):
                    action = safe(n.queryAction)
                    if action is not None:
                        safe(lambda: action.doAction(0))

    def act(self):
        kind = self.rng.choices(
            ["accelerate", "stop", "initialize", "menu initialize", "about", "chart", "spin", "type",
             "set over the bus", "save picture", "messages", "wait"],
            weights=[14, 12, 8, 4, 4, 3, 14, 10, 10, 3, 6, 12])[0]
        if kind == "accelerate":
            self.press("push button", ACCELERATE)
        elif kind == "stop":
            self.press("push button", STOP)
        elif kind == "initialize":
            self.press("push button", INITIALIZE)
        elif kind == "menu initialize":
            self.press("menu item", "Initialize")
        elif kind == "about":
            self.press("menu item", "About")
        elif kind == "chart":
            self.press("menu item", "Chart of the run")
            pump(0.3)
            self.refresh_objects()
        elif kind == "spin":
            self.spin()
        elif kind == "type":
            self.type_text()
        elif kind == "set over the bus":
            self.set_text()
        elif kind == "save picture":
            kind = self.save_picture() or kind
        elif kind == "messages":
            self.dismiss_messages()
        pump(self.rng.uniform(0.05, 0.6) if kind != "wait" else self.rng.uniform(0.3, 2.0))
        self.done[kind] += 1

    # -- the checks ---------------------------------------------------------

    def settings(self):
        def on(role, name):
            node = self.node(role, name)
            return bool(node) and "sensitive" in states(node)
        force = self.node("text", "Force")
        return (on("push button", ACCELERATE), on("push button", STOP), on("push button", INITIALIZE),
                on("menu item", "Initialize"), on("menu item", "About"),
                bool(force) and "read only" in states(force))

    def check(self, step, kind_hint=""):
        if self.program.poll() is not None:
            self.find(f"the program ended by itself at action {step} (status {self.program.returncode})")
            return False
        began = time.monotonic()
        answered = safe(lambda: self.app.childCount, None) is not None
        late = time.monotonic() - began
        if not answered or late > 5:
            self.find(f"the program did not answer the bus after action {step} ({late:.1f} s)")
            return False
        settings = safe(self.settings)
        if settings not in STATES:
            pump(0.5)  # a state may have been changing while it was read
            settings = safe(self.settings)
            if settings not in STATES:
                self.find(f"after action {step} the controls are set as no state sets them: {settings}")
        return True

    def finish(self):
        if self.program.poll() is None:
            self.dismiss_messages()
            self.press("menu item", "Exit")
            try:
                status = self.program.wait(timeout=60)
                if status != 0:
                    self.find(f"File > Exit ended the program with status {status}")
            except subprocess.TimeoutExpired:
                self.find("File > Exit did not end the program within 60 s")
                self.program.kill()
                self.program.wait()
        self.err.close()
        with open(self.err_path, "r", errors="replace") as err:
            said = err.read()
        for words in SANITIZER_WORDS:
            if words in said:
                at = said.index(words)
                self.find(f"the sanitizers reported: {said[max(0, at - 200):at + 1500]}")
                break
        return said


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--actions", type=int, default=100, help="actions in each locale")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--locales", default="de_DE,en_US,ar_EG")
    parser.add_argument("--report")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    Atspi.set_timeout(10000, 30000)  # a frozen program answers no call; a late one is found
    log(f"seed {seed}, {args.actions} actions in each of {args.locales}")

    findings = []
    totals = collections.Counter()
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        for locale in args.locales.split(","):
            session = Session(args.program, locale, rng, folder)
            if session.app is not None:
                for step in range(1, args.actions + 1):
                    session.act()
                    if step % 10 == 0:
                        log(f"[{locale}] {step} actions")
                    if not session.check(step):
                        break
            said = session.finish()
            findings += session.findings
            totals += session.done
            log(f"[{locale}] {sum(session.done.values())} actions: {dict(session.done)}; "
                f"stderr {len(said.splitlines())} lines")
    summary = (f"{sum(totals.values())} actions in {time.monotonic() - began:.0f} s (seed {seed}): "
               f"{dict(totals)}\n{len(findings)} findings\n" + "\n".join(findings))
    log(summary)
    if args.report:
        with open(args.report, "w") as out:
            out.write(summary + "\n")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
