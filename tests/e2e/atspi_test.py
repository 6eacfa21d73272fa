"""Drives the running program through AT-SPI as a screen reader would: presses
the buttons through their accessible actions, types through the editable-text
interface, reads every answer from the message boxes and every cell of the row,
and checks them against the queue."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The harness's Python companion lies beside its shell library.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pruefstand import ergebnis, pruefe  # noqa: E402


def warte(finde, sekunden=10.0):
    ende = time.time() + sekunden
    while time.time() < ende:
        try:
            gefunden = finde()
        except Exception:  # an object may vanish while we look
            gefunden = None
        if gefunden is not None:
            return gefunden
        time.sleep(0.05)
    return None


def programm():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Wartolin":
            return app
    return None


def suche(wurzel, rolle=None, name=None, tiefe=12):
    """Depth-first search for the first object with this role and name."""
    if wurzel is None or tiefe < 0:
        return None
    if (rolle is None or wurzel.getRole() == rolle) and (name is None or wurzel.name == name):
        return wurzel
    for i in range(min(wurzel.childCount, 200)):
        treffer = suche(wurzel.getChildAtIndex(i), rolle, name, tiefe - 1)
        if treffer is not None:
            return treffer
    return None


def druecke(objekt):
    aktion = objekt.queryAction()
    for i in range(aktion.nActions):
        if aktion.getName(i) in ("Press", "press", "click"):
            aktion.doAction(i)
            return
    aktion.doAction(0)


def taste(kombination):
    """Real X input. Buttons that open a modal box are worked by their access
    key: a press action that opens one gets its reply only once the box closes."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", kombination], check=True)


def offene_fenster(app):
    """The program's windows in sight. A closed dialog may stay in the tree
    a while, hidden, for a reader that still asks about it."""
    fenster = [app.getChildAtIndex(i) for i in range(app.childCount)]
    return [f for f in fenster if f is not None and f.getState().contains(pyatspi.STATE_SHOWING)]


