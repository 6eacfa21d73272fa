#!/usr/bin/env python3
"""WebKitGTK (Safari's engine) under remote control for webkit.js.

One JSON command per line on stdin, one JSON answer per line on the
standard output as it was when started:
  {"lade": URL}            loads the page, answers when it has loaded
  {"werte": AUSDRUCK}      a JavaScript expression's value (JSON)
  {"tasten": [...]}        real X key presses (xdotool names, "alt+e")
  {"tippe": TEXT}          a text typed key by key as GTK hands keys on
  {"klick": [X, Y]}        a click at page pixels
Console lines of the page and its errors and unhandled promise rejections
arrive in between as {"konsole": ART, "text": TEXT}. WebKit's own console
output (also what the page does not log itself) goes to the standard error.
Needs a display (DISPLAY): WebGL is there only with one.
"""
import json
import os
import subprocess
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gdk, GLib, Gtk, WebKit2  # noqa: E402

# The answers keep the standard output; everything WebKit's processes write
# there (its console messages among them) goes to the standard error.
antworten = os.fdopen(os.dup(1), "w", buffering=1, encoding="utf-8")
os.dup2(2, 1)

HAKEN = """(() => {
  const melde = (art, text) => window.webkit.messageHandlers.konsole.postMessage(JSON.stringify({ art, text: String(text) }));
  for (const art of ["log", "info", "warn", "error", "debug"]) {
    const vorher = console[art];
    console[art] = (...teile) => { melde(art, teile.map(String).join(" ")); vorher.apply(console, teile); };
  }
  addEventListener("error", (e) => melde("pageerror", e.message));
  addEventListener("unhandledrejection", (e) => melde("unhandledrejection", e.reason && (e.reason.message || e.reason)));
})();"""


def antworte(**was):
    antworten.write(json.dumps(was, ensure_ascii=False) + "\n")


inhalte = WebKit2.UserContentManager()
inhalte.add_script(WebKit2.UserScript(HAKEN, WebKit2.UserContentInjectedFrames.ALL_FRAMES,
                                      WebKit2.UserScriptInjectionTime.START, None, None))
inhalte.connect("script-message-received::konsole",
                lambda _m, wert: antworte(konsole=json.loads(wert.get_js_value().to_string())))
inhalte.register_script_message_handler("konsole")
ansicht = WebKit2.WebView.new_with_user_content_manager(inhalte)
einstellungen = ansicht.get_settings()
einstellungen.set_enable_write_console_messages_to_stdout(True)
einstellungen.set_enable_webgl(True)
fenster = Gtk.Window()
fenster.set_default_size(1024, 768)
fenster.move(0, 0)
fenster.add(ansicht)
fenster.connect("destroy", lambda *_: Gtk.main_quit())
fenster.show_all()

laden = []


def geladen(_ansicht, ereignis):
    if ereignis == WebKit2.LoadEvent.FINISHED and laden:
        laden.pop()
        antworte(geladen=True)


ansicht.connect("load-changed", geladen)


def ausgewertet(quelle, ergebnis):
    try:
        wert = quelle.evaluate_javascript_finish(ergebnis)
        antworte(wert=json.loads(wert.to_string()) if not wert.is_undefined() else None)
    except GLib.Error as fehler:
        antworte(fehler=fehler.message)


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def taste(zeichen):
    """One character's key, pressed and released, as GTK hands it to the view.
    Keys Xvfb's keymap lacks (ü, ß) cannot be sent through X: xdotool maps
    them to a spare key code only for a moment, and GTK reads none there."""
    keyval = Gdk.unicode_to_keyval(ord(zeichen))
    anzeige = Gdk.Display.get_default()
    gefunden, eintraege = Gdk.Keymap.get_for_display(anzeige).get_entries_for_keyval(keyval)
    for art in (Gdk.EventType.KEY_PRESS, Gdk.EventType.KEY_RELEASE):
        ereignis = Gdk.Event.new(art)
        ereignis.window = fenster.get_window()
        ereignis.keyval = keyval
        ereignis.hardware_keycode = eintraege[0].keycode if gefunden else 0
        ereignis.time = Gdk.CURRENT_TIME
        ereignis.set_device(anzeige.get_default_seat().get_keyboard())
        Gtk.main_do_event(ereignis)


def befehl(quelle, _bedingung):
    zeile = quelle.readline()
    if not zeile:
        Gtk.main_quit()
        return False
    b = json.loads(zeile)
    try:
        if "lade" in b:
            laden.append(True)
            ansicht.load_uri(b["lade"])
        elif "werte" in b:
            ansicht.evaluate_javascript(f"JSON.stringify({b['werte']})", -1, None, None, None, ausgewertet)
        elif "tasten" in b:
            xdotool("key", "--delay", "30", *b["tasten"])
            antworte(ok=True)
        elif "tippe" in b:
            for zeichen in b["tippe"]:
                taste(zeichen)
            antworte(ok=True)
        elif "klick" in b:
            xdotool("mousemove", "--sync", str(b["klick"][0]), str(b["klick"][1]), "click", "1")
            antworte(ok=True)
    except subprocess.CalledProcessError as fehler:
        antworte(fehler=str(fehler))
    return True


GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, befehl)
Gtk.main()
