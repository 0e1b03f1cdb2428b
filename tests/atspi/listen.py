#!/usr/bin/python3
"""Listens to the accessibility bus as a screen reader does, until stopped
(SIGTERM or SIGINT): registers for every object, focus and window event, asks
each event's source for its name and role, as a reader does before it speaks,
and at the end writes how many events of each kind came from where.

    listen.py --out FILE [--ready FILE]

--ready FILE is created once the listeners are registered. session.sh
--listen runs it beside the command, for the benchmarks.
"""
import argparse
import collections
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402
from atspi_client import safe  # noqa: E402

EVENTS = ["object:", "focus:", "window:"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--ready")
    args = parser.parse_args()

    counts = collections.Counter()
    began = time.monotonic()

    def on_event(event):
        source = safe(lambda: f"{event.source.getRoleName()} {event.source.name!r}", "?")
        counts[(event.type, source)] += 1

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    if args.ready:
        open(args.ready, "w").close()

    loop = GLib.MainLoop()
    for number in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, number, loop.quit)
    loop.run()

    seconds = time.monotonic() - began
    with open(args.out, "w") as out:
        total = sum(counts.values())
        out.write(f"{total} events in {seconds:.1f} s ({total / max(seconds, 0.001):.1f} a second)\n")
        for (kind, source), n in counts.most_common():
            out.write(f"{n:8d}  {kind}  {source}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