def meldung_lesen_und_schliessen(app):
    """Waits for the message box, returns (title, text) and closes it with OK."""
    box = warte(lambda: next((f for f in offene_fenster(app) if f.name in ("Fehler", "Information")), None))
    if box is None:
        return None, None
    titel = box.name
    text = ""
    label = warte(lambda: suche(box, pyatspi.ROLE_LABEL))
    if label is not None:
        text = label.name
    ok = suche(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    druecke(ok)
    warte(lambda: None if any(f.name == titel for f in offene_fenster(app)) else True)
    return titel, text


EREIGNISSE = []


def merke(ereignis):
    try:
        quelle = ereignis.source.name if ereignis.source is not None else None
    except Exception:
        quelle = None
    EREIGNISSE.append((ereignis.type, quelle, ereignis.detail1))


def ereignisse_abholen(sekunden=1.0):
    ende = time.time() + sekunden
    kontext = GLib.MainContext.default()
    while time.time() < ende:
        while kontext.iteration(False):
            pass
        time.sleep(0.02)


def ereignisse_bis(bedingung, sekunden=5.0):
    """Takes events until the condition holds, then a moment more, so that an
    event too many is seen as well; returns whether the condition held."""
    ende = time.time() + sekunden
    while time.time() < ende:
        ereignisse_abholen(0.05)
        if bedingung():
            ereignisse_abholen(0.3)
            return True
    return False


def zeilenereignisse(art):
    return [e for e in EREIGNISSE if e[0].startswith("object:children-changed:" + art) and e[1] == "Schlange"]


def zellen(app):
    liste = suche(app, pyatspi.ROLE_LIST, "Schlange")
    if liste is None:
        return None, None
    namen = [liste.getChildAtIndex(i).name for i in range(liste.childCount)]
    beschreibungen = [liste.getChildAtIndex(i).description for i in range(liste.childCount)]
    return namen, beschreibungen


def main():
    app = warte(programm)
    if app is None:
        print("FAIL das Programm erschien nicht auf dem Bus der Zugänglichkeit")
        return 1
    knopf = lambda name: suche(app, pyatspi.ROLE_PUSH_BUTTON, name)
    feld = suche(app, pyatspi.ROLE_TEXT, "Eintrag")
    pruefe("Eingabefeld mit Namen Eintrag", feld is not None)
    for name in ("Erzeugen", "EinfuegenElement", "AnsehenVorne", "SchlangeLeer", "EntfernenElement",
                 "AnsehenHinten", "Programmende"):
        pruefe(f"Knopf {name}", knopf(name) is not None)
    pruefe("verborgene Zeile nicht im Baum", suche(app, pyatspi.ROLE_LIST, "Schlange") is None)

    taste("alt+f")
    titel, text = meldung_lesen_und_schliessen(app)
    pruefe("Ablehnung ohne Schlange", (titel, text) == ("Fehler", "Es existiert noch keine Schlange!"), f"{titel!r} {text!r}")

    druecke(knopf("Erzeugen"))
    namen, _ = warte(lambda: zellen(app) if zellen(app)[0] is not None else None) or (None, None)
    pruefe("leere Schlange: Zeile ohne Elemente", namen == [], repr(namen))

    pyatspi.Registry.registerEventListener(merke, "object")
    ereignisse_abholen(0.3)
    EREIGNISSE.clear()
    for element in ("A", "B&C", ""):
        feld.queryEditableText().setTextContents(element)
        druecke(knopf("EinfuegenElement"))
        warte(lambda: True if feld.queryText().characterCount == 0 else None)  # the field empties after each
    ereignisse_bis(lambda: len(zeilenereignisse("add")) >= 3)
    hinzu = zeilenereignisse("add")
    pruefe("jedes Einfügen einmal als neues Kind der Zeile gemeldet", len(hinzu) == 3, repr(EREIGNISSE[:8]))
    namen, beschreibungen = zellen(app)
    pruefe("Zellen so gelesen, wie gespeichert", namen == ['""', '"B&C"', '"A"'], repr(namen))
    pruefe("hinten und vorne markiert", beschreibungen[0] == "hinten" and beschreibungen[-1] == "vorne", repr(beschreibungen))
    liste = suche(app, pyatspi.ROLE_LIST, "Schlange")
    pruefe("Zeile meldet ihre Anzahl", liste.childCount == 3 and "3" in liste.description, liste.description)

    taste("alt+v")
    titel, text = meldung_lesen_und_schliessen(app)
    pruefe("vorderes Element aus der Meldung gelesen", titel == "Information" and text.replace("\r", "").endswith('\n\n"A"')
           and text.startswith("Folgender Eintrag steht ganz vorne:"), repr(text))

    EREIGNISSE.clear()
    druecke(knopf("EntfernenElement"))
    ereignisse_bis(lambda: len(zeilenereignisse("remove")) >= 1)
    pruefe("Entfernen einmal gemeldet", len(zeilenereignisse("remove")) == 1, repr(EREIGNISSE[:8]))
    namen, _ = zellen(app)
    pruefe("Entfernen erreicht die Zeile", namen == ['""', '"B&C"'], repr(namen))

    taste("alt+l")
    titel, text = meldung_lesen_und_schliessen(app)
    pruefe("SchlangeLeer antwortet FALSE", "FALSE" in (text or ""), repr(text))

    # Emptying the queue and starting anew: the row speaks only of cells that exist.
    druecke(knopf("EntfernenElement"))
    druecke(knopf("EntfernenElement"))
    namen = warte(lambda: [] if zellen(app)[0] == [] else None)
    pruefe("geleerte Schlange: Zeile ohne Elemente", namen == [], repr(zellen(app)[0]))
    taste("alt+d")
    taste("n")
    weg = warte(lambda: True if suche(app, pyatspi.ROLE_LIST, "Schlange") is None else None, 5.0)
    pruefe("Neu beginnen: Zeile aus dem Baum", weg is True)
    return ergebnis()


if __name__ == "__main__":
    sys.exit(main())
