"""The screen reader Orca on the private desktop of tests/session.sh, for
the scripts that check what it says: Orca and its speech server set up by
the test alone, and Orca's debug log read entry by entry as it grows.

- SpeechServer: a speech-dispatcher of the test's own, with an output
  module that speaks nothing and audio that goes to libao's null driver,
  so that speaking never waits for a synthesizer, a sound card, a
  PulseAudio server or an audio plugin, whichever the machine has. Where
  none can start (speech-dispatcher missing, or refusing to start, or not
  finishing a phrase), it says why in one line, and Orca runs without a
  speech server: it still writes in its log what it decided to say.
- Orca: Orca started with a home, settings, locale (C.UTF-8: its own words
  in English) and speech server of the test's own, never the user's, its
  log written entry by entry (run_orca.py), and stopped so that it ends on
  its signal and its log is whole to its last entry.
- OrcaLog: that log's entries, each whole (Orca indents the lines after the
  first of a long entry) with its time; its SPEECH OUTPUT entries as Speech
  (time, words, voice); and wait_for(), which waits until Orca has said
  something, telling how long after a given moment it came.
"""
import datetime
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass

from atspi_client import pump
from checks import log, stop

HERE = os.path.dirname(os.path.abspath(__file__))

# The test's own speech-dispatcher settings. Its one output module is
# speech-dispatcher's generic one running `true`: it takes each phrase and
# ends it at once, the same on every machine. A synthesizer's module (the
# machine's espeak-ng) would make Orca's reactions timing-dependent: each
# key that interrupts a phrase waits some 45 ms for espeak-ng to stop, and
# then the program's View menu, opened by Alt+V, mostly closed again at
# once. A module opens the audio output as it starts (and with none that
# works, speech-dispatcher refuses to start): it goes through libao to
# libao's null driver, which the home's .libao names, where no sound card,
# PulseAudio server or audio plugin is needed.
SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
LogLevel 3
"""
SILENT_MODULE_CONF = """\
GenericExecuteSynth "true"
GenericCmdDependency "true"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "male1" "silent"
DefaultVoice "silent"
"""
LIBAO_CONF = "default_driver=null\nquiet\n"


def private_home(home):
    """The variables that give a process that home and XDG folders in it,
    each made."""
    folders = {
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
    }
    for folder in folders.values():
        os.makedirs(folder, exist_ok=True)
    return folders


def without_user_speech(environment):
    """The environment without what would lead to the user's speech server
    or sound (SPEECHD_*, PULSE_*...), or give Orca the user's language."""
    dropped = ("SPEECHD_", "PULSE_", "PIPEWIRE_", "ALSA_", "ESPEAK_", "LC_")
    return {name: value for name, value in environment.items()
            if not name.startswith(dropped) and name not in ("LANGUAGE", "AUDIODEV")}


