"""Reading a program through the desktop's accessibility bus (AT-SPI), as a
screen reader reads it: the helpers that the scripts in this folder share.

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
    """What ask() answers, or the default when asking raised."""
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
    """The object's states by name ("focused", "sensitive")."""
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node):
    """The object's whole text, or None when it has no text."""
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


def find(root, role, name=None):
    """The first object below root (root first) of that role and, when
    given, that name; or None."""
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def objects_by_name(root):
    """Role and name -> object, for every object below root (the first of
    each role and name), for the objects a test addresses."""
    found = {}
    for node in walk(root):
        found.setdefault((node.getRoleName(), node.name), node)
    return found


def press(node):
    """Clicks a button through its action, as a screen reader does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "activate", "Toggle"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    raise RuntimeError(f"{node.name!r} has no action that presses it: {names}")


def x_windows(by, value):
    """The X server's shown windows whose "pid" or "name" is that value, as
    xdotool finds them (waiting until there is one): their ids, as text."""
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", f"--{by}", str(value)],
                          capture_output=True, text=True, timeout=10).stdout.split()


def focus_window(pid):
    """Gives the program's window the keyboard focus, as a window manager
    would: without one, no window is active and nothing has the focus."""
    for window in x_windows("pid", pid):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=10)
