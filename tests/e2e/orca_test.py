"""A whole lesson as a blind pupil hears it: real X keys (German layout) for
the program, Orca's debug log for what Orca says. Each step waits, bounded,
until Orca has said what must be heard, then until Orca is quiet, and checks
that nothing it must not say was said in between. On failure it prints the
lines Orca actually spoke."""
import json
import os
import re
import subprocess
import sys
import time

# The harness's Python companion lies beside its shell library.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pruefstand import Ansage, Knopf, Protokoll, enthaelt_in_folge, passt, pruefe, tue  # noqa: E402

LOG = os.environ["WARTOLIN_ORCA_LOG"]
PROGRAMM_PID = int(os.environ["WARTOLIN_PROGRAMM_PID"])
# The title, the web address and the maker as this build has them: the build
# folder's werte.json, which orca.sh names.
with open(os.environ["WARTOLIN_WERTE"], encoding="utf-8") as _datei:
    WERTE = json.load(_datei)
FENSTER = WERTE["titel"]


# What must be heard, in words both Orca 43 and Orca 48 use. A plain string
# is one spoken line exactly; the forms below allow only the wording in which
# the two versions differ, never a missing word of the program's own.
class Fenster:
    """A window's name: Orca 43 says "<name> frame.", Orca 48 the name with
    or without its role, without a full stop."""

    def __init__(self, name):
        self.muster = re.compile(re.escape(name) + r"( frame)?\.?")

    def passt(self, zeile):
        return self.muster.fullmatch(zeile) is not None

    def __repr__(self):
        return f"Fenster({self.muster.pattern!r})"


class EinerVon:
    """A control Orca 43 names alone ("<name>.") and Orca 48 with its role,
    state or size in the same line."""

    def __init__(self, *zeilen):
        self.zeilen = zeilen

    def passt(self, zeile):
        return zeile in self.zeilen

    def __repr__(self):
        return f"EinerVon{self.zeilen!r}"


# Orca 48 reads a list's name with its size and its description in one line;
# Orca 43 the name, then the description.
ORCA48 = re.search(r"\b(4[89]|[5-9]\d)\.", subprocess.run(["orca", "--version"], capture_output=True,
                                                           text=True).stdout) is not None
RADIO_RINGPUFFER = EinerVon("Ringpuffer.", "Ringpuffer selected radio button.")


class Liste:
    """A list reached by its access key: Orca 43 says its name, Orca 48 its
    name with its size, and that size is Qt's: from Qt 6.8 on a list that
    scrolls counts the rows in sight, not all it holds."""

    def __init__(self, name):
        self.muster = re.compile(re.escape(name) + r"(\.| List with \d+ items?( " + re.escape(name) + r")?)")

    def passt(self, zeile):
        return self.muster.fullmatch(zeile) is not None

    def __repr__(self):
        return f"Liste({self.muster.pattern!r})"


class OhneSchlusspunkt:
    """A line Orca 43 ends with a full stop of its own and Orca 48 does not."""

    def __init__(self, zeile):
        self.zeilen = (zeile, zeile + ".")

    def passt(self, zeile):
        return zeile in self.zeilen

    def __repr__(self):
        return f"OhneSchlusspunkt({self.zeilen[0]!r})"


class Beginnt:
    """A control or group heard by its name first; what follows (its role,
    its state) Orca 43 and 48 say in their own words."""

    def __init__(self, name):
        self.name = name

    def passt(self, zeile):
        return zeile.startswith(self.name)

    def __repr__(self):
        return f"Beginnt({self.name!r})"


HAUPTFENSTER = [Fenster(FENSTER), "Eintrag: text."]
# Names of menus: heard only when the pupil opens a menu.
MENUENAMEN = ["Datei.", "Optionen.", "Info.", "Innenansicht.", "Aufgaben."]
# Stands in a list of what must not be heard for: any announcement at all.
ANSAGE = "eine Ansage"
OK = Knopf("OK")
OPTIONEN = ("Optionen dialog Achtung! Änderungen werden sofort wirksam und sind z. T. "
            "nicht rückgängig zu machen!")

