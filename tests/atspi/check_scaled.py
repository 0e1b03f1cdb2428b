#!/usr/bin/python3
"""The window on a screen scaled by 2 (QT_SCALE_FACTOR=2), as assistive tools
find its controls through the accessibility bus: the places (Component
extents, in the screen's device pixels) of the displays, the inputs and the
spin buttons are where the X server shows them, so that a click there hits,
and each display's and input's characters lie inside it, where pointing
finds them. So are the chart's window, the chart and its four plots: each
plot's title is drawn in the top of its place, and pointing there finds it.
Qt's own controls (buttons, captions) are placed by Qt's bridge, which
gives their places in logical pixels; they are listed, not checked.

    tests/session.sh --a11y --screen 2400x1600 /usr/bin/python3 check_scaled.py --program PATH

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL), 2 when the program never showed up on the bus.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi_client import (  # noqa: E402
    find, focus_window, objects_by_name, press, pump, safe, states, text_of, wait_until, x_windows)
from checks import (  # noqa: E402
    argument_parser, expect, locale_environment, log, program_on_the_bus, running, verdict)

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
STOP = "Stop !"
DISPLAY_BACKGROUND = "004000"
INPUT_BACKGROUND = "800080"
INPUTS = ["Force", "Rest mass", "Length"]
# The spin buttons of the decimal places, and the displays each governs.
SPINS = [
    ("Decimal places of acceleration and velocity", ["Acceleration", "Velocity"]),
    ("Decimal places of inertial mass", ["Inertial mass"]),
    ("Decimal places of length", ["Length seen from the stationary system"]),
    ("Decimal places of accelerated system time", ["Accelerated system time"]),
]
DISPLAYS = ["Acceleration", "Velocity", "Inertial mass", "Length seen from the stationary system",
            "Stationary system time", "Accelerated system time"]
QT_OWN = [("push button", ACCELERATE), ("label", "Force:")]
CHART_TITLE = "Tessivarne Brondimaxel! - Chart"
PLOTS = ["Velocity", "Inertial mass", "Length seen from the stationary system", "Time on board"]
CHART_BACKGROUND = "000000"
PLOT_TITLE = (255, 255, 255)

def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def x_geometry(window):
    """A window as the X server has it: x, y, width, height."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, timeout=10).stdout
    g = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return (int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"]))


def window_geometry(pid):
    """The program's main window as the X server has it: x, y, width, height."""
    best = None
    for window in x_windows("pid", pid):
        box = x_geometry(window)
        if best is None or box[2] * box[3] > best[2] * best[3]:
            best = box
    return best


class Screen:
    """A picture of the whole screen, to read pixels from."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "screen.png")
        subprocess.run(["import", "-window", "root", self.path], check=True, timeout=30)

    def pixel(self, x, y):
        out = subprocess.run(["convert", self.path, "-format", f"%[hex:p{{{x},{y}}}]", "info:"],
                             capture_output=True, text=True, timeout=30).stdout.strip()
        return out[:6].upper()

    def columns_of(self, box, colour):
        """The first and last column of the box (x, y, width, height) that
        has a pixel of that colour (r, g, b), or None."""
        x, y, w, h = box
        raw = subprocess.run(["convert", self.path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                              "rgb:-"], capture_output=True, timeout=30).stdout
        found = [column for column in range(w)
                 if any(tuple(raw[3 * (row * w + column):3 * (row * w + column) + 3]) == colour
                        for row in range(h))]
        return (x + found[0], x + found[-1]) if found else None


def inside(inner, outer, slack=1):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def check_chart(app):
    """The chart's window, the chart and its plots where the X server shows
    them."""
    press(find(app, "menu item", "Chart of the run"))
    frame = wait_until(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                     if safe(lambda: app.getChildAtIndex(i).name) == CHART_TITLE), None), 10)
    windows = x_windows("name", CHART_TITLE)
    if not expect(frame is not None and bool(windows), "the chart's window is on the bus and shown"):
        return
    pump(1.0)
    shown = x_geometry(windows[-1])
    box = extents(frame)
    expect(all(abs(a - b) <= 1 for a, b in zip(box, shown)),
           f"the chart's window is at {box} where the X server shows it: {shown}")
    canvas = find(frame, "chart", "Chart of the run")
    if not expect(canvas is not None and canvas.childCount == len(PLOTS), "the chart and its plots are on the bus"):
        return
    whole = extents(canvas)
    x, y, w, h = whole
    expect(inside(whole, shown), f"the chart at {whole} lies inside its window {shown}")
    with tempfile.TemporaryDirectory() as folder:
        screen = Screen(folder)
        corners = (screen.pixel(x + 3, y + 3), screen.pixel(x + w - 4, y + h - 4))
        expect(corners == (CHART_BACKGROUND, CHART_BACKGROUND),
               f"the screen shows the chart's background at its corners {whole}: {corners}")
        for i, name in enumerate(PLOTS):
            plot = canvas.getChildAtIndex(i)
            place = extents(plot)
            px, py, pw, ph = place
            expect(plot.name == name and inside(place, whole), f"plot {name!r} at {place} lies inside the chart")
            # Its title, centred in the top of its place, as the X server
            # shows it.
            title = screen.columns_of((px, py, pw, max(1, ph // 6)), PLOT_TITLE)
            centred = title is not None and abs((title[0] + title[1]) // 2 - (px + pw // 2)) <= pw // 20
            expect(centred and title[0] >= px and title[1] < px + pw,
                   f"{name!r}: its title is drawn centred in the top of its place: columns {title}")
            at = canvas.queryComponent().getAccessibleAtPoint(px + pw - 3, py + ph - 3, pyatspi.DESKTOP_COORDS)
            expect(at is not None and at.name == name,
                   f"pointing near the far corner of {name!r} finds it: {safe(lambda: at.name)!r}")


def places(text, sep="."):
    return len(text.split(sep, 1)[1]) if text and sep in text else 0


def main():
    args = argument_parser().parse_args()

    with running(args.program, locale_environment("en_US", QT_SCALE_FACTOR="2")) as program:
        app = program_on_the_bus()
        if app is None:
            return 2
        focus_window(program.pid)
        objects = objects_by_name(app)
        window = window_geometry(program.pid)
        log("the window on the X server:", window)
        pump(0.5)

        with tempfile.TemporaryDirectory() as folder:
            screen = Screen(folder)
            # Each display: inside the window, twice its logical size, and
            # its own background at both ends of where the bus says it is.
            for name in DISPLAYS:
                node = objects.get(("label", name))
                if not expect(node is not None, f"display {name!r} is on the bus"):
                    continue
                box = extents(node)
                x, y, w, h = box
                expect(inside(box, window), f"{name!r} at {box} lies inside the window {window}")
                mid = y + h // 2
                ends = (screen.pixel(x + 3, mid), screen.pixel(x + w - 4, mid))
                expect(ends == (DISPLAY_BACKGROUND, DISPLAY_BACKGROUND),
                       f"{name!r}: the screen shows the display's background at both ends of {box}: {ends}")
                first = node.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
                expect(inside(first, box), f"{name!r}: its first character at {tuple(first)} lies inside it")
            # Each input likewise: its background inside its frame (2 px, 4
            # device pixels, round the one with the focus) at both ends,
            # and each character inside it, found where it is placed.
            for name in INPUTS:
                node = objects.get(("text", name))
                if not expect(node is not None, f"input {name!r} is on the bus"):
                    continue
                box = extents(node)
                x, y, w, h = box
                expect(inside(box, window), f"{name!r} at {box} lies inside the window {window}")
                mid = y + h // 2
                ends = (screen.pixel(x + 6, mid), screen.pixel(x + w - 7, mid))
                expect(ends == (INPUT_BACKGROUND, INPUT_BACKGROUND),
                       f"{name!r}: the screen shows the input's background at both ends of {box}: {ends}")
                text = node.queryText()
                for offset in range(text.characterCount):
                    character = tuple(text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))
                    cx, cy, cw, ch = character
                    found = text.getOffsetAtPoint(cx + cw // 2, cy + ch // 2, pyatspi.DESKTOP_COORDS)
                    expect(inside(character, box) and cw > 2 and found == offset,
                           f"{name!r}: its character {offset} at {character} lies inside it, and is found "
                           f"there: {found}")
            for role, name in QT_OWN:
                node = objects.get((role, name))
                if node is not None:
                    log(f"info Qt's bridge places {role} {name!r} at {extents(node)} (logical pixels)")

        # A short run, so that the displays show their decimal places; then
        # a click on each spin button's upper arrow, where the bus says it
        # is, adds a place.
        accelerate = objects[("push button", ACCELERATE)]
        stop = objects[("push button", STOP)]
        clock = objects[("label", "Stationary system time")]
        press(accelerate)
        wait_until(lambda: "sensitive" in states(stop), 10)
        wait_until(lambda: text_of(clock) not in ("0", None), 10)
        press(stop)
        expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 10)), "the run pauses")
        for spin_name, governed in SPINS:
            spin = objects.get(("spin button", spin_name))
            if not expect(spin is not None, f"spin button {spin_name!r} is on the bus"):
                continue
            box = extents(spin)
            expect(inside(box, window), f"{spin_name!r} at {box} lies inside the window {window}")
            before = {name: places(text_of(objects[("label", name)])) for name in governed}
            x, y, w, h = box
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 4), "click", "1"],
                           check=True, timeout=10)
            for name in governed:
                display = objects[("label", name)]
                now = wait_until(lambda: places(text_of(display)) == before[name] + 1, 3)
                expect(bool(now), f"a click on the upper arrow of {spin_name!r} where the bus places it "
                                  f"adds a place to {name!r}: {safe(lambda: text_of(display))!r}")

        check_chart(app)

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
