#!/usr/bin/python3
"""Listens to a program through AT-SPI as a screen reader does, for the window
benchmark: registers for the events a screen reader follows, counts them, and
prints the counts when it is told to stop (SIGTERM or SIGINT).

    bench/a11y-listener.py     (needs DBUS_SESSION_BUS_ADDRESS of the session
                                whose AT-SPI bus the program uses)

Debian's /usr/bin/python3, which has pyatspi (python3-pyatspi).
"""
import collections
import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "object:text-changed",
    "object:property-change",
    "object:state-changed",
    "object:children-changed",
    "object:visible-data-changed",
    "object:value-changed",
    "focus:",
    "window:",
]

counts = collections.Counter()


def on_event(event):
    counts[event.type.split(":")[1] or event.type] += 1


def stop():
    total = sum(counts.values())
    detail = ", ".join(f"{n} {t}" for t, n in counts.most_common())
    print(f"AT-SPI listener: {total} events received" + (f" ({detail})" if detail else ""), flush=True)
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


pyatspi.Registry.registerEventListener(on_event, *EVENTS)
for sig in (signal.SIGTERM, signal.SIGINT):
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, sig, stop)
print("AT-SPI listener: ready", file=sys.stderr, flush=True)
pyatspi.Registry.start()
