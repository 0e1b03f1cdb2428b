#!/usr/bin/python3
"""The inputs as assistive tools and fast typing reach them, through the
desktop's accessibility bus and the X server:

- text set over the bus (EditableText SetTextContents, InsertText,
  DeleteText, as speech input and on-screen keyboards set it) counts as
  typed: the mirrors show it, a run starts from it, a refusal names it;
- a locked input refuses it, keeps its text, and says so: each call answers
  false, where one into an unlocked input answers true;
- 10,000 digits in an input (9,000 set at once, as a paste does, and 1,000
  typed at some 300 keys a second) leave the window answering at once: the
  last digit is in the mirror, or the input, well within a second.

    tests/session.sh --a11y /usr/bin/python3 check_input.py --program PATH [--locale de_DE]

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL), 2 when the program never showed up on the bus.
"""
import os
import subprocess
import sys
import time
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_client import (  # noqa: E402
    find, focus_window, objects_by_name, press, pump, safe, states, text_of, wait_until, walk)
from checks import (  # noqa: E402
    argument_parser, as_decimal, decimal_separator, expect, locale_environment, program_on_the_bus, running,
    verdict)

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
INITIALIZE = "Initaliz"
STOP = "Stop !"
# How late the window may answer after the last typed digit: the window
# answers within 100 ms; the bound leaves room for a busy machine.
ANSWER_BOUND = 0.5
PASTED = 9000
TYPED = 1000

def length_of(node):
    """The number of characters of a text, without fetching the text."""
    text = safe(node.queryText)
    return -1 if text is None else text.characterCount


def short(text):
    """A text for a message: long ones cut short."""
    if text is None or len(text) <= 40:
        return repr(text)
    return f"{text[:40]!r}... ({len(text)} characters)"


def message_saying(app, words):
    """A shown object of the program whose name or text has the words."""
    for node in walk(app):
        if words in (safe(lambda: node.name) or "") or words in (safe(lambda: text_of(node)) or ""):
            return node
    return None


def check_set_over_the_bus(objects, app, sep):
    force = objects[("text", "Force")]
    mass = objects[("text", "Rest mass")]
    length = objects[("text", "Length")]
    factor = objects[("text", "Time fast-forward factor")]
    mass_shown = objects[("label", "Inertial mass")]
    length_shown = objects[("label", "Length seen from the stationary system")]
    accelerate = objects[("push button", ACCELERATE)]
    stop = objects[("push button", STOP)]
    initialize = objects[("push button", INITIALIZE)]
    acceleration = objects[("label", "Acceleration")]
    clock = objects[("label", "Stationary system time")]

    # Set, inserted and deleted as a tool does: 8 kg, 0,85 m, 2200 N. Each
    # call says it took the text.
    answers = [mass.queryEditableText().setTextContents("8"),
               length.queryEditableText().insertText(length_of(length), "5", 1),
               force.queryEditableText().insertText(0, "12", 2),
               force.queryEditableText().deleteText(0, 1)]
    expect(answers == [True] * 4, f"each change of an unlocked input answers true: {answers}")
    expect(wait_until(lambda: text_of(mass_shown) == "8", 5),
           f"the mass display mirrors the rest mass set over the bus: {short(text_of(mass_shown))}")
    expect(wait_until(lambda: text_of(length_shown) == f"0{sep}85", 5),
           f"the length display mirrors the length inserted into: {short(text_of(length_shown))}")
    expect(text_of(force) == "2200", f"the force reads {short(text_of(force))}")

    # A run starts from them: a = F / m0 / 1000 = 0.275 km/s² at first.
    press(accelerate)
    wait_until(lambda: "sensitive" in states(stop), 10)
    wait_until(lambda: text_of(clock) not in ("0", None), 10)
    pump(0.3)
    press(stop)
    expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 10)), "the run pauses")
    a = as_decimal(text_of(acceleration), sep)
    expect(abs(a - Decimal("0.275")) < Decimal("0.001"),
           f"the run pushes 2200 N on 8 kg: the acceleration reads {short(text_of(acceleration))}")

    # Locked while paused: the inputs keep their texts, the displays theirs,
    # and each call says it took nothing.
    shown_before = text_of(mass_shown)
    answers = {"set the rest mass": mass.queryEditableText().setTextContents("1"),
               "insert into the length": length.queryEditableText().insertText(0, "9", 1),
               "delete from the force": force.queryEditableText().deleteText(0, 4),
               "set the time factor": factor.queryEditableText().setTextContents("5")}
    for change, answer in answers.items():
        expect(answer is False, f"{change}, locked, answers false: {answer}")
    pump(0.5)
    for node, kept in ((mass, "8"), (length, f"0{sep}85"), (force, "2200"), (factor, "1000")):
        expect(text_of(node) == kept, f"the locked {node.name!r} keeps {kept!r}: {short(text_of(node))}")
    expect(text_of(mass_shown) == shown_before, f"the mass display keeps {shown_before!r}")

    # Refused as a typed text is: a message, and no run.
    # A press through the bus clicks a moment later, as a click animates.
    press(initialize)
    expect(bool(wait_until(lambda: "read only" not in states(force), 10)), "Initialize unlocks the inputs")
    expect(force.queryEditableText().setTextContents("abc") is True,
           "text set into the unlocked force answers true")
    press(accelerate)
    message = wait_until(lambda: message_saying(app, "Force must be a number"), 10)
    expect(bool(message), "a force of 'abc' set over the bus is refused with a message")
    expect(text_of(clock) == "0", f"and no run starts: the clock reads {text_of(clock)!r}")
    force.queryEditableText().setTextContents("200")
    # The message goes; the window has the keyboard again.
    ok = find(app, "push button", "OK")
    if expect(ok is not None, "the message has its OK button"):
        press(ok)
        wait_until(lambda: message_saying(app, "Force must be a number") is None, 5)


def check_fast_typing(objects, field, follows, start):
    """PASTED digits set at once, TYPED more typed fast: how long after the
    last key the last digit shows in `follows`. The input then holds its
    `start` text again."""
    edit = objects[("text", field)]
    edit.queryEditableText().setTextContents("7" * PASTED)
    edit.queryComponent().grabFocus()
    wait_until(lambda: "focused" in states(edit), 5)
    pump(0.3)
    subprocess.run(["xdotool", "key", "End"], check=True)
    began = time.monotonic()
    subprocess.run(["xdotool", "type", "--delay", "4", "7" * TYPED], check=True)
    typed = time.monotonic()
    caught_up = wait_until(lambda: length_of(follows) >= PASTED + TYPED, 60, step=0.005)
    late = time.monotonic() - typed
    expect(bool(caught_up) and late <= ANSWER_BOUND,
           f"{TYPED} digits typed into {field!r} in {typed - began:.1f} s: {follows.name!r} has the "
           f"last one {late * 1000:.0f} ms after the last key (at most {ANSWER_BOUND * 1000:.0f} ms)")
    edit.queryEditableText().setTextContents(start)


def main():
    args = argument_parser(locale=True).parse_args()
    sep = decimal_separator(args.locale)

    with running(args.program, locale_environment(args.locale, english=True)) as program:
        app = program_on_the_bus()
        if app is None:
            return 2
        focus_window(program.pid)
        objects = objects_by_name(app)

        check_fast_typing(objects, "Rest mass", objects[("label", "Inertial mass")], "4")
        check_fast_typing(objects, "Length", objects[("label", "Length seen from the stationary system")],
                          f"0{sep}8")
        check_fast_typing(objects, "Force", objects[("text", "Force")], "200")
        check_set_over_the_bus(objects, app, sep)

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