# (what the pupil does, what must be heard in this order, what must not be heard)
# Actions: ("taste", xdotool keys), ("tippe", text), ("klick", x, y in the
# main window), ("nichts",) to only listen.
LEKTION = [
    (("nichts",), HAUPTFENSTER, []),
    # A refusal speaks through its box, and nothing else is announced.
    (("taste", "alt+l"), ["alert Fehler.", "Es existiert noch keine Schlange!", OK],
     [ANSAGE]),
    (("taste", "Return"), HAUPTFENSTER, []),
    (("taste", "alt+e"), [Ansage("Eine leere Schlange wurde erzeugt.")], MENUENAMEN),
    (("tippe", "42"), ["4", "2"], MENUENAMEN),
    (("taste", "alt+f"),
     [Ansage('Das Element "42" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.')], MENUENAMEN),
    (("tippe", "Hallo"), ["o"], MENUENAMEN),
    (("taste", "alt+f"),
     [Ansage('Das Element "Hallo" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.')],
     MENUENAMEN),
    (("taste", "alt+v"), ["alert Information.", 'Folgender Eintrag steht ganz vorne: "42"', OK],
     MENUENAMEN + [ANSAGE]),
    (("taste", "Return"), HAUPTFENSTER, []),
    (("taste", "alt+h"), ["alert Information.", 'Folgender Eintrag steht ganz hinten: "Hallo"', OK],
     MENUENAMEN + [ANSAGE]),
    (("taste", "Return"), HAUPTFENSTER, []),
    # The row read with Orca's flat review, from the back (left) to the front.
    (("taste", "KP_Subtract"), ["Entering flat review."], []),
    (("taste", "KP_Home"), ['Eintrag: (Paramter "Inhalt")'], []),
    (("taste", "KP_Home"), ['"Hallo" "42"'], []),
    (("taste", "KP_Begin"), ['"Hallo"'], []),
    (("taste", "Insert+KP_Begin"), ['"Hallo"', "hinten."], []),
    (("taste", "KP_Right"), ['"42"'], []),
    (("taste", "Insert+KP_Begin"), ['"42"', "vorne."], []),
    (("taste", "KP_Subtract"), ["Leaving flat review."], []),
    (("taste", "alt+t"),
     [Ansage('Das Element "42" wurde vorne entfernt. Die Schlange hat jetzt 1 Element.')], MENUENAMEN),
    (("taste", "alt+t"),
     [Ansage('Das Element "Hallo" wurde vorne entfernt. Die Schlange ist jetzt leer.')], MENUENAMEN),
    (("taste", "alt+l"), ["alert Information.", "Rückgabewert TRUE: Die Schlange ist leer!", OK],
     MENUENAMEN + [ANSAGE]),
    (("taste", "Return"), HAUPTFENSTER, []),
    (("taste", "alt+t"), ["alert Fehler.", "Die Schlange ist leer!", OK],
     MENUENAMEN + [ANSAGE]),
    (("taste", "Return"), HAUPTFENSTER, []),
    (("tippe", "x7"), ["7"], MENUENAMEN),
    (("taste", "alt+f"),
     [Ansage('Das Element "x7" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.')], MENUENAMEN),
    # The options: the warning on opening, each control with its state, and
    # what each change did.
    (("taste", "alt+o"), [OPTIONEN, "Anführungszeichen um Inhalte check box checked."], []),
    (("taste", "Tab"), ["nur Zahleneingabe möglich check box not checked."], []),
    (("taste", "Tab"), ["Breite der Felder (10-150) text.", "75 selected."], []),
    (("taste", "alt+a"), ["Anführungszeichen um Inhalte check box not checked.",
                          Ansage("Die Elemente stehen jetzt ohne Anführungszeichen.")], MENUENAMEN),
    (("taste", "alt+z"), ["nur Zahleneingabe möglich check box checked.",
                          Ansage("Jetzt sind nur Zahlen möglich. Die Elemente wurden zu Zahlen umgeformt.")],
     MENUENAMEN),
    (("taste", "alt+f"), ["Breite der Felder (10-150) text.", "75 selected."], []),
    (("tippe", "150"), [Ansage("Breite der Felder: 15."), Ansage("Breite der Felder: 150.")], []),
    # An empty field reads as the minimum; a width too small is raised to
    # the minimum after two seconds, unasked.
    (("taste", "BackSpace BackSpace BackSpace"),
     [Ansage("Breite der Felder: 15."), Ansage("Breite der Felder: 10.")], []),
    (("tippe", "5"), [Ansage("Breite der Felder: 10.")], []),
    (("taste", "alt+s"), HAUPTFENSTER, []),
    # Neu beginnen through its menu, opened by the menu's access key.
    (("taste", "alt+d"), ["Neu beginnen."], []),
    (("taste", "n"), [Ansage("Neu begonnen: Es existiert keine Schlange.")], []),
    # The info dialog: its text on opening, the link as a link in review.
    (("taste", "alt+i"), [OhneSchlusspunkt("Info dialog Wartolin 1.1 Ein Programm zur Demonstration der "
                                           "Prozeduren und Funktionen des abstrakten Datentyps im "
                                           "Informatikunterricht " + WERTE["hersteller"] + ", November und Dezember 2026")],
     []),
    (("taste", "KP_Subtract"), ["Entering flat review."], []),
    (("taste", "KP_Page_Up"), [WERTE["webadresse"]], []),
    (("taste", "Insert+KP_Begin"), [WERTE["webadresse"] + " link."], []),
    (("taste", "KP_Subtract"), ["Leaving flat review."], []),
    (("taste", "alt+s"), HAUPTFENSTER, []),
    # The inside view: opened once, it keeps each operation's steps from then
    # on; closed, the keyboard is back in the main window.
    (("taste", "alt+s"), [Fenster("Innenansicht"), RADIO_RINGPUFFER], []),
    (("taste", "Escape"), HAUPTFENSTER, []),
    (("taste", "alt+e"), [Ansage("Eine leere Schlange wurde erzeugt.")], MENUENAMEN),
    (("tippe", "7"), ["7"], MENUENAMEN),
    # Put away, it made no steps. Opened again it follows; paused, it keeps
    # what comes for the pupil to step through. The pupil goes back to the
    # main window beside it by a click into its entry field (the view does not
    # cover that end of it) and inserts.
    (("taste", "alt+s"), [Fenster("Innenansicht"), RADIO_RINGPUFFER], [ANSAGE]),
    (("taste", "alt+p"), [], [ANSAGE]),
    (("klick", 20, 32), [Fenster(FENSTER)], [ANSAGE]),
    (("taste", "alt+f"),
     [Ansage('Das Element 7 wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.')], MENUENAMEN),
    # Back in the inside view, the insertion waits: stepped into, to its end,
    # a step back and forth, each step's sentence heard once.
    (("taste", "alt+s"), [Fenster("Innenansicht")], [ANSAGE]),
    (("taste", "alt+v"),
     [Knopf("Schritt vor"), Ansage("anzahl 0 ist kleiner als die Kapazität 8: im Feld ist noch Platz.")], MENUENAMEN),
    (("taste", "alt+e"),
     [Knopf("Zum Ende"), Ansage("anzahl steigt von 0 auf 1: 7 ist jetzt das hintere Element.")], MENUENAMEN),
    (("taste", "alt+z"),
     [Knopf("Schritt zurück"), Ansage("Das Element 7 wird in die Zelle mit Index 0 geschrieben.")],
     MENUENAMEN + [Ansage("anzahl steigt von 0 auf 1: 7 ist jetzt das hintere Element.")]),
    (("taste", "alt+v"),
     [Knopf("Schritt vor"), Ansage("anzahl steigt von 0 auf 1: 7 ist jetzt das hintere Element.")],
     MENUENAMEN + [Ansage("Das Element 7 wird in die Zelle mit Index 0 geschrieben.")]),
    # The pseudocode read on its current line, the history on its newest.
    (("taste", "alt+c"), [EinerVon("Pseudocode.", "Pseudocode List with 7 items Pseudocode", "Pseudocode List with 7 items"),
                          OhneSchlusspunkt("anzahl ← anzahl + 1"), "aktuelle Zeile."], [ANSAGE]),
    (("taste", "alt+u"), [Liste("Verlauf"),
                          OhneSchlusspunkt("14. EinfuegenElement 7 – eingefügt")], [ANSAGE]),
    # The drawing, after the choice of the view, as a list with what it holds.
    (("taste", "alt+r"), [RADIO_RINGPUFFER], [ANSAGE]),
    (("taste", "Tab"), ["Ringpuffer List with 8 items Anzahl: 1, Kapazität: 8."] if ORCA48
     else ["Ringpuffer.", OhneSchlusspunkt("Anzahl: 1, Kapazität: 8")], [ANSAGE]),
    (("taste", "Escape"), HAUPTFENSTER, []),
    # The Aufgaben: a random one of five lines from a given start value; its
    # question read with its choices when Weiter reaches it, the queue's box,
    # then the verdict with its reason.
    (("taste", "alt+u"), [Fenster("Aufgaben"), Knopf("Öffnen…")], []),
    (("taste", "alt+l"), [Beginnt("Länge")], []),
    (("tippe", "5"), ["5"], []),
    (("taste", "alt+t"), [Beginnt("Startwert")], []),
    (("tippe", "4711"), ["1"], []),
    (("taste", "alt+z"), [Ansage("Neu begonnen: Es existiert keine Schlange."),
                          Ansage("Zufallsaufgabe mit 5 Operationen, Startwert 4711. Schritt 1 von 5: Erzeugen.")], MENUENAMEN),
    # Orca 43 says the queue's sentence before the question, Orca 48 after
    # its first choice: heard in either place.
    (("taste", "alt+w"), [Beginnt("Was antwortet SchlangeLeer jetzt?"), Beginnt("TRUE")],
     MENUENAMEN + [Ansage("Was antwortet SchlangeLeer jetzt?")]),
    (("taste", "Down"), [Beginnt("FALSE")], [ANSAGE]),
    (("taste", "Up"), [Beginnt("TRUE")], [ANSAGE]),
    (("taste", "space"), [], [ANSAGE]),
    (("taste", "alt+a"), ["alert Information.", "Rückgabewert TRUE: Die Schlange ist leer!", OK], MENUENAMEN),
    # Back in the window after the box: its name and focus first, then the verdict, not cut short.
    (("taste", "Return"), [Fenster("Aufgaben"), Knopf("Weiter"),
                           Ansage("Richtig. TRUE: Die Schlange enthält kein Element.")], []),
    (("taste", "Escape"), HAUPTFENSTER, []),
    # Menus still speak when the pupil opens them: Alt alone, and the mouse.
    (("taste", "alt"), ["Datei."], []),
    (("taste", "Escape"), ["Eintrag: text."], []),
    (("klick", 20, 9), ["Datei."], []),
    (("taste", "Escape"), [], []),
]

