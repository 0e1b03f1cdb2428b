#!/usr/bin/python3
"""The chart's window as a screen reader reads it, through the desktop's
accessibility bus: a frame of its own; its plots, each a chart that tells its
latest values in words, and a text alternative that points to the table;
the Table page, a table with its column headers, its row and column counts
and each cell's text, against the headless runner's figures for the same
tick; the current cell moved by the arrow keys, told with its column's
header; and the window closed by Ctrl+W and by Escape.

    tests/session.sh --a11y /usr/bin/python3 check_chart.py --program PATH --runner PATH --locale de_DE

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL), 2 when the program never showed up on the bus.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi_client import find, press, pump, safe, states, text_of, wait_until, walk, x_windows  # noqa: E402
from checks import (  # noqa: E402
    argument_parser, expect, locale_environment, program_on_the_bus, runner_rows, running, verdict)
from words import Words  # noqa: E402

CHART_TITLE = "Tessivarne Brondimaxel! - Chart"
PLOTS = ["Velocity", "Inertial mass", "Length seen from the stationary system", "Time on board"]
# The table's columns: the header's name on the bus, the runner's column.
COLUMNS = [
    ("Stationary time t, seconds", "t"),
    ("Acceleration a, kilometres per second squared", "a"),
    ("Velocity v, kilometres per second", "v"),
    ("Inertial mass m, kilograms", "m"),
    ("Length L seen from the stationary system, metres", "L"),
    ("Time on board τ, seconds", "tau"),
    ("Velocity of special relativity, kilometres per second", None),
    ("Velocity of Newton, kilometres per second", None),
]
# A few words as they must read in each language, written out here, so that
# a translation file that is English throughout cannot pass.
LITERALS = {
    "en": {"title": "Tessivarne Brondimaxel! - Chart", "tabs": ["Chart", "Table"], "relativity": "special relativity",
           "first header": "Stationary time t, seconds"},
    "de": {"title": "Tessivarne Brondimaxel! - Diagramm", "tabs": ["Diagramm", "Tabelle"],
           "relativity": "Relativitätstheorie", "first header": "Zeit t im ruhenden System, Sekunden"},
    "fr": {"title": "Tessivarne Brondimaxel! - Graphique", "tabs": ["Graphique", "Tableau"],
           "relativity": "relativité restreinte", "first header": "Temps t du référentiel fixe, secondes"},
}

# The program's words in the locale's language (main() sets it).
w = Words("en_US")

def chart_frame(app):
    """The chart's window, while it is shown."""
    for i in range(app.childCount):
        child = safe(lambda: app.getChildAtIndex(i))
        if child is not None and child.name == w(CHART_TITLE) and "showing" in states(child):
            return child
    return None


def keys(window_name, *sequence):
    """Gives the window of that name the keyboard, as a window manager would,
    and types the keys there."""
    found = x_windows("name", window_name)
    if not found:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], capture_output=True, timeout=10)
    pump(0.3)
    for key in sequence:
        subprocess.run(["xdotool", "key", key], capture_output=True, timeout=10)
        pump(0.2)
    return True


