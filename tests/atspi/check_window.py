#!/usr/bin/python3
"""The program's window as a screen reader reads it, through the desktop's
accessibility bus: names, descriptions, captions and texts of the inputs,
displays and buttons at start, and the spin buttons' values, with a step
of the time factor told as a new value; then a run started and stopped through the
buttons' actions, what the displays told of it while it ran, where the focus
went, and the displays' texts once it paused, against the headless runner's
figures for the same tick. Then a refused input and a run to the speed of
light, with the message and the summaries a screen reader is told. Every
name, description, menu, message and summary in the locale's language
(de_DE: German, fr_FR: French, as translations/ has them); the captions and
the buttons' captions the same in every language.

    tests/session.sh --a11y /usr/bin/python3 check_window.py --program PATH --runner PATH --locale de_DE

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL), 2 when the program never showed up on the bus.
"""
import os
import subprocess
import sys
import time
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi_client import (  # noqa: E402
    find, focus_window, objects_by_name, press, pump, relations, safe, states, text_of, wait_until, walk)
from checks import (  # noqa: E402
    argument_parser, as_decimal, decimal_separator, expect, failures, locale_environment, log, program_on_the_bus,
    runner_row, running, verdict)
from words import Words  # noqa: E402

# The displays: accessible name, description, caption, runner column.
DISPLAYS = [
    ("Acceleration", "Kilometres per second squared", "Accelaration:", "a"),
    ("Velocity", "Kilometres per second", "Velocity:", "v"),
    ("Inertial mass", "Kilograms", "Inertial Mass:", "m"),
    ("Length seen from the stationary system", "Metres",
     "length measurement from a stationary system", "L"),
    ("Stationary system time", "Seconds", "Stationary system:", "t"),
    ("Accelerated system time", "Seconds", "Accelarated system:", "tau"),
]
# The inputs: name, description, caption, text at start (the length in the
# locale's form).
INPUTS = [
    ("Force", "Newtons", "Force:", "200"),
    ("Rest mass", "Kilograms", "Rest Mass:", "4"),
    ("Length", "Metres", "Length:", "0{sep}8"),
    ("Time fast-forward factor", "Simulated seconds per real second", "time ffwd factor:", "1000"),
]
ACCELERATE = "Axlarate to Warp#1 Zarnik !"
INITIALIZE = "Initaliz"
STOP = "Stop !"
BUTTONS = [
    (ACCELERATE, "Start or continue the run", True),
    (INITIALIZE, "Start afresh", False),
    (STOP, "Pause the run", False),
]
PLACES = 12  # the decimal places every display starts with
# The spin buttons: name, value, least, most, the value in words.
SPINS = [
    ("Time fast-forward factor", 1000, 1, 1000, None),
    ("Decimal places of acceleration and velocity", PLACES, 0, 13, "%n decimal places"),
    ("Decimal places of inertial mass", PLACES, 0, 13, "%n decimal places"),
    ("Decimal places of length", PLACES, 0, 13, "%n decimal places"),
    ("Decimal places of accelerated system time", PLACES, 0, 13, "%n decimal places"),
]
# The menus: each title with its items.
MENUS = [("&File", ["&Initialize", "E&xit"]), ("&View", ["&Chart of the run"]),
         ("&Help", ["&Manual", "&Keyboard Shortcuts", "&About"])]
# A few words as they must read in each language, written out here, so that
# a translation file that is English throughout cannot pass.
LITERALS = {
    "en": {"menus": ["File", "View", "Help"], "paused": "Paused.", "seconds": " seconds,"},
    "de": {"menus": ["Datei", "Ansicht", "Hilfe"], "paused": "Angehalten.", "seconds": " Sekunden"},
    "fr": {"menus": ["Fichier", "Affichage", "Aide"], "paused": "En pause.", "seconds": " secondes"},
}

# The program's words in the locale's language (main() sets it).
w = Words("en_US")

# How often a display may tell of a change while a run goes on: a few times a
# second, with room for the first change and the one held back at the end.
MOST_PER_SECOND = 3

