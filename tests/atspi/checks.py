"""The frame of a check script on the accessibility bus: its arguments, the
program started in a locale and ended however the script ends, the checks
listed as ok or FAIL and counted, the closing verdict and exit status, and
the headless runner's figures to compare against.

Exit statuses: 0 when every check holds, 1 when one does not, 2 when the
program never showed up on the bus.
"""
import argparse
import contextlib
import os
import subprocess
from decimal import Decimal

from atspi_client import find_application, wait_until

# What each failed check said, in order; a script may add its own.
failures = []
# The checks known not to hold yet (expect_to_fail), which are not counted.
expected_failures = []


def log(*parts):
    """A line of the script's report, written out at once."""
    print(*parts, flush=True)


def expect(holds, what):
    """Lists the check as ok or FAIL, and counts it when it fails; returns
    whether it holds, so that a script can skip what depends on it."""
    log(("ok   " if holds else "FAIL ") + what)
    if not holds:
        failures.append(what)
    return holds


def expect_to_fail(holds, what, why):
    """A check that is known not to hold yet: reported, and not counted."""
    if holds:
        log(f"ok   {what} (expected to fail until {why}: it holds now, make it a plain check)")
    else:
        log(f"XFAIL {what} (expected until {why})")
        expected_failures.append(what)


def verdict():
    """Writes the closing line, PASS or how many checks failed (and how many
    were expected to), and returns the exit status: 1 when one failed."""
    line = ["PASS" if not failures else f"FAIL: {len(failures)} checks"]
    if expected_failures:
        line.append(f"({len(expected_failures)} expected to fail)")
    log(*line)
    return 1 if failures else 0


def argument_parser(runner=False, locale=False):
    """The options every script takes, --program (the window program), and
    on request --runner (the headless runner) and --locale (de_DE unless
    given); a script adds its own to it."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    if runner:
        parser.add_argument("--runner", required=True)
    if locale:
        parser.add_argument("--locale", default="de_DE")
    return parser


def locale_environment(locale, english=False, **more):
    """This process's environment as a desktop sets it for a user of the
    locale, LANG: the program reads and writes numbers as the locale does
    (de_DE: 0,8), and speaks its language (German); with english, the user
    asked for English words (LANGUAGE=en) and keeps the locale's numbers.
    And any more variables."""
    environment = dict(os.environ, LANG=f"{locale}.UTF-8", **more)
    for name in ("LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"):
        environment.pop(name, None)
    if english:
        environment["LANGUAGE"] = "en"
    return environment


def decimal_separator(locale):
    """The separator the program writes decimals with in the locale: the
    tests run in German, French and English ones."""
    return "," if locale.startswith(("de", "fr")) else "."


def as_decimal(text, sep):
    """A number as a display shows it, with the locale's separator."""
    return Decimal(text.replace(sep, "."))


def runner_rows(runner, locale, ticks, every=1):
    """The headless runner's rows up to the tick, every `every`th of them and
    the last: time text -> column name -> text."""
    out = subprocess.run([runner, "--ticks", str(ticks), "--every", str(every), "--locale", locale],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    header = out[0].split("\t")
    return {cells[0]: dict(zip(header, cells)) for cells in (line.split("\t") for line in out[1:])}


def runner_row(runner, locale, ticks):
    """The runner's row of the given tick: column name -> text."""
    row = runner_rows(runner, locale, ticks, every=ticks).get(str(ticks))
    if row is None:
        raise RuntimeError(f"the runner printed no row for tick {ticks}")
    return row


def stop(process, seconds=5):
    """Ends a process that is still running: asked to end, and killed when
    it has not within the time (a window stuck in a loop ends only so)."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def running(program, env=None):
    """The program, started with the environment given (this process's
    otherwise) and stopped when the block ends, however it ends."""
    process = subprocess.Popen([program], env=env)
    try:
        yield process
    finally:
        stop(process)


def program_on_the_bus():
    """The program's application on the bus once its window is up (within
    20 s), or None, said as a failure: the script then exits with 2."""
    app = wait_until(lambda: find_application("Tessivarne"), 20)
    if app is None:
        log("FAIL the program did not show up on the accessibility bus")
    return app
