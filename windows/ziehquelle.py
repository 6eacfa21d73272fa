#!/usr/bin/env python3
"""A file to drag, as a file manager offers it: a small GTK window at the
screen's top left corner whose one field can be dragged with the mouse and
hands over the file as a text/uri-list (X's drag and drop protocol, XDND).
The checks move the real pointer (xdotool) from this field onto the program's
window and let go there.

    ziehquelle.py FILE

Prints "bereit X Y" once the field is on the screen (the screen coordinates
of its centre), then "abgelegt" when the target took the file, or
"abgelehnt" (status 1) when nobody took it; ends by itself after 60 seconds.
"""
import sys

AUFRUF = """Aufruf: ziehquelle.py DATEI
Ein kleines GTK-Fenster, aus dem sich DATEI mit der Maus ziehen lässt."""
# Asked for help or called wrongly, it answers before GTK is even loaded.
if sys.argv[1:] in (["-h"], ["--help"]):
    print(AUFRUF)
    sys.exit(0)
if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
    sys.stderr.write(f"ziehquelle.py: braucht genau eine DATEI, keine Option\n{AUFRUF}\n")
    sys.exit(2)

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gio, Gtk  # noqa: E402

datei = Gio.File.new_for_path(sys.argv[1]).get_uri()
ergebnis = {"status": 1}

fenster = Gtk.Window(title="Ziehquelle")
fenster.set_default_size(160, 60)
fenster.move(0, 0)
feld = Gtk.EventBox()
feld.add(Gtk.Label(label="Aufgabe"))
fenster.add(feld)
feld.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
feld.drag_source_add_uri_targets()


def daten(_feld, _kontext, auswahl, _info, _zeit):
    auswahl.set_uris([datei])


def ende(_feld, kontext):
    # drag-end comes after the drop, taken or not; drag-failed before it
    # says when it was not.
    if ergebnis.get("gescheitert") is None:
        ergebnis["status"] = 0
        print("abgelegt", flush=True)
    GLib.timeout_add(200, Gtk.main_quit)


def gescheitert(_feld, _kontext, grund):
    ergebnis["gescheitert"] = grund
    print(f"abgelehnt ({grund.value_nick})", flush=True)
    return False


def gezeigt(*_):
    ursprung = feld.get_window().get_origin()
    breite, hoehe = feld.get_allocated_width(), feld.get_allocated_height()
    print(f"bereit {ursprung.x + breite // 2} {ursprung.y + hoehe // 2}", flush=True)
    return False


feld.connect("drag-data-get", daten)
feld.connect("drag-end", ende)
feld.connect("drag-failed", gescheitert)
fenster.connect("destroy", Gtk.main_quit)
fenster.show_all()
GLib.timeout_add(300, gezeigt)
GLib.timeout_add_seconds(60, Gtk.main_quit)
Gtk.main()
sys.exit(ergebnis["status"])