def main():
    global w
    parser = argument_parser(runner=True, locale=True)
    parser.add_argument("--run-seconds", type=float, default=1.0)
    args = parser.parse_args()
    w = Words(args.locale)
    literal = LITERALS[w.language]
    title = w(CHART_TITLE)

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    with running(args.program, locale_environment(args.locale)) as program:
        app = program_on_the_bus()
        if app is None:
            return 2
        menu_item = find(app, "menu item", w("&Chart of the run"))
        accelerate = find(app, "push button", "Axlarate to Warp#1 Zarnik !")
        stop = find(app, "push button", "Stop !")
        clock = find(app, "label", w("Stationary system time"))
        if not expect(None not in (menu_item, accelerate, stop, clock), "the main window is on the bus"):
            return 1

        # View > Chart of the run: a frame of its own.
        press(menu_item)
        frame = wait_until(lambda: chart_frame(app), 10)
        if not expect(frame is not None, "the chart's window is on the bus"):
            return 1
        expect(frame.getRoleName() == "frame", f"the chart's window is a frame: {frame.getRoleName()!r}")
        expect(frame.name == literal["title"], f"the chart's window is called {frame.name!r}")
        tabs = [safe(lambda n=n: n.name) for n in walk(frame) if safe(lambda n=n: n.getRoleName()) == "page tab"]
        expect(tabs == [w("&Chart"), w("&Table")] == literal["tabs"], f"its pages are {tabs}")
        buttons = [safe(lambda n=n: n.name) for n in walk(frame) if safe(lambda n=n: n.getRoleName()) == "push button"]
        # (the tab bar has its scroll buttons first)
        expect(buttons[-2:] == [w("Save &picture…"), w("&Save table…")], f"its buttons are {buttons}")

        # A short run, stopped.
        press(accelerate)
        expect(bool(wait_until(lambda: "sensitive" in states(stop), 10)), "the run starts")
        pump(args.run_seconds)
        press(stop)
        expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 10)), "the run pauses")
        pump(0.5)
        shown = text_of(clock)
        ticks = int(shown)
        expect(ticks > 100, f"the run went on for {ticks} ticks")
        rows = runner_rows(args.runner, args.locale, ticks)

        # The plots: four charts, each telling its latest values; the text
        # alternative says where the figures are.
        canvas = find(frame, "chart", w("Chart of the run"))
        if expect(canvas is not None, f"the plots are a chart named {w('Chart of the run')!r}"):
            expect(w("&Table") in canvas.description,
                   f"the chart's text alternative points to the Table page: {canvas.description!r}")
            plots = [canvas.getChildAtIndex(i) for i in range(canvas.childCount)]
            expect([p.name for p in plots] == [w(p) for p in PLOTS], f"the plots by name: {[p.name for p in plots]}")
            expect(all(p.getRoleName() == "chart" for p in plots), "each plot is a chart")
            # "At 2128 s of stationary time:", as the language words it.
            head, tail = w("At %1 s of stationary time: the time on board is %2 s.").split("%1", 1)
            at = head + str(ticks) + tail[:tail.index(":") + 1]
            for p in plots:
                expect(p.description.startswith(at), f"{p.name!r} tells its values at the tick shown: {p.description!r}")
            velocity = plots[0].description if plots else ""
            expect("km/s" in velocity and "Newton" in velocity and literal["relativity"] in velocity,
                   f"the velocity plot tells all its curves: {velocity!r}")

        # The Table page, through its tab.
        tab = find(frame, "page tab", w("&Table"))
        if expect(tab is not None, "the Table page has a tab on the bus"):
            press(tab)
        table = wait_until(lambda: find(frame, "table", w("Table of the run")), 10)
        if not expect(table is not None, "the table is on the bus as a table"):
            return 1
        grid = table.queryTable()
        expect(grid.nColumns == len(COLUMNS), f"{grid.nColumns} columns")
        expect(grid.nRows == ticks + 1, f"{grid.nRows} rows: one per tick from the rest state to {ticks}")
        headers = [safe(lambda c=c: grid.getColumnHeader(c).name) for c in range(grid.nColumns)]
        expect(headers == [w(name) for name, _ in COLUMNS] and headers[:1] == [literal["first header"]],
               f"the column headers: {headers}")

        def cell(row, column):
            return safe(lambda: grid.getAccessibleAt(row, column).name)

        for row in (1, ticks // 2, ticks):
            figures = rows[str(row)]
            for column, (name, runner_column) in enumerate(COLUMNS):
                if runner_column:
                    expect(cell(row, column) == figures[runner_column],
                           f"row {row}, {runner_column}: {cell(row, column)!r}, the runner {figures[runner_column]!r}")

        # Cell by cell with the arrow keys: each cell the focus comes to is
        # told with the header of its column.
        # From the tab bar, Tab goes into the page.
        keys(title, "Tab")
        expect(bool(wait_until(lambda: "focused" in states(table), 5)), "Tab takes the keyboard into the table")
        focused.clear()
        keys(title, "ctrl+Home", "Right", "Right")
        cells = [c for c in focused if safe(lambda c=c: c.getRoleName()) == "table cell"]
        if expect(len(cells) >= 2, f"the arrow keys move the focus from cell to cell ({len(cells)} told)"):
            last = cells[-1]
            column = safe(lambda: grid.getColumnAtIndex(last.getIndexInParent()))
            header = safe(lambda: grid.getColumnHeader(column).name)
            expect(column == 2 and header == w(COLUMNS[2][0]),
                   f"the cell reached is told in column {column} under {header!r}")
            expect(last.name == "0", f"its text is the velocity at rest: {last.name!r}")

        # Ctrl+W closes the window, and so does Escape.
        keys(title, "ctrl+w")
        expect(bool(wait_until(lambda: chart_frame(app) is None, 5)), "Ctrl+W closes the chart's window")
        press(menu_item)
        expect(bool(wait_until(lambda: chart_frame(app), 5)), "View > Chart of the run opens it again")
        keys(title, "Escape")
        expect(bool(wait_until(lambda: chart_frame(app) is None, 5)), "Escape closes the chart's window")
        expect(program.poll() is None, "the program goes on without it")

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