def check_start(objects, sep):
    for name, description, caption, _ in DISPLAYS:
        name, description = w(name), w(description)
        node = objects.get(("label", name))
        if not expect(node is not None, f"display {name!r} is on the bus as a label"):
            continue
        expect(node.description == description, f"{name!r} says its unit: {node.description!r}")
        expect(caption in relations(node).get("labelled by", []),
               f"{name!r} is labelled by {caption!r}: {relations(node)}")
    for name, description, caption, start in INPUTS:
        name, description = w(name), w(description)
        node = objects.get(("text", name))
        if not expect(node is not None, f"input {name!r} is on the bus"):
            continue
        expect(text_of(node) == start.format(sep=sep), f"{name!r} shows {text_of(node)!r} at start")
        expect(node.description == description, f"{name!r} says its unit: {node.description!r}")
        expect(caption in relations(node).get("labelled by", []),
               f"{name!r} is labelled by {caption!r}: {relations(node)}")
    for caption, description, enabled in BUTTONS:
        node = objects.get(("push button", caption))
        if not expect(node is not None, f"button named by its caption {caption!r}"):
            continue
        expect(node.description == w(description), f"{caption!r} says what it does: {node.description!r}")
        expect(("sensitive" in states(node)) == enabled,
               f"{caption!r} is {'enabled' if enabled else 'disabled'} at start")


def check_spins(objects, values_told):
    """The spin buttons' values, and a step of the time factor down and up
    again through its actions, each told as a new value."""
    for name, value, least, most, words in SPINS:
        name = w(name)
        words = w.plural(words, value) if words else str(value)
        node = objects.get(("spin button", name))
        if not expect(node is not None, f"spin button {name!r} is on the bus"):
            continue
        setting = safe(node.queryValue)
        if not expect(setting is not None, f"{name!r} has a value"):
            continue
        expect((setting.currentValue, setting.minimumValue, setting.maximumValue) == (value, least, most),
               f"{name!r} is {setting.currentValue} from {setting.minimumValue} to {setting.maximumValue}")
        expect(text_of(node) == words, f"{name!r} reads {text_of(node)!r}")
    # The field beside the factor shows it, and is no second stop of Tab.
    factor_field = objects.get(("text", w("Time fast-forward factor")))
    if factor_field is not None:
        expect("focusable" not in states(factor_field), "the factor's field does not take the focus")

    factor = objects.get(("spin button", w(SPINS[0][0])))
    if factor is None:
        return
    action = factor.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    values_told.clear()
    for step, wanted in (("decrease", 100), ("increase", 1000)):
        if not expect(step in names, f"the factor's spin button offers {step}: {names}"):
            return
        action.doAction(names.index(step))
        expect(bool(wait_until(lambda: factor.queryValue().currentValue == wanted, 5)),
               f"{step} sets the factor to {wanted}")
        expect(bool(wait_until(lambda: wanted in values_told, 5)), f"the new factor {wanted} is told: {values_told}")


def check_menus(app):
    """The menu bar and its menus in the language, with their items."""
    bar = find(app, "menu bar")
    if not expect(bar is not None, "the window has its menu bar on the bus"):
        return
    titles = [safe(lambda i=i: bar.getChildAtIndex(i).name) for i in range(bar.childCount)]
    expect(titles == [w(title) for title, _ in MENUS] == LITERALS[w.language]["menus"],
           f"the menus are {titles} in {w.language!r}")
    for i, (_, items) in enumerate(MENUS):
        menu = safe(lambda: bar.getChildAtIndex(i))
        # Each title holds its menu, which holds the items.
        names = [safe(lambda n=n: n.name) for n in walk(menu) if n is not menu
                 and safe(lambda n=n: n.getRoleName()) == "menu item"] if menu else []
        expect(names == [w(item) for item in items], f"the menu {titles[i] if i < len(titles) else i!r} has {names}")