PROTOKOLL = Protokoll(LOG)
gesprochen = PROTOKOLL.gesprochen


def gestalt(satz):
    """A sentence with its quoted element and its numbers left out."""
    return re.sub(r"\d+", "#", re.sub(r'"[^"]*"', '""', satz))


# An announcement where none belongs: any notification Orca 43 presents, or
# a line shaped like one of the lesson's announcements (Orca 48 speaks the
# sentence alone).
ANSAGEGESTALTEN = {gestalt(e.satz) for _, erwartet, _ in LEKTION for e in erwartet if isinstance(e, Ansage)}


def ist_ansage(zeile):
    return zeile.startswith("notification") or gestalt(zeile) in ANSAGEGESTALTEN


def programm_laeuft():
    try:
        with open(f"/proc/{PROGRAMM_PID}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def main():
    for nummer, (aktion, erwartet, verboten) in enumerate(LEKTION, 1):
        # The first step only listens to the program coming up, which a busy
        # machine may make slow, or Orca may have heard already.
        anfang = aktion == ("nichts",)
        teil = PROTOKOLL.hoere_nach(lambda: tue(aktion, FENSTER), erwartet, 5.0,
                                    von_anfang=anfang, hoechstens=30 if anfang else 10)
        name = f"{nummer:2} {' '.join(map(str, aktion))}"
        falsch = [z for z in teil if any(ist_ansage(z) if v == ANSAGE else passt(v, z) for v in verboten)]
        pruefe(name, enthaelt_in_folge(teil, erwartet) and not falsch,
               f"erwartet: {erwartet}", f"verboten und gehört: {falsch}", f"gehört: {teil}")

    # Programmende ends the program.
    tue(("taste", "alt+p"))
    ende = time.time() + 10
    while time.time() < ende and programm_laeuft():
        time.sleep(0.05)
    pruefe("Alt+P beendet das Programm", not programm_laeuft())

    return PROTOKOLL.schluss()


if __name__ == "__main__":
    sys.exit(main())