class SpeechServer:
    """A speech-dispatcher of the test's own, started in `folder` with the
    home `home`; address is what SPEECHD_ADDRESS takes, or None where none
    could start, and then why says why in one line."""

    def __init__(self, folder, home):
        self.folder = folder
        self.home = home
        # The socket lies in the runtime folder, where its path stays short.
        runtime = os.environ.get("XDG_RUNTIME_DIR") or tempfile.gettempdir()
        self.socket = os.path.join(tempfile.mkdtemp(prefix="speech.", dir=runtime), "speechd.sock")
        self.address = None
        self.why = None
        self.process = None

    def start(self, seconds=20):
        """Starts the server and checks that it speaks a phrase to its end;
        returns whether it does."""
        program = shutil.which("speech-dispatcher")
        if program is None:
            self.why = "speech-dispatcher is not installed"
            return False
        config = os.path.join(self.folder, "config")
        logs = os.path.join(self.folder, "log")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        os.makedirs(logs, exist_ok=True)
        for path, text in ((os.path.join(config, "speechd.conf"), SPEECHD_CONF),
                           (os.path.join(config, "modules", "silent.conf"), SILENT_MODULE_CONF),
                           (os.path.join(self.home, ".libao"), LIBAO_CONF)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        environment = dict(without_user_speech(os.environ), **private_home(self.home))
        with open(os.path.join(logs, "output.txt"), "w", encoding="utf-8") as output:
            # --run-single: it stays a child of this script, which stops it.
            self.process = subprocess.Popen(
                [program, "--run-single", "--config-dir", config, "--communication-method", "unix_socket",
                 "--socket-path", self.socket, "--timeout", "0", "--log-dir", logs,
                 "--pid-file", os.path.join(self.folder, "pid")],
                env=environment, stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
        end = time.monotonic() + seconds
        while not os.path.exists(self.socket):
            if self.process.poll() is not None:
                self.why = f"speech-dispatcher ended as it started: {self._last_error(logs)}"
                return False
            if time.monotonic() > end:
                self.why = f"speech-dispatcher did not start within {seconds} s"
                self.stop()
                return False
            time.sleep(0.05)
        self.address = f"unix_socket:{self.socket}"
        why = self._speaks_to_its_end()
        if why:
            self.why = why
            self.address = None
            self.stop()
            return False
        return True

    def _speaks_to_its_end(self, seconds=10):
        """None when a phrase is spoken to its end within the time; else why
        not. The client waits for each answer without a time limit, so it
        asks from a thread of its own, which stopping the server ends."""
        try:
            import speechd
        except ImportError:
            return "python3-speechd is missing"
        ended = threading.Event()
        refused = []

        def speak():
            try:
                client = speechd.SSIPClient("tessivarne-test", address=self.address, autospawn=False)
                try:
                    client.speak("Ready.", callback=lambda *_, **__: ended.set(),
                                 event_types=(speechd.CallbackType.END, speechd.CallbackType.CANCEL))
                    ended.wait(seconds)
                finally:
                    client.close()
            except Exception as error:  # noqa: BLE001 - any refusal is told
                refused.append(error)
                ended.set()

        asking = threading.Thread(target=speak, daemon=True)
        asking.start()
        asking.join(seconds)
        if refused:
            return f"speech-dispatcher does not answer: {refused[0]}"
        if not ended.is_set():
            return f"speech-dispatcher did not finish a phrase within {seconds} s (its audio output blocks)"
        return None

    @staticmethod
    def _last_error(logs):
        """The last line of the server's log that tells of an error."""
        lines = []
        for name in ("speech-dispatcher.log", "output.txt"):
            try:
                with open(os.path.join(logs, name), encoding="utf-8", errors="replace") as f:
                    # "[date : usec] speechd: Error: ...": from "Error" on.
                    lines += [line.partition("speechd:")[2].strip() or line.strip()
                              for line in f if "rror" in line or "abort" in line]
            except OSError:
                pass
        return lines[-1] if lines else "it said nothing"

    def stop(self):
        if self.process is not None:
            stop(self.process, 5)


@dataclass
class Entry:
    """One entry of Orca's log: its time (seconds since the epoch; an
    entry Orca wrote without a time has the one before it) and its text,
    every line of it."""

    at: float
    text: str
    timed: bool


@dataclass
class Speech:
    """What Orca said in one SPEECH OUTPUT entry, and when."""

    at: float
    words: str
    voice: str
    entry: Entry


# An entry starts with the time of day; the lines after its first are
# indented by the width of the time, 18 characters.
TIMED = re.compile(r"(\d\d):(\d\d):(\d\d)\.(\d{6}) - (.*)", re.S)
CONTINUED = " " * 18
# "SPEECH OUTPUT: 'words'" and what Orca adds after it: the voice's name
# where it is not the default one (" voice=uppercase"), and the voice's
# settings, a dict ({...}), a list of one ([{...}]) or None. The words end at
# the first quote that the rest of the entry can follow.
SPEECH = re.compile(r"SPEECH OUTPUT: '(?P<words>.*?)'(?: voice=(?P<voice>\w+))? ?(?:\{.*\}|\[.*\]|None)?\s*",
                    re.S)


def speech_of(entry):
    """The Speech of a SPEECH OUTPUT entry, or None for another entry."""
    if not entry.text.startswith("SPEECH OUTPUT: "):
        return None
    m = SPEECH.fullmatch(entry.text)
    if m:
        return Speech(entry.at, m.group("words"), m.group("voice") or "default", entry)
    # A tail this does not know: the words up to the last quote; an entry
    # whose last lines are not written yet: what there is of it.
    rest = entry.text[len("SPEECH OUTPUT: '"):]
    words = rest.rpartition("'")[0] if "'" in rest else rest
    return Speech(entry.at, words, "default", entry)


class OrcaLog:
    """Orca's debug log, read as it grows: read() adds what Orca wrote
    since the last read."""

    def __init__(self, path):
        self.path = path
        self.entries = []
        self._offset = 0
        self._rest = b""  # a line Orca has not ended yet
        self._speaking = []  # the indices of the SPEECH OUTPUT entries
        self._last = datetime.datetime.now()

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return self.entries
        self._offset += len(data)
        lines = (self._rest + data).split(b"\n")
        self._rest = lines.pop()
        for line in lines:
            self._add(line.decode("utf-8", errors="replace"))
        return self.entries

    def _add(self, line):
        m = TIMED.fullmatch(line)
        if m:
            h, mi, s, us, text = m.groups()
            at = self._time(datetime.time(int(h), int(mi), int(s), int(us)))
            if text.startswith("SPEECH OUTPUT: "):
                self._speaking.append(len(self.entries))
            self.entries.append(Entry(at, text, True))
        elif line.startswith(CONTINUED) and self.entries and self.entries[-1].timed:
            self.entries[-1].text += "\n" + line[len(CONTINUED):]
        elif line.strip():
            at = self.entries[-1].at if self.entries else self._last.timestamp()
            self.entries.append(Entry(at, line, False))

    def _time(self, of_day):
        """The moment of a time of day: on the day that puts it nearest to
        the entry before (the log may run past midnight)."""
        days = (self._last.date() + datetime.timedelta(days=d) for d in (-1, 0, 1))
        moment = min((datetime.datetime.combine(day, of_day) for day in days), key=lambda t: abs(t - self._last))
        self._last = moment
        return moment.timestamp()

    def speech(self, since=None, until=None):
        """What Orca said, in order; from `since` up to `until` (seconds
        since the epoch, as time.time() gives), where given."""
        found = (speech_of(self.entries[i]) for i in self._speaking)
        return [s for s in found if (since is None or s.at >= since) and (until is None or s.at < until)]

    def wait_for(self, pattern, since, seconds):
        """The first thing Orca said from `since` on whose words match the
        pattern (a regular expression, searched), waiting up to `seconds`
        for it while the bus delivers its events; or None. Its delay:
        speech.at - since."""
        end = time.monotonic() + seconds
        while True:
            self.read()
            for speech in self.speech(since):
                if re.search(pattern, speech.words):
                    return speech
            if time.monotonic() >= end:
                return None
            pump(0.05)

    def has(self, text):
        """Whether an entry holds the text."""
        return any(text in entry.text for entry in self.read())


class Orca:
    """Orca on the private desktop, with everything of the test's own in
    `work`: its home, settings, speech server and debug log."""

    def __init__(self, work):
        self.work = work
        self.home = os.path.join(work, "orca-home")
        os.makedirs(self.home, exist_ok=True)
        self.log = OrcaLog(os.path.join(work, "orca-debug.log"))
        self.speech_server = SpeechServer(os.path.join(work, "speech"), self.home)
        self.process = None

    def start(self):
        """Starts the speech server (or tells in one line why there is
        none) and Orca; returns Orca's process."""
        if self.speech_server.start():
            log("--   speech: a speech-dispatcher of the test's own, silent, its audio to libao's null driver")
        else:
            log(f"--   speech: none ({self.speech_server.why}); Orca runs without a speech server, and what "
                "it decides to say is read from its log")
        settings = os.path.join(self.work, "orca-settings")
        os.makedirs(settings, exist_ok=True)
        environment = dict(without_user_speech(os.environ), **private_home(self.home))
        # Orca's own words in English; no speech server but the test's: where
        # that one is missing, Orca's attempt to start one fails at once
        # rather than starting the machine's, set up for a sound card.
        environment.update(LANG="C.UTF-8", LC_ALL="C.UTF-8",
                           SPEECHD_ADDRESS=self.speech_server.address or f"unix_socket:{self.speech_server.socket}",
                           SPEECHD_CMD=shutil.which("false") or "/bin/false")
        command = ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), self.log.path,
                   "--replace", "-u", settings]
        self.process = subprocess.Popen(isolated(command), env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.process

    def stop(self, seconds=10):
        """Ends Orca on its signal, as a desktop does, so that it says so
        and its log holds its last entry; after `seconds` it is killed.
        Then its speech server. Returns whether Orca ended on the signal."""
        ended = self.process is not None
        if self.process is not None and self.process.poll() is None:
            os.kill(innermost(self.process), signal.SIGTERM)
            try:
                self.process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                ended = False
                self.process.kill()  # and with it, in its namespace, Orca
                self.process.wait()
        self.speech_server.stop()
        self.log.read()
        return ended


ISOLATE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]


def isolated(command):
    """The command in a process namespace of its own where one can be made.
    Started with --replace, Orca ends every other Orca of the same user,
    also one that another run of a test has on another private desktop of
    the same machine; in its own namespace it sees no other. The
    namespace's first process is Orca itself, which ends it."""
    if os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
            [*ISOLATE, "true"], capture_output=True, timeout=10).returncode == 0:
        return [*ISOLATE, *command]
    return command


def innermost(process):
    """The process that takes a signal for Orca: the first process inside
    the namespace, when unshare started it (unshare ignores the signal;
    run_orca.py hands it on to Orca); else the process."""
    if process.args[0] != ISOLATE[0]:
        return process.pid
    try:
        with open(f"/proc/{process.pid}/task/{process.pid}/children", encoding="ascii") as f:
            inner = [int(pid) for pid in f.read().split()]
    except OSError:
        inner = []
    return inner[0] if inner else process.pid
