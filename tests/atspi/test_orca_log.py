#!/usr/bin/python3
"""Orca's debug log as screen_reader.OrcaLog reads it: each entry whole,
also one whose text holds line breaks, with its time, and the words of each
SPEECH OUTPUT entry whatever Orca wrote after them. The entries below are
as Orca 43 writes them.

    /usr/bin/python3 test_orca_log.py
"""
import datetime
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import OrcaLog  # noqa: E402

ACSS = "{'established': False}"
LOG = f"""\
10:00:00.000100 - ORCA: Launching version 43.1
10:00:00.500000 - SPEECH OUTPUT: 'Screen reader on.'{ACSS}
10:00:01.000000 - SPEECH OUTPUT: 'Force: text.'[{ACSS}]
10:00:01.100000 - SPEECH OUTPUT: '2' {ACSS}
10:00:01.200000 - SPEECH OUTPUT: 'left control ' {ACSS}
10:00:01.300000 - SPEECH OUTPUT: 'R' voice=uppercase{ACSS}
10:00:01.400000 - SPEECH OUTPUT: 'Replace the run?
                  Its figures are lost.'{ACSS}
10:00:01.500000 - SPEECH OUTPUT: 'Orca's words'None
10:00:01.600000 - SPEECH OUTPUT: 'Say all'

Traceback (most recent call last):
  File "braille.py", line 1879, in init
10:00:02.000000 - ORCA: Shutdown complete
"""


class TestOrcaLog(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "orca-debug.log")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, text, mode="w"):
        with open(self.path, mode, encoding="utf-8") as f:
            f.write(text)

    def test_speech_is_read_whole_whatever_follows_the_words(self):
        self.write(LOG)
        log = OrcaLog(self.path)
        log.read()
        self.assertEqual([s.words for s in log.speech()],
                         ["Screen reader on.", "Force: text.", "2", "left control ", "R",
                          "Replace the run?\nIts figures are lost.", "Orca's words", "Say all"])
        self.assertEqual([s.voice for s in log.speech()][3:5], ["default", "uppercase"])

    def test_entries_keep_their_lines_and_times(self):
        self.write(LOG)
        log = OrcaLog(self.path)
        entries = log.read()
        timed = [e for e in entries if e.timed]
        self.assertEqual(len(timed), 10)
        self.assertTrue(timed[-1].text.endswith("Shutdown complete"))
        # A line without a time is an entry of its own, at the time before.
        traceback = [e for e in entries if e.text.startswith("Traceback")]
        self.assertEqual(len(traceback), 1)
        self.assertEqual(traceback[0].at, timed[-2].at)
        at = [s.at for s in log.speech()]
        self.assertAlmostEqual(at[1] - at[0], 0.5, places=5)
        self.assertEqual(log.speech(since=at[2], until=at[4])[0].words, "2")

    def test_a_line_not_ended_yet_waits_for_its_end(self):
        self.write("10:00:00.500000 - SPEECH OUTPUT: 'Replace the run?\n")
        log = OrcaLog(self.path)
        log.read()
        self.write("                  Its fig", mode="a")
        log.read()
        # The line being written is left for the next read.
        self.assertEqual(log.speech()[0].words, "Replace the run?")
        self.write(f"ures are lost.'{ACSS}\n10:00:01.000000 - SPEECH OUTPUT: '2' {ACSS}\n", mode="a")
        log.read()
        self.assertEqual([s.words for s in log.speech()], ["Replace the run?\nIts figures are lost.", "2"])

    def test_a_log_past_midnight_goes_on_to_the_next_day(self):
        now = datetime.datetime.now()
        self.write(f"23:59:59.900000 - SPEECH OUTPUT: 'a'{ACSS}\n00:00:00.100000 - SPEECH OUTPUT: 'b'{ACSS}\n")
        log = OrcaLog(self.path)
        log.read()
        a, b = log.speech()
        self.assertAlmostEqual(b.at - a.at, 0.2, places=5)
        # The first entry is placed on the day nearest to when reading began.
        self.assertLess(abs(a.at - now.timestamp()), 86400 / 2 + 1)

    def test_wait_for_finds_words_said_since_a_moment(self):
        self.write(LOG)
        log = OrcaLog(self.path)
        log.read()
        first = log.speech()[0]
        self.assertEqual(log.wait_for("^Screen", first.at, 0).words, "Screen reader on.")
        self.assertIsNone(log.wait_for("^Screen", first.at + 0.1, 0))
        self.assertAlmostEqual(log.wait_for("figures", first.at, 0).at - first.at, 0.9, places=5)


if __name__ == "__main__":
    unittest.main()
