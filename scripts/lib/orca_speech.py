"""What Orca said, read from its debug log: every utterance is logged as "SPEECH OUTPUT"."""
import os
import re
import time

STAMP = re.compile(r"^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - ")
# Flat review's utterances carry their voice in a list: '...'[{...}].
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' *\[?\{.*$")
# A key as Orca takes it: its name (a character's is the character itself).
KEY_PRESSED = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*)' \([0-9]+\) vvvvv")


class OrcaLog:
    """The log as far as Orca has written whole lines, read on from where it was last read."""

    def __init__(self, path):
        self.path, self.read_to, self._lines, self.queued = path, 0, [], set()

    def lines(self):
        with open(self.path, "rb") as log:
            log.seek(self.read_to)
            new = log.read()
        whole = new[:new.rfind(b"\n") + 1]
        self.read_to += len(whole)
        for line in whole.decode("utf-8", "replace").replace("\r", "").split("\n")[:-1]:
            self._lines.append(line)
            # Orca 48 numbers the events it queues and takes; Orca 43 does not.
            if re.search(r"EVENT MANAGER: Queued .*counter: [0-9]+", line):
                self.queued.add(line.split()[-1])
            elif re.search(r"EVENT MANAGER: Dequeued .*counter: [0-9]+", line):
                self.queued.discard(line.split()[-1])
        return self._lines

    def mark(self):
        """A place in the log: what Orca says from now on comes after it."""
        return len(self.lines())

    def records(self, since):
        """The log's entries after line SINCE (an entry of several lines continues on lines
        without the log's time stamp)."""
        records = []
        for line in self.lines()[since:]:
            if STAMP.match(line) or not records:
                records.append(line)
            else:
                records[-1] += " " + line
        return [r for r in records if r]

    def utterances(self, since=0):
        said = []
        for record in self.records(since):
            if "SPEECH OUTPUT: " in record:
                match = SPOKEN.search(record)
                said.append(match.group(1) if match else record.split("SPEECH OUTPUT: ", 1)[1])
        return said

    def said(self, since, text):
        return any(text in u for u in self.utterances(since))

    def said_alone(self, since, text):
        """TEXT said as an utterance of its own (a word read alone)."""
        return any(u.rstrip() == text for u in self.utterances(since))

    def announced(self, since, text):
        """TEXT said as an announcement: "notification TEXT." from Orca 43, which hears it as
        a notification object, or "TEXT" from Orca 48, which says the toolkit's announcement
        (Qt 6.8) as it stands."""
        for u in self.utterances(since):
            u = u.rstrip()
            u = u[len("notification "):] if u.startswith("notification ") else u
            if (u[:-1] if u.endswith(".") else u) == text:
                return True
        return False

    def wait_quiet(self, quiet, limit):
        """Returns once Orca has written nothing for QUIET seconds (it logs every event it
        takes), or after LIMIT seconds whatever it does: keys sent while Orca still takes the
        last ones' events find it presenting a state that has moved on (Orca 43 reads a
        field's selection of a late event after a Tab has dropped it: "Text unselected.")."""
        began = changed = time.monotonic()
        size = os.path.getsize(self.path)
        while time.monotonic() - changed < quiet and time.monotonic() - began < limit:
            time.sleep(0.05)
            now = os.path.getsize(self.path)
            if now != size:
                size, changed = now, time.monotonic()

    def caught_up(self):
        """Orca has taken every event it queued (Orca 48 numbers them in its log; Orca 43,
        which does not, handles each as it comes)."""
        self.lines()
        return not self.queued

    def unselected_not_by_editing(self, since):
        """Each "Text unselected." after line SINCE that was no edit's, with the reason Orca
        gave. Orca 48 logs the reason of a selection's change; Orca 43 logs none, and there
        the edit is the key Orca took last: a character, BackSpace or Delete (on a loaded
        machine Orca 43 takes the selection's change of a typed key before its text change,
        and says "Text unselected." for it instead of "Selection deleted.")."""
        found, reason, key = [], "", ""
        for line in self.lines()[since:]:
            pressed = KEY_PRESSED.search(line)
            if pressed:
                key = pressed.group(1)
            elif "Reason for object:text-selection-changed" in line:
                reason = line.split()[-1] if line.split() else ""
            elif re.search(r"SPEECH OUTPUT: .Text unselected", line):
                edited = (re.search(r"TextEventReason\.(TYPING|DELETE|BACKSPACE)", reason)
                          if reason else len(key) == 1 or key in ("BackSpace", "Delete"))
                if not edited:
                    found.append("reason %s, key %s" % (reason or "none", key or "none"))
                reason = ""
        return found
