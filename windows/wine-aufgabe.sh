#!/usr/bin/env bash
# An Aufgabe under Wine as it reaches a pupil on Windows: Explorer starts the
# program with the file's Windows path as its argument (a double click, a
# file dropped on the program's icon), and a file dragged from the desktop
# onto the running program's window arrives by drag and drop. On a private
# Xvfb server, driven with real X input (xdotool) and checked at known
# pixels, in the prefix WINEPREFIX.
#   windows/wine-aufgabe.sh BUILD [--bild SHOT.png] LAUNCHER ARG…
#   windows/wine-aufgabe.sh build-win --bild aufgabe.png windows/wine-start.sh …/Wartolin.exe
# --bild keeps a screenshot of the screen with the Aufgaben window at its
# question, for a look as a pupil sees it.
set -euo pipefail
aufruf="Aufruf: windows/wine-aufgabe.sh BAUORDNER [--bild BILD.png] STARTER ARG…
Eine Aufgabe unter Wine, wie sie eine Schülerin unter Windows erreicht;
--bild behält ein Bildschirmfoto."
optionen=--bild
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf_vor_starter 1 "$@"
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 300 "$0" "$@"
fi
hier=$(dirname "$(readlink -f "$0")")
# shellcheck source=../tests/pruefstand.sh
. "$hier/../tests/pruefstand.sh"
lies_bau "${1:-}"
shift
bild=""
if [ "${1:-}" = --bild ]; then bild=$2; shift 2; fi
[ $# -gt 0 ] || { echo "FAIL kein Starter angegeben (z. B. windows/wine-start.sh …/Wartolin.exe)" >&2; exit 2; }
arbeit=$(mktemp -d)
apid=""
quelle=""
programm_log=$arbeit/programm.log
raeume_auf_am_ende "$arbeit"
beim_ende 'stoppe "$quelle"'
# Wine takes the names of the command line and of a dropped file from this
# machine's bytes as UTF-8.
export LC_ALL=C.UTF-8
starte_xvfb 1280x1024
laufzeitordner "$arbeit"
# Qt's warnings on the program's standard error, for this check only.
: "${WINEPREFIX:?}"
# shellcheck source=wine.sh
. "$hier/wine.sh"
qt_meldungen_auf_stderr
beim_ende 'qt_meldungen_auf_stderr aus'

# Two Aufgaben as a teacher saves them with Windows' Editor: a byte-order
# mark and CR LF, in a folder and under names with blanks and umlauts. "Ł" is
# not in Windows' 8-bit code page for German (1252): a program that read its
# command line in that code page would look for "Lucja" and not find it;
# "Ü" alone would come through there.
ordner="$arbeit/Aufgaben für Klasse 7"
mkdir -p "$ordner"
erste="$ordner/Übung 1 für Łucja.wartolin"
zweite="$ordner/Übung 2 für Łucja.wartolin"
printf '\xef\xbb\xbf# Titel: Wer steht vorne?\r\nErzeugen\r\nEinfügenElement 3\r\nEinfuegenElement 5\r\nAnsehenVorne ?\r\n' >"$erste"
printf '\xef\xbb\xbf# Titel: Wer geht zuerst?\r\nErzeugen\r\nEinfügenElement 7\r\nEntfernenElement ?\r\n' >"$zweite"
weiss="255,255,255"; silber="192,192,192"
aufgaben_titel=$WERT_AUFGABEN_TITEL

# Pixels of the Aufgaben window (after getwindowgeometry with the prefix A).
aufgaben_bild() {
  import -window root "$arbeit/ganz.png"
  convert "$arbeit/ganz.png" -crop "${AWIDTH}x${AHEIGHT}+${AX}+${AY}" +repage "$1"
}
# titelzeile FILE: the Aufgabe's title line of the window (its first 25
# pixel rows at 100 %) cut from the window's picture FILE.
titelzeile() { convert "$1" -crop "${AWIDTH}x25+0+0" +repage "$2"; }
# dunkle_punkte FILE: how many pixels of FILE are dark (text).
dunkle_punkte() { convert "$1" -colorspace Gray -threshold 50% -format '%[fx:int(w*h*(1-mean))]' info:; }
# klick_aufgaben X Y: a click at the Aufgaben window's client coordinates.
klick_aufgaben() { xdotool mousemove $((AX + $1)) $((AY + $2)) click 1; }
weiter() { klick_aufgaben 56 80; }
taste() { xdotool key --clearmodifiers "$@"; }
kein_fehler() { ! fenster_da Fehler >/dev/null; }

schritt="Start mit einer Aufgabe"
# As Explorer passes it: the Windows path, blanks and all, as one argument.
QT_QPA_PLATFORM=xcb "$@" "$(wine_pfad "$erste")" >"$programm_log" 2>&1 &
apid=$!
fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
miss_hauptfenster "$fenster"
if aufgaben=$(warte_auf_fenster "$aufgaben_titel" 20); then
  pruefe "die Datei „$(basename "$erste")“ öffnet das Fenster $aufgaben_titel" 0
else
  pruefe "die Datei „$(basename "$erste")“ öffnet das Fenster $aufgaben_titel" 1
  fenster_da Fehler >/dev/null && echo "     (statt dessen eine Fehlermeldung)"
  exit 1
fi
pruefe "keine Fehlermeldung" "$(kein_fehler; echo $?)"
eval "$(xdotool getwindowgeometry --shell "$aufgaben" | sed 's/^/A/')"
pruefe "$aufgaben_titel $WERT_AUFGABEN_BREITE x $WERT_AUFGABEN_HOEHE (gemessen $AWIDTH x $AHEIGHT)" \
  "$([ "$AWIDTH" = "$WERT_AUFGABEN_BREITE" ] && [ "$AHEIGHT" = "$WERT_AUFGABEN_HOEHE" ]; echo $?)"
aufnahme
aufgaben_bild "$arbeit/a1.png"
titelzeile "$arbeit/a1.png" "$arbeit/titel1.png"
pruefe "das Fenster zeigt den Titel der Aufgabe (Schrift in der Titelzeile)" \
  "$([ "$(dunkle_punkte "$arbeit/titel1.png")" -gt 40 ]; echo $?)"

schritt="Weiter"
# Each Weiter carries out one line through the main window's own road: the
# row appears with Erzeugen, the first insertion brings its cell's grid line.
pruefe "vor dem ersten Weiter keine Zeile" "$(nicht 40 10 "$weiss")"
weiter
pruefe "Weiter führt Erzeugen aus: leere Zeile" "$(wird 40 10 "$weiss")"
pruefe "noch keine Gitterlinie" "$(ist $((2 + WERT_FELDBREITE)) 10 "$weiss")"
weiter
pruefe "Weiter führt „EinfügenElement 3“ aus: eine Zelle" "$(wird $((2 + WERT_FELDBREITE)) 10 "$silber")"
weiter
pruefe "kein Fehler nach drei Zeilen" "$(kein_fehler; echo $?)"
aufnahme
aufgaben_bild "$arbeit/a2.png"
pruefe "das Fenster zeigt den Fortschritt (es hat sich verändert)" \
  "$([ "$(compare -metric AE "$arbeit/a1.png" "$arbeit/a2.png" null: 2>&1 || true)" != 0 ]; echo $?)"

schritt="die Frage"
# The next line asks before AnsehenVorne runs; the window as a pupil sees it.
weiter
aufnahme
[ -z "$bild" ] || cp "$arbeit/shot.png" "$bild"
aufgaben_bild "$arbeit/a3.png"
pruefe "bei der Frage läuft noch nichts (keine Meldung)" \
  "$(! fenster_da Information >/dev/null && kein_fehler; echo $?)"

schritt="eine Datei auf das Fenster gezogen"
# From a file manager's window at the screen's top left onto the main
# window's row, with the real pointer (XDND).
python3 "$hier/ziehquelle.py" "$zweite" >"$arbeit/quelle.log" 2>&1 &
quelle=$!
if warte_bis 20 grep -q '^bereit' "$arbeit/quelle.log"; then
  read -r _ qx qy < <(grep '^bereit' "$arbeit/quelle.log")
  zx=$(sx 200); zy=$(sy 60)
  xdotool mousemove "$qx" "$qy"; sleep 0.3
  xdotool mousedown 1; sleep 0.2
  # Past GTK's drag threshold, then across to the target in small moves.
  for i in 1 2 3 4 5; do xdotool mousemove $((qx + 4 * i)) $((qy + 4 * i)); sleep 0.05; done
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((qx + (zx - qx) * i / 10)) $((qy + (zy - qy) * i / 10)); sleep 0.1
  done
  sleep 0.5; xdotool mousemove $((zx + 2)) $((zy + 2)); sleep 0.5
  xdotool mouseup 1
  warte_bis 10 grep -q -E '^(abgelegt|abgelehnt)' "$arbeit/quelle.log" || true
  pruefe "das Fenster nimmt die gezogene Datei an" "$(grep -q '^abgelegt' "$arbeit/quelle.log"; echo $?)"
  stoppe "$quelle"; quelle=""
else
  pruefe "die Ziehquelle erscheint" 1
  cat "$arbeit/quelle.log"
fi
pruefe "keine Fehlermeldung nach dem Ablegen" "$(kein_fehler; echo $?)"
aufgaben=$(warte_auf_fenster "$aufgaben_titel" 10)
eval "$(xdotool getwindowgeometry --shell "$aufgaben" | sed 's/^/A/')"
_neuer_titel() {
  aufgaben_bild "$arbeit/a4.png"
  titelzeile "$arbeit/a4.png" "$arbeit/titel2.png"
  [ "$(compare -metric AE "$arbeit/titel1.png" "$arbeit/titel2.png" null: 2>&1 || true)" != 0 ] &&
    [ "$(dunkle_punkte "$arbeit/titel2.png")" -gt 40 ]
}
pruefe "das Fenster zeigt die abgelegte Aufgabe (ein anderer Titel)" "$(warte_bis 10 _neuer_titel; echo $?)"
# The dropped Aufgabe begins with Neu beginnen: the row goes; its first line
# is Erzeugen again, and Weiter carries it out without a refusal.
pruefe "die abgelegte Aufgabe beginnt von vorn: keine Zeile" "$(wird_nicht 40 10 "$weiss")"
weiter
pruefe "Weiter führt ihr Erzeugen aus" "$(wird 40 10 "$weiss")"
weiter
pruefe "Weiter führt die abgelegte Aufgabe aus: eine Zelle" "$(wird $((2 + WERT_FELDBREITE)) 10 "$silber")"
pruefe "keine Fehlermeldung beim Abspielen" "$(kein_fehler; echo $?)"

schritt="Programmende"
# Under Wine without a window manager xdotool does not move the keyboard
# between two windows of the program: Esc puts the Aufgaben window away
# (the keyboard returns to the main window), as a pupil would.
taste Escape
pruefe "Esc schließt das Fenster $aufgaben_titel" "$(warte_bis_zu "$aufgaben_titel")"
aktiviere "$fenster"
taste alt+p
pruefe "Programmende beendet das Programm" "$(endet "$apid" 20)"
apid=""
# Qt reads the monitor's name from a device interface that Windows has and
# Wine lacks; it says so at every start under Wine. Windows' C library ends
# a line written to stderr with CR LF, and Qt writes in Windows' 8-bit code
# page.
iconv -c -f WINDOWS-1252 -t UTF-8 "$programm_log" | sed 's/\r$//' >"$arbeit/ausgabe.txt"
programm_log=$arbeit/ausgabe.txt
pruefe_stumm "$programm_log" --ausser 'qt.qpa.screen: "Unable to open monitor interface to \\\\.\\DISPLAY1:" "Success."'
exit $fehler
