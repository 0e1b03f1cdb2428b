#!/usr/bin/python3
"""Starts the screen reader Orca with its debug log written entry by entry,
and with a signal handled at once, for the tests that read what Orca says.

    /usr/bin/python3 run_orca.py LOG [ORCA OPTION...]

Orca's own --debug-file writes its log through a buffered file, a block of
8 KiB at a time: what it said last may still be in the buffer while a test
reads the log, and is lost when Orca is killed. Here the log is the same
(Orca's debug module, every level, each entry stamped with the time of day),
but each entry reaches the file as it is written.

Orca handles SIGTERM in Python, which runs only when an event wakes Orca's
main loop (AT-SPI's, in C): with no window left to tell it anything, a
signal waited until the next event came, if one came; and its handler, run
between two steps of whatever Orca was doing then, could wait for a lock
that the interrupted code held, and never end. Here a signal only wakes the
main loop, through a descriptor that the loop watches, and Orca's handler
runs from the loop, between two events, at once.
"""
import os
import runpy
import signal
import socket
import sys

ORCA = "/usr/bin/orca"


class EntryByEntry:
    """A text file that each write reaches at once: Orca's debug module
    writes an entry with one writelines() call."""

    def __init__(self, file):
        self._file = file

    def write(self, text):
        written = self._file.write(text)
        self._file.flush()
        return written

    def writelines(self, parts):
        self.write("".join(parts))

    def __getattr__(self, name):
        # name, fileno() (Orca's fault handler writes there), close()...
        return getattr(self._file, name)


# The signals Orca ends on; its handler for each runs from the main loop.
ENDING = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)


def handle_signals_from_the_main_loop():
    """Makes the handlers Orca sets for the ending signals run from the GLib
    main loop: each signal is noted, and wakes the loop."""
    from gi.repository import GLib

    handlers = {}  # signal -> Orca's handler
    arrived = []  # the signals not handled yet, in order
    set_handler = signal.signal

    def note(signum, _frame):
        arrived.append(signum)

    def deferring(signum, handler):
        # Orca's main() sets its handlers with signal.signal(); a default
        # (SIG_DFL, SIG_IGN) is set as it is.
        if signum in ENDING and callable(handler):
            handlers[signum] = handler
            return set_handler(signum, note)
        return set_handler(signum, handler)

    signal.signal = deferring

    reader, writer = socket.socketpair()
    reader.setblocking(False)
    writer.setblocking(False)
    # Python writes each signal's number there as the signal comes.
    signal.set_wakeup_fd(writer.fileno())

    def dispatch(*_):
        try:
            reader.recv(512)
        except BlockingIOError:
            pass
        while arrived:
            signum = arrived.pop(0)
            if signum in handlers:
                handlers[signum](signum, None)
        return True

    GLib.io_add_watch(reader.fileno(), GLib.PRIORITY_HIGH, GLib.IO_IN, dispatch)
    # Kept for the life of the process.
    handle_signals_from_the_main_loop.sockets = (reader, writer)


def wait_as_init():
    """In a process namespace of its own (screen_reader.py starts Orca in
    one), the first process is the namespace's init, which no signal
    reaches that it has no handler for: when Orca's shutdown fails (it does
    when no window has the focus) Orca ends itself with SIGKILL, which
    would not end it there. So the first process only waits: Orca runs in
    a child, which takes the ending signals handed on to it. Returns in the
    child; the first process exits with Orca's status."""
    if os.getpid() != 1:
        return
    orca = os.fork()
    if orca == 0:
        return
    for signum in ENDING:
        signal.signal(signum, lambda received, _frame: os.kill(orca, received))
    while True:
        # An init also reaps whatever else ends in its namespace.
        pid, status = os.wait()
        if pid == orca:
            code = os.waitstatus_to_exitcode(status)
            sys.exit(code if code >= 0 else 128 - code)


def main():
    if len(sys.argv) < 2:
        print("usage: run_orca.py LOG [ORCA OPTION...]", file=sys.stderr)
        return 2
    log, options = sys.argv[1], sys.argv[2:]
    wait_as_init()
    from orca import debug

    if all(hasattr(debug, name) for name in ("debugFile", "debugLevel", "eventDebugLevel", "LEVEL_ALL")):
        # What Orca's --debug-file sets, with the file written entry by entry.
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = EntryByEntry(open(log, "w", encoding="utf-8"))
    else:
        # Another Orca than the one this was written for: its own log.
        options = ["--debug-file", log, *options]
    handle_signals_from_the_main_loop()
    sys.argv = [ORCA, *options]
    runpy.run_path(ORCA, run_name="__main__")
    return 0


if __name__ == "__main__":
    # Orca's own script ends with sys.exit(main()).
    sys.exit(main())
