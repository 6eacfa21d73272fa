"""What Orca has said, read from its debug log, and the words both Orca 43
and Orca 48 use for a button: shared by the desktop lesson (orca_test.py)
and the browser page's (web/test/orca_seite.py)."""
import os
import re
import time

# An utterance is logged with its voice after it.
MIT_STIMME = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?\[?\{'established'", re.S)


class Protokoll:
    """Orca's debug log, read on from where the last reading stopped: reading
    it whole again and again would take the processor from Orca, whose keys
    then time out."""

    def __init__(self, pfad, muster=MIT_STIMME):
        self.pfad = pfad
        self.muster = muster
        self.stelle = 0
        self.rest = ""
        self.zeilen = []

    def gesprochen(self):
        """Every line Orca has said so far, whitespace made single."""
        with open(self.pfad, "rb") as f:
            f.seek(self.stelle)
            neu = f.read()
        self.stelle += len(neu)
        text = self.rest + neu.decode("utf-8", errors="replace")
        ende = 0
        for treffer in self.muster.finditer(text):
            self.zeilen.append(" ".join(treffer.group(1).split()))
            ende = treffer.end()
        # An utterance still being written is read again next time.
        offen = text.rfind("SPEECH OUTPUT: '", ende)
        self.rest = text[offen:] if offen >= 0 else ""
        return list(self.zeilen)

    def hoere_nach(self, handlung, erwartet, ruhe):
        """Runs `handlung`, waits (at most 10 s) until the lines `erwartet`
        have been said in this order, then until Orca is quiet (at most `ruhe`
        seconds); gives back every line said since `handlung` began."""
        beginn = len(self.gesprochen())
        handlung()
        ende = time.time() + 10
        while time.time() < ende and not enthaelt_in_folge(self.gesprochen()[beginn:], erwartet):
            time.sleep(0.05)
        self.warte_auf_ruhe(ruhe)
        return self.gesprochen()[beginn:]

    def schluss(self, fehler, alles_zeigen=False):
        """A check's exit status; after a failure (or when asked) with
        everything Orca said, which tells why."""
        if fehler or alles_zeigen:
            print("--- everything Orca said ---")
            for zeile in self.gesprochen():
                print("   ", zeile)
        return 1 if fehler else 0

    def warte_auf_ruhe(self, hoechstens):
        """Waits until the log has not grown for half a second."""
        ende = time.time() + hoechstens
        groesse, seit = -1, time.time()
        while time.time() < ende:
            jetzt = os.path.getsize(self.pfad)
            if jetzt != groesse:
                groesse, seit = jetzt, time.time()
            elif time.time() - seit >= 0.5:
                return
            time.sleep(0.05)


class Knopf:
    """A push button: Orca 43 says "<name> push button.", Orca 48 "<name> button."."""

    def __init__(self, name):
        self.zeilen = (name + " push button.", name + " button.")

    def passt(self, zeile):
        return zeile in self.zeilen

    def __repr__(self):
        return f"Knopf({self.zeilen[0]!r})"


def passt(erwartet, zeile):
    """Whether a spoken line is what was expected: a plain string exactly, or
    an object that knows its words in both Orcas."""
    return erwartet == zeile if isinstance(erwartet, str) else erwartet.passt(zeile)


def enthaelt_in_folge(zeilen, erwartet):
    """Whether `erwartet` occurs in `zeilen` in this order (others may come between)."""
    rest = iter(zeilen)
    return all(any(passt(e, z) for z in rest) for e in erwartet)