def check_refusal_and_end(app, objects, sep, accelerate, initialize, clock):
    """A force that is no number refused with a message in the language; a
    run to the speed of light, whose end Initialize tells."""
    force = objects.get(("text", w("Force")))
    press(initialize)
    expect(bool(wait_until(lambda: "read only" not in states(force), 10)), "Initialize unlocks the inputs")
    force.queryEditableText().setTextContents("abc")
    press(accelerate)
    refusal = w("Force must be a number, such as %1 or %2.").replace("%1", "200").replace("%2", f"-12{sep}5")
    message = wait_until(lambda: find_text(app, refusal), 10)
    expect(bool(message), f"a force of 'abc' is refused with {refusal!r}")
    ok = find(app, "push button", "OK")
    if expect(ok is not None, "the message has its OK button"):
        press(ok)
        wait_until(lambda: find_text(app, refusal) is None, 5)
    # 200000000 N on 4 kg reach the speed of light in the tenth tick.
    force.queryEditableText().setTextContents("200000000")
    press(accelerate)
    ended = w("The speed of light is reached.") + " "
    told = wait_until(lambda: (safe(lambda: initialize.description) or "").startswith(ended) or None, 15)
    description = safe(lambda: initialize.description) or ""
    expect(bool(told), f"Initialize tells the end in {w.language!r}: {description!r}")
    expect(description.endswith(" " + w("Start afresh")), "and then what it does")
    seconds = f"{text_of(clock)}{LITERALS[w.language]['seconds']}"
    expect(seconds in description, f"with the figures at the end: {seconds}")


def find_text(app, words):
    """A shown object of the program whose name or text is the words."""
    for node in walk(app):
        if words in ((safe(lambda: node.name) or ""), (safe(lambda: text_of(node)) or "")):
            return node
    return None


