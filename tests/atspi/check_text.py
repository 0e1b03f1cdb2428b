#!/usr/bin/python3
"""Every text of the window (the inputs, the displays, the spin buttons) as a
screen reader asks for its pieces through the accessibility bus:

- the word and the sentence at, before and after the end of the text
  (GetTextAtOffset and its kin with WORD_START, WORD_END, SENTENCE_START,
  SENTENCE_END at the text's length) are answered at once: nothing at the
  end, the last word or sentence before it;
- an input's text is one run of attributes over all of it (GetAttributeRun),
  which a screen reader speaks whole;
- the inputs are editable, or read-only while locked, as the bus tells;
- the window still answers afterwards: a run starts and stops.

    tests/session.sh --a11y /usr/bin/python3 check_text.py --program PATH [--locale de_DE]

Exit status 0 when everything holds, 1 when something does not (each check is
listed as ok or FAIL), 2 when the program never showed up on the bus.
"""
import os
import sys
import time

import gi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_client import objects_by_name, press, safe, states, text_of, wait_until  # noqa: E402
from checks import (  # noqa: E402
    argument_parser, expect, locale_environment, log, program_on_the_bus, running, verdict)

ACCELERATE = "Axlarate to Warp#1 Zarnik !"
STOP = "Stop !"
INPUTS = ["Force", "Rest mass", "Length", "Time fast-forward factor"]
DISPLAYS = ["Acceleration", "Velocity", "Inertial mass", "Length seen from the stationary system",
            "Stationary system time", "Accelerated system time"]
SPINS = ["Time fast-forward factor", "Decimal places of acceleration and velocity",
         "Decimal places of inertial mass", "Decimal places of length",
         "Decimal places of accelerated system time"]
BOUNDARIES = [("word start", pyatspi.TEXT_BOUNDARY_WORD_START), ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
              ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END)]
# How long the bus waits for an answer before it gives up (its own default
# is 25 s): a question that is answered at all is answered in milliseconds.
ANSWER_TIMEOUT_MS = 5000
# What counts as at once, with room for a busy machine.
AT_ONCE = 1.0

def timed(ask):
    """(answer, seconds), or (the error, seconds) when the bus gave up."""
    began = time.monotonic()
    try:
        answer = ask()
    except Exception as error:  # noqa: BLE001 - a timeout is what is looked for
        return error, time.monotonic() - began
    return answer, time.monotonic() - began


def check_the_end(role, name, node):
    text = node.queryText()
    length = text.characterCount
    whole = text.getText(0, -1)
    for boundary_name, boundary in BOUNDARIES:
        for side, ask in (("at", text.getTextAtOffset), ("before", text.getTextBeforeOffset),
                          ("after", text.getTextAfterOffset)):
            answer, seconds = timed(lambda: ask(length, boundary))
            if not expect(not isinstance(answer, Exception) and seconds <= AT_ONCE,
                          f"{role} {name!r}: the {boundary_name} {side} its end ({length}) is answered "
                          f"at once: in {seconds * 1000:.0f} ms, {answer}"):
                return False
            piece, start, end = answer
            if side == "before":
                holds = length == 0 or (piece and end == length and whole[start:end] == piece)
            else:
                holds = (piece, start, end) == ("", length, length)
            if not holds:
                expect(False, f"{role} {name!r}: the {boundary_name} {side} the end of {whole[:30]!r} is "
                              f"{piece!r} ({start}-{end})")
    log(f"ok   {role} {name!r}: every word and sentence at, before and after the end of {whole[:30]!r} "
        "is answered at once, and right")
    return True


def main():
    args = argument_parser(locale=True).parse_args()
    Atspi.set_timeout(ANSWER_TIMEOUT_MS, ANSWER_TIMEOUT_MS)

    with running(args.program, locale_environment(args.locale, english=True)):
        app = program_on_the_bus()
        if app is None:
            return 2
        objects = objects_by_name(app)

        answering = True
        for role, names in (("text", INPUTS), ("label", DISPLAYS), ("spin button", SPINS)):
            for name in names:
                node = objects.get((role, name))
                if not expect(node is not None, f"{role} {name!r} is on the bus"):
                    continue
                if answering:
                    answering = check_the_end(role, name, node)
        if not answering:
            log("FAIL the window stopped answering; the rest is not asked")
            return 1

        for name in INPUTS:
            node = objects[("text", name)]
            text = node.queryText()
            length = text.characterCount
            for offset in range(length):
                _, start, end = text.getAttributeRun(offset, False)
                expect((start, end) == (0, length),
                       f"input {name!r}: the run at {offset} is all of {text_of(node)!r}: {start}-{end}")
            locked = name == "Time fast-forward factor"
            told = states(node)
            expect(("editable" in told) != locked and ("read only" in told) == locked,
                   f"input {name!r} is {'read-only' if locked else 'editable'}: {sorted(told)}")

        # The window goes on: a run starts, and stops.
        accelerate = objects[("push button", ACCELERATE)]
        stop = objects[("push button", STOP)]
        clock = objects[("label", "Stationary system time")]
        press(accelerate)
        expect(bool(wait_until(lambda: "sensitive" in states(stop), 10)), "the window still answers: a run starts")
        expect(bool(wait_until(lambda: text_of(clock) not in ("0", None), 10)), "the run's clock goes")
        press(stop)
        expect(bool(wait_until(lambda: "sensitive" in states(accelerate), 10)), "the run stops")
        force = objects[("text", "Force")]
        expect("read only" in states(force) and "editable" not in states(force),
               f"a paused run's inputs are read-only: {sorted(states(force))}")
        expect(safe(lambda: check_the_end("text", "Force", force), False), "and answer at their end")

    return verdict()


if __name__ == "__main__":
    sys.exit(main())
