"""The test harness's Python companion of tests/pruefstand.sh, for the
drivers that check the program from outside (tests/e2e/atspi_test.py,
tests/e2e/orca_test.py, web/test/orca_seite.py): the verdicts printed as the
shell harness prints them, real X keys and clicks as a pupil gives them, what
Orca has said (read from its debug log), and the words both Orca 43 and
Orca 48 use for a button and the program's announcements."""
import os
import re
import subprocess
import time

# The checks that failed; ergebnis() is the driver's exit status.
FEHLER = []


def pruefe(name, ok, *einzelheiten):
    """One line per check, "ok   NAME" or "FAIL NAME", on failure with the
    details below it; remembers a failure."""
    print(f"{'ok  ' if ok else 'FAIL'} {name}")
    if not ok:
        FEHLER.append(name)
        for zeile in einzelheiten:
            print("    ", zeile)
    return ok


def ergebnis():
    return 1 if FEHLER else 0


def fenster_id(titel):
    """The X id of the first visible window with exactly this title, or None."""
    ausgabe = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(titel) + "$"],
                             capture_output=True, text=True).stdout.split()
    return ausgabe[0] if ausgabe else None


def tue(aktion, fenster=None):
    """What the pupil does, with real X input: ("taste", xdotool keys),
    ("tippe", text), ("klick", x, y) in the window titled `fenster`, or
    ("nichts",) to only listen. An access key (alt+<letter>) goes as pupils
    often press it: Alt let go before the letter."""
    art = aktion[0]
    if art == "taste" and aktion[1].startswith("alt+") and len(aktion[1]) == 5:
        buchstabe = aktion[1][-1]
        subprocess.run(["xdotool", "keydown", "Alt_L", "keydown", buchstabe, "keyup", "Alt_L", "keyup", buchstabe],
                       check=True)
    elif art == "taste":
        subprocess.run(["xdotool", "key", "--clearmodifiers", *aktion[1].split()], check=True)
    elif art == "tippe":
        subprocess.run(["xdotool", "type", "--delay", "60", aktion[1]], check=True)
    elif art == "klick":
        geometrie = subprocess.run(["xdotool", "getwindowgeometry", "--shell", fenster_id(fenster)],
                                   capture_output=True, text=True, check=True).stdout
        werte = dict(zeile.split("=") for zeile in geometrie.split())
        x, y = int(werte["X"]) + aktion[1], int(werte["Y"]) + aktion[2]
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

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

    def hoere_nach(self, handlung, erwartet, ruhe, von_anfang=False, hoechstens=10):
        """Runs `handlung`, waits (at most `hoechstens` seconds) until the lines
        `erwartet` have been said in this order, then until Orca is quiet (at
        most `ruhe` seconds); gives back every line said since `handlung`
        began, or since Orca started (`von_anfang`: what a program says as it
        comes up may come before the listener, on a busy machine)."""
        beginn = 0 if von_anfang else len(self.gesprochen())
        handlung()
        ende = time.time() + hoechstens
        while time.time() < ende and not enthaelt_in_folge(self.gesprochen()[beginn:], erwartet):
            time.sleep(0.05)
        self.warte_auf_ruhe(ruhe)
        return self.gesprochen()[beginn:]

    def schluss(self):
        """The driver's exit status; after a failure (or when asked with
        WARTOLIN_ORCA_ZEIGE=1) with everything Orca said, which tells why."""
        if FEHLER or os.environ.get("WARTOLIN_ORCA_ZEIGE"):
            print("--- alles, was Orca sagte ---")
            for zeile in self.gesprochen():
                print("   ", zeile)
        return ergebnis()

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


class Ansage:
    """A sentence the program announces. On the desktop Orca 43 presents the
    notification object that carries it in one line, "notification
    <sentence>", and Orca 48 speaks Qt 6.8's announcement as the sentence
    alone; a page's live region is read as it is (notiz=False)."""

    def __init__(self, satz, notiz=True):
        self.satz = satz
        self.zeilen = (satz, "notification " + satz) if notiz else (satz,)

    def passt(self, zeile):
        return zeile in self.zeilen

    def __repr__(self):
        return f"Ansage({self.satz!r})"


def passt(erwartet, zeile):
    """Whether a spoken line is what was expected: a plain string exactly, or
    an object that knows its words in both Orcas."""
    return erwartet == zeile if isinstance(erwartet, str) else erwartet.passt(zeile)


def enthaelt_in_folge(zeilen, erwartet):
    """Whether `erwartet` occurs in `zeilen` in this order (others may come between)."""
    rest = iter(zeilen)
    return all(any(passt(e, z) for z in rest) for e in erwartet)