def main():
    global w
    parser = argument_parser(runner=True, locale=True)
    parser.add_argument("--run-seconds", type=float, default=2.0)
    args = parser.parse_args()
    sep = decimal_separator(args.locale)
    w = Words(args.locale)

    # What the displays tell while the program runs. Listening starts before
    # the program does: it asks at start which events anyone listens to.
    told = []

    def on_text_changed(event):
        if event.type.startswith("object:text-changed:insert"):
            told.append((time.monotonic(), safe(lambda: event.source.name), safe(lambda: event.any_data)))

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(safe(lambda: event.source.name))

    values_told = []

    def on_value_changed(event):
        values_told.append(safe(lambda: event.source.queryValue().currentValue))

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_value_changed, "object:property-change:accessible-value")

    with running(args.program, locale_environment(args.locale)) as program:
        app = program_on_the_bus()
        if app is None:
            return 2
        focus_window(program.pid)
        objects = objects_by_name(app)
        display = {name: objects.get(("label", w(name))) for name, *_ in DISPLAYS}
        accelerate = objects.get(("push button", ACCELERATE))
        stop = objects.get(("push button", STOP))
        initialize = objects.get(("push button", INITIALIZE))

        starts = {"Acceleration": "0", "Velocity": "0", "Inertial mass": "4",
                  "Length seen from the stationary system": f"0{sep}8",
                  "Stationary system time": "0", "Accelerated system time": "0"}
        for name, text in starts.items():
            if display[name] is not None:
                expect(text_of(display[name]) == text, f"{name!r} shows {text_of(display[name])!r} at start")
        check_menus(app)
        check_start(objects, sep)
        check_spins(objects, values_told)
        if failures or None in (accelerate, stop, initialize):
            return 1

        # A run, through the buttons' actions, stopped after a while.
        pump(0.3)
        told.clear()
        focused.clear()
        started = time.monotonic()
        expect(press(accelerate), "Accelerate takes its action")
        expect(bool(wait_until(lambda: "sensitive" in states(stop), 10)), "Stop goes on when the run starts")
        wait_until(lambda: text_of(display["Stationary system time"]) not in ("0", None), 10)
        pump(args.run_seconds)
        stopped = time.monotonic()
        expect(press(stop), "Stop takes its action")
        expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 10)),
               "Accelerate goes on again when the run pauses")
        # The pause tells the final texts as it shows Accelerate on, before
        # the program answered that question: they are in already. Anything
        # told later was held back, and would be told within half a second.
        pump(0.05)
        told_by_pause = len(told)
        pump(1.5)

        shown = {name: text_of(node) for name, node in display.items()}
        log("paused:", shown)
        ticks = int(shown["Stationary system time"])
        expect(ticks > 100, f"the run went on for {ticks} ticks")

        # The texts: the runner's figures for the same tick, as a display
        # shows them (twelve places, the locale's separator).
        row = runner_row(args.runner, args.locale, ticks)
        for name, _, _, column in DISPLAYS:
            text = shown[name]
            if column == "t":
                expect(text == row["t"], f"{name!r} reads {text!r}, the runner {row['t']!r}")
                continue
            places = len(text.split(sep, 1)[1]) if sep in text else 0
            expect(places == PLACES, f"{name!r} reads {text!r}: {PLACES} places after {sep!r}")
            # A display rounds the shortest form of the double its figure
            # reads as, which may round the other way than the runner's full
            # text by one unit in the last place; a tick apart is far more.
            off = abs(as_decimal(text, sep) - as_decimal(row[column], sep))
            expect(off <= Decimal(1) / 10 ** PLACES, f"{name!r} reads {text!r}, the runner {row[column]!r}")

        # What was told: a few times a second during the run, the last
        # telling of each display its final text, nothing after the pause.
        running_for = stopped - started
        for name in display:
            mine = [(at, text) for at, source, text in told[:told_by_pause] if source == w(name)]
            during = [at for at, _ in mine if at <= stopped]
            most = MOST_PER_SECOND * running_for + 2
            expect(len(during) <= most,
                   f"{name!r} told {len(during)} changes in {running_for:.1f} s (at most {most:.0f})")
            expect(bool(mine) and mine[-1][1] == shown[name],
                   f"{name!r} told its final text {shown[name]!r} as the run paused "
                   f"(last told {mine[-1][1] if mine else None!r})")
            texts = [text for _, text in mine]
            expect(all(a != b for a, b in zip(texts, texts[1:])), f"{name!r} told no text twice running")
            late = [text for _, source, text in told[told_by_pause:] if source == w(name)]
            expect(not late, f"{name!r} told nothing after the pause: {late}")
        # Where the focus went: to Stop for the run, back to Accelerate for
        # the pause; never to a spin button.
        log("focus went to:", focused)
        expect(STOP in focused, "the focus went to Stop when the run started")
        expect(bool(focused) and focused[-1] == ACCELERATE, "the focus is on Accelerate once paused")
        expect("focused" in states(accelerate), "Accelerate is the focused object")
        spins = [w(name) for name, *_ in SPINS]
        expect(not [n for n in focused if n in spins], "the focus never went to a spin button")

        # What Accelerate tells once paused: that the run paused, the
        # figures as the displays show them with their units in words, and
        # what the button does.
        summary = safe(lambda: accelerate.description) or ""
        log("paused, Accelerate tells:", summary)
        literal = LITERALS[w.language]
        expect(summary.startswith(w("Paused.") + " ") and summary.startswith(literal["paused"]),
               f"the pause is told in {w.language!r}")
        expect(f"{ticks}{literal['seconds']}" in summary, f"with the stationary time, {ticks}{literal['seconds']}")
        expect(all(text in summary for name, text in shown.items() if name != "Acceleration"),
               "and every figure but the acceleration as shown")
        expect(summary.endswith(". " + w("Start or continue the run")), "then what the button does")

        check_refusal_and_end(app, objects, sep, accelerate, initialize, display["Stationary system time"])

        # File > Exit ends the program.
        exit_item = objects.get(("menu item", w("E&xit")))
        if expect(exit_item is not None, "File > Exit is on the bus"):
            safe(lambda: press(exit_item))
            try:
                expect(program.wait(timeout=10) == 0, "the program ended through File > Exit")
            except subprocess.TimeoutExpired:
                expect(False, "the program ended through File > Exit")

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
