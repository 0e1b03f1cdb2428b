#!/usr/bin/python3
"""How quickly the window answers a screen reader while a run waits between
its ticks, and whether it repaints what is uncovered before the next tick.

For each time factor: the factor is set through the spin button's action,
a run is started through Accelerate's, and once it ticks the window is asked
a screen reader's two questions (a display's text, a button's states) a
number of times, spread over the wait. Then a window of another program
covers the main window and goes away again: what it uncovered must be
painted again before the stationary clock moves on. The run is stopped and
initialized before the next factor.

    tests/session.sh --a11y /usr/bin/python3 check_latency.py --program PATH [--factors 1,10]
        [--questions 10] [--bound-ms 20] [--report]

--report prints the figures and checks nothing. Exit status 0 when every
check holds, 1 when one does not, 2 when the program never showed up.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Xlib import X, display as xdisplay  # noqa: E402
from atspi_client import find, press, pump, safe, states, text_of, wait_until, x_windows  # noqa: E402
from checks import argument_parser, expect, log, program_on_the_bus, running, verdict  # noqa: E402
from words import Words  # noqa: E402

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
STOP = "Stop !"
INITIALIZE = "Initaliz"
# Named in the language the program is started in (this process's LANG,
# LANGUAGE aside: the tests start it in C.UTF-8, a measurement may in another).
_words = Words(os.environ.get("LANG", "C"))
CLOCK = _words("Stationary system time")
FACTOR_SPIN = _words("Time fast-forward factor")
FACTORS = (1000, 100, 10, 1)  # the factor's settings, from the start down

def decrease(spin):
    action = spin.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction([n.lower() for n in names].index("decrease"))


def ask(clock, stop):
    """A screen reader's two questions, uncached: seconds they took."""
    started = time.monotonic()
    text_of(clock)
    stop.clear_cache()
    states(stop)
    return time.monotonic() - started


class Cover:
    """A window of another program over the main window, and the main
    window's pixels that it leaves behind."""

    MAGENTA = 0xFF00FF

    def __init__(self, window_id):
        self.x = xdisplay.Display()
        self.root = self.x.screen().root
        target = self.x.create_resource_object("window", window_id)
        geometry = target.get_geometry()
        at = target.translate_coords(self.root, 0, 0)
        self.left, self.top = -at.x, -at.y
        self.width, self.height = geometry.width, geometry.height
        # The window's own black background, left of the frames.
        self.probe = (self.left + 3, self.top + self.height // 2)
        self.window = self.root.create_window(
            self.left, self.top, self.width, self.height, 0, self.x.screen().root_depth,
            background_pixel=self.MAGENTA, override_redirect=True)

    def pass_over(self):
        self.window.map()
        self.x.sync()
        time.sleep(0.05)
        self.window.unmap()
        self.x.sync()

    def left_behind(self):
        """True while the probe still shows the cover's colour."""
        image = self.root.get_image(self.probe[0], self.probe[1], 1, 1, X.ZPixmap, 0xFFFFFFFF)
        pixel = int.from_bytes(image.data[:4], "little") & 0xFFFFFF
        return pixel == self.MAGENTA


def measure(factor, objects, cover, questions, bound_ms, report):
    clock, stop, accelerate = objects["clock"], objects["stop"], objects["accelerate"]
    period = 1.0 / factor
    expect(press(accelerate), f"k = {factor}: Accelerate takes its action")
    ticking = wait_until(lambda: text_of(clock) not in ("0", None), 10 + 2 * period)
    if not expect(bool(ticking), f"k = {factor}: the run ticks"):
        return

    # The questions, spread over the wait: a fixed step that is no fraction
    # of the period lands at ever other points of it.
    took = []
    for i in range(questions):
        took.append(ask(clock, stop))
        time.sleep(min(period, 1.0) * 0.37)
    median = statistics.median(took) * 1000
    longest = max(took) * 1000
    log(f"k = {factor}: {questions} questions, median {median:.1f} ms, longest {longest:.1f} ms")
    if not report:
        expect(median <= bound_ms, f"k = {factor}: answered within {bound_ms} ms (median {median:.1f} ms)")

    # A repaint asked for by the X server during the wait: right after a
    # tick, the main window is covered and uncovered; it must show itself
    # again before the clock moves on.
    if factor <= 10:
        before = safe(lambda: text_of(clock))
        wait_until(lambda: text_of(clock) != before, 2 * period + 1, step=0.002)
        tick = safe(lambda: text_of(clock))
        cover.pass_over()
        repainted = wait_until(lambda: not cover.left_behind(), 2 * period + 1, step=0.005)
        after = safe(lambda: text_of(clock))
        log(f"k = {factor}: uncovered at tick {tick}, repainted {f'at tick {after}' if repainted else 'never'}")
        if not report:
            expect(bool(repainted) and after == tick,
                   f"k = {factor}: the uncovered window was painted again before the next tick")

    expect(press(stop), f"k = {factor}: Stop takes its action")
    expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 3 * period + 10)),
           f"k = {factor}: the run pauses")
    expect(press(objects["initialize"]), f"k = {factor}: Initialize takes its action")
    wait_until(lambda: text_of(clock) == "0", 10)


def main():
    parser = argument_parser()
    parser.add_argument("--factors", default="1,10")
    parser.add_argument("--questions", type=int, default=10)
    parser.add_argument("--bound-ms", type=float, default=20.0)
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args()
    factors = sorted((int(k) for k in args.factors.split(",")), reverse=True)

    with running(args.program) as program:
        app = program_on_the_bus()
        if app is None:
            return 2
        objects = {
            "clock": find(app, "label", CLOCK),
            "stop": find(app, "push button", STOP),
            "accelerate": find(app, "push button", ACCELERATE),
            "initialize": find(app, "push button", INITIALIZE),
            "spin": find(app, "spin button", FACTOR_SPIN),
        }
        if not expect(None not in objects.values(), "the run's controls are on the bus"):
            return 1
        cover = Cover(int(x_windows("pid", program.pid)[0]))
        setting = FACTORS[0]
        for factor in factors:
            while setting > factor:
                decrease(objects["spin"])
                setting //= 10
            pump(0.2)
            measure(factor, objects, cover, args.questions, args.bound_ms, args.report)

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
