"""Reading a program through the desktop's accessibility bus (AT-SPI), as a
screen reader reads it: the helpers that check_window.py and listen.py share.

Runs on Debian's own interpreter (/usr/bin/python3), which has pyatspi, inside
the desktop that tests/session.sh --a11y provides.
"""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def wait_until(condition, seconds, step=0.02):
    """The condition's first true value within the time, or None. An object
    that goes away while it is asked counts as not yet."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        pump(step)


def safe(ask, default=None):
    try:
        return ask()
    except Exception:  # noqa: BLE001 - a reader must survive odd objects
        return default


def find_application(name):
    """The application of that name, once its window and controls are up."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount > 0:
            if app.getChildAtIndex(0).childCount > 0:
                return app
    return None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node):
    text = safe(node.queryText)
    return None if text is None else text.getText(0, -1)


def relations(node):
    """Relation name ("labelled by") -> names of its targets."""
    found = {}
    for relation in node.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType())
        found.setdefault(kind, []).extend(
            relation.getTarget(i).name for i in range(relation.getNTargets()))
    return found


def walk(node):
    """Every object below node, node first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def press(node):
    """Clicks a button through its action, as a screen reader does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "activate", "Toggle"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    raise RuntimeError(f"{node.name!r} has no action that presses it: {names}")


def focus_window(pid):
    """Gives the program's window the keyboard focus, as a window manager
    would: without one, no window is active and nothing has the focus."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    for window in found:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=10)
