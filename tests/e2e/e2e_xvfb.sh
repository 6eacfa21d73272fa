#!/usr/bin/env bash
# The built program as a pupil meets it: started as its own process on a
# private Xvfb server, driven with real X input (xdotool) and checked through
# screenshots sampled at known pixels. Every process it starts is stopped by
# its PID; the whole run is bounded by `timeout`.
set -euo pipefail
# The whole run is bounded: a hanging step ends it after two minutes.
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 120 "$0" "$@"
fi
programm=$(readlink -f "$1")
arbeit=$(mktemp -d)
apid=""
schritt="start"
# Whatever ends the run early says where, and shows what the program printed.
abbruch() {
  echo "ABORT in step '$schritt' (line $1, exit $2)"
  echo "--- program log ---"; cat "$arbeit/programm.log" 2>/dev/null || true
}
trap 'abbruch $LINENO $?' ERR

# shellcheck source=../../scripts/xvfb.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/xvfb.sh"
raeume_auf_am_ende "$arbeit"
starte_xvfb

QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/programm.log" 2>&1 &
apid=$!

schritt="main window appears"
fenster=$(warte_auf_fenster "Wartolin - Demonstration der Funktionalität")
miss_hauptfenster "$fenster"
weiss="255,255,255"; silber="192,192,192"
klick() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1; sleep 0.3; }
taste() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
tippe() { xdotool type --delay 30 "$1"; sleep 0.2; }

# spalte FILE: the colours of the window's pixel column 40, from its top down.
spalte() {
  convert "$1" -crop "1x$HEIGHT+$((X + 40))+$Y" +repage -depth 8 txt:- | awk 'NR > 1 { print $3 }'
}

schritt="first look"
aufnahme
cp "$arbeit/shot.png" "$arbeit/ohne-zeile.png"
pruefe "row hidden at start" "$(nicht 40 10 "$weiss")"

schritt="Erzeugen"
# Erzeugen by a click at its place in the group box: a blank bar, no lines.
klick $((10 + 50)) $((60 + 21 + 11))
pruefe "blank bar after Erzeugen" "$(wird 40 10 "$weiss")"
pruefe "no grid line on an empty queue" "$(ist $((2 + 75)) 10 "$weiss")"
# The row stands at the top of the client area: where it first changes the
# window is where the menu bar ends, so the client area is measured on screen.
oben=$(paste <(spalte "$arbeit/ohne-zeile.png") <(spalte "$arbeit/shot.png") | awk '$1 != $2 { print NR - 1; exit }')
pruefe "client area 569 x 136 (measured $WIDTH x $((HEIGHT - ${oben:-0})))" \
  "$([ "$WIDTH" = 569 ] && [ -n "$oben" ] && [ $((HEIGHT - oben)) = 136 ]; echo $?)"

schritt="refusal of a second Erzeugen"
# A refusal: Erzeugen again shows a box; Esc closes it.
taste alt+e
box=$(warte_auf_fenster "Fehler") && pruefe "error box for a second Erzeugen" 0 || pruefe "error box for a second Erzeugen" 1
taste Escape
pruefe "Esc closes the box" "$(warte_bis_zu Fehler)"

schritt="seven insertions"
# Typing goes into the field; Alt+F inserts; cells appear boxed.
for i in 1 2 3 4 5 6 7; do tippe "E$i"; taste alt+f; done
pruefe "grid line after cell 6" "$(wird $((2 + 7 * 76 - 1)) 10 "$silber")"
pruefe "grid line after cell 0" "$(ist $((2 + 75)) 10 "$silber")"
pruefe "seven cells: height 28, no scroll bar" "$(nicht 40 36 "$weiss")"
pruefe "below the row is the window" "$(ist 200 40 "$(pixel 200 50)")"

schritt="eighth insertion"
# The eighth element at width 75 brings the scroll bar and the height 46.
tippe "E8"; taste alt+f
aufnahme
pruefe "scroll bar under the row" "$(nicht 280 36 "$(pixel 280 52)")"
pruefe "row ends at 46" "$(ist 280 48 "$(pixel 280 52)")"

schritt="AnsehenVorne"
# Ansehen via its button: an information box, closed with Return.
klick $((226 + 50)) $((60 + 21 + 11))
warte_auf_fenster "Information" >/dev/null && pruefe "information box for AnsehenVorne" 0 || pruefe "information box for AnsehenVorne" 1
taste Return

schritt="Neu beginnen"
# Neu beginnen through the menu: the row disappears.
taste alt+d
taste n
pruefe "row hidden after Neu beginnen" "$(wird_nicht 40 10 "$weiss")"

schritt="Programmende"
# Programmende ends the process.
taste alt+p
for _ in $(seq 50); do kill -0 "$apid" 2>/dev/null || break; sleep 0.1; done
pruefe "Programmende ends the program" "$( ! kill -0 "$apid" 2>/dev/null; echo $?)"
apid=""

if [ "$fehler" != 0 ]; then
  echo "--- program log ---"; cat "$arbeit/programm.log"
fi
exit $fehler
