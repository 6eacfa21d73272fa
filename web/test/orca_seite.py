"""The browser edition as a blind pupil hears it with Orca in Chromium: real
X keys (German layout) for the page, Orca's debug log for what Orca says.
The pupil waits for the page, goes back with Shift+Tab to the switch that
turns on the copy for screen readers, presses it, walks the program's
buttons with Orca's key for the next button (B), presses Erzeugen, types an
element into the field and inserts it with the program's access key, opens
the inside view by its key, steps back there, pauses it, goes back to the
main window by the view's key, inserts a second element and steps into its
insertion in the view. Each
step waits, bounded, until Orca has said what must be heard, then until Orca
is quiet, and checks that no announcement was said where none belongs and
each that belongs was said once. On failure it prints what Orca spoke."""
import os
import re
import sys
import time

import pyatspi

# The harness's Python companion, shared with the desktop's checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from pruefstand import Ansage, Knopf, Protokoll, enthaelt_in_folge, pruefe, tue  # noqa: E402

LOG = os.environ["WARTOLIN_ORCA_LOG"]
SCHALTER = "Bildschirmleser einschalten"


# What must be heard: a plain string is one spoken line exactly; the
# program's sentences come from its live region, which Orca reads as it is
# (Orca 43 and 48 alike: a page's live region is not a notification).
ERZEUGT = Ansage("Eine leere Schlange wurde erzeugt.", notiz=False)
EINGEFUEGT = Ansage('Das Element "42" wurde hinten eingefügt. Die Schlange hat jetzt 1 Element.', notiz=False)
KEIN_FRUEHERER = Ansage("Kein früherer Schritt.", notiz=False)
EINGEFUEGT_43 = Ansage('Das Element "43" wurde hinten eingefügt. Die Schlange hat jetzt 2 Elemente.', notiz=False)
PLATZ = Ansage("anzahl 1 ist kleiner als die Kapazität 8: im Feld ist noch Platz.", notiz=False)
HINTEN_WEITER = Ansage("hinten rückt von Index 0 auf Index 1 weiter.", notiz=False)
ANSAGEN = [ERZEUGT, EINGEFUEGT, KEIN_FRUEHERER, EINGEFUEGT_43, PLATZ, HINTEN_WEITER]

# (what the pupil does, what must be heard in this order, the program's
# sentences heard in this step; every other sentence of the program is
# forbidden in it, and each of these is heard exactly once). Actions:
# ("taste", xdotool keys), ("tippe", text).
LEKTION = [
    # Shift+Tab: the program's canvas holds the keyboard when the page has
    # loaded, and the switch stands before it at the page's start.
    (("taste", "shift+Tab"), [Knopf(SCHALTER)], []),
    (("taste", "Return"), [], []),
    # Orca's B: the next button of the page, in the program's copy; Ctrl+Home
    # back to the page's start (going back by button is not reliable: Qt
    # takes the keyboard back to its own input when a button of its copy
    # gets the focus after another, and Orca follows it there).
    (("taste", "b"), [Knopf("Erzeugen")], []),
    (("taste", "b"), [Knopf("EinfuegenElement")], []),
    (("taste", "b"), [Knopf("AnsehenVorne")], []),
    (("taste", "ctrl+Home"), [], []),
    (("taste", "b"), [Knopf("Erzeugen")], []),
    # Pressed, Erzeugen hands the keyboard to the program (Orca's focus
    # mode), and the sentence comes from the live region.
    (("taste", "Return"), [ERZEUGT], [ERZEUGT]),
    (("tippe", "42"), ["4", "2"], []),
    # EinfügenElement through its access key, as on the desktop.
    (("taste", "alt+f"), [EINGEFUEGT], [EINGEFUEGT]),
    # The inside view by its access key: opened after the operations, it has
    # no step to go back to, and its sentence saying so reaches Orca from the
    # live region, once.
    (("taste", "alt+s"), [], []),
    (("taste", "alt+z"), [KEIN_FRUEHERER], [KEIN_FRUEHERER]),
    # Paused, it keeps what comes. Its Alt+M leads back to the main window
    # (the page has no Alt+Tab), the view staying open: the keys go to the
    # field, and the insertion is said there; back in the view by Alt+S, each
    # step is heard once as the pupil steps into it.
    (("taste", "alt+p"), [], []),
    (("taste", "alt+m"), [], []),
    (("tippe", "43"), ["4", "3"], []),
    (("taste", "alt+f"), [EINGEFUEGT_43], [EINGEFUEGT_43]),
    (("taste", "alt+s"), [], []),
    (("taste", "alt+v"), [PLATZ], [PLATZ]),
    (("taste", "alt+v"), [HINTEN_WEITER], [HINTEN_WEITER]),
]

# An utterance is logged with its voice after it, or alone on its line (read
# aloud in a sequence, as the page is read on loading).
SPRECHZEILE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\[?\{'established'|\r?\n)", re.S)
PROTOKOLL = Protokoll(LOG, SPRECHZEILE)
gesprochen = PROTOKOLL.gesprochen


def knopf_im_baum(name):
    """Whether Chromium offers a push button of this name to screen readers:
    the page has got as far as the pupil's next step needs."""
    def suche(objekt, tiefe):
        if objekt is None or tiefe < 0:
            return False
        if objekt.getRole() == pyatspi.ROLE_PUSH_BUTTON and objekt.name == name:
            return True
        return any(suche(objekt.getChildAtIndex(i), tiefe - 1) for i in range(min(objekt.childCount, 300)))

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name.lower() == "chromium" and suche(app, 30):
                return True
        except Exception:  # an object may vanish while we look
            pass
    return False


def warte_auf_knopf(name, sekunden):
    ende = time.time() + sekunden
    while time.time() < ende:
        if knopf_im_baum(name):
            return True
        time.sleep(0.2)
    return False


def main():
    # The page: the program offers the switch once it has started (Chromium
    # compiles it first). Whether Orca reads the loading line before is a
    # matter of time, and not asked.
    pruefe(f'die Seite bietet Bildschirmlesern "{SCHALTER}" an', warte_auf_knopf(SCHALTER, 60))
    PROTOKOLL.warte_auf_ruhe(3.0)

    for nummer, (aktion, erwartet, ansagen) in enumerate(LEKTION, 1):
        teil = PROTOKOLL.hoere_nach(lambda: tue(aktion), erwartet, 3.0)
        name = f"{nummer:2} {' '.join(aktion)}"
        # Each sentence of the program: heard once where it belongs, never elsewhere.
        zahl = {a.satz: sum(a.passt(z) for z in teil) for a in ANSAGEN}
        falsch = [s for s, n in zahl.items() if n != (1 if any(a.satz == s for a in ansagen) else 0)]
        pruefe(name, enthaelt_in_folge(teil, erwartet) and not falsch,
               f"erwartet: {erwartet}" + (f"; Sätze, die nicht genau so oft gehört wurden: {falsch}" if falsch else ""),
               f"gehört: {teil}")
        if aktion == ("taste", "Return") and nummer == 2:
            # The switch turned on the copy: the pupil's next key needs its buttons.
            pruefe("der Schalter schaltet die Abbildung mit den Knöpfen des Programms ein", warte_auf_knopf("Erzeugen", 20))

    return PROTOKOLL.schluss()


if __name__ == "__main__":
    sys.exit(main())
