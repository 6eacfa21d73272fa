#!/usr/bin/env bash
# The download's program as a pupil on Windows meets it, under Wine on the X
# server in DISPLAY: nothing on its DLL path but what lies beside it. Driven
# with real X input: Erzeugen, two insertions by typing and Alt+F, the
# information box of AnsehenVorne closed with Return, Programmende. The row
# is checked at known pixels as on Linux, and a screenshot is kept.
#   wine-e2e.sh path/to/Wartolin.exe shot.png
set -euo pipefail
exe=$(readlink -f "$1")
bild=$2
: "${WINEPREFIX:?}" "${DISPLAY:?}"
arbeit=$(mktemp -d)
wpid=""
aufraeumen() {
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# shellcheck source=wine.sh
. "$(dirname "$(readlink -f "$0")")/wine.sh"
(cd "$(dirname "$exe")" && WINEDEBUG=-all exec "$wine" "$exe") >"$arbeit/programm.log" 2>&1 &
wpid=$!

# shellcheck source=../scripts/xvfb.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/xvfb.sh"
if ! fenster=$(warte_auf_fenster "Wartolin - Demonstration der Funktionalität" 30); then
  echo "FAIL the main window never appeared"; cat "$arbeit/programm.log"; exit 1
fi
# Without a window manager nothing activates the window for us.
xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
sleep 1
miss_hauptfenster "$fenster"
taste() { xdotool key --clearmodifiers "$@"; sleep 0.4; }

pruefe "client area 569 x 136 under a menu bar ($WIDTH x $HEIGHT)" "$([ "$WIDTH" = 569 ] && [ "$menuehoehe" -gt 10 ]; echo $?)"
xdotool mousemove "$(sx 60)" "$(sy 92)" click 1
sleep 0.5
for text in 42 Hallo; do xdotool type --delay 60 "$text"; sleep 0.3; taste alt+f; done
aufnahme 0.6
pruefe "grid line after cell 0" "$(ist $((2 + 75)) 10 "192,192,192")"
pruefe "grid line after cell 1" "$(ist $((2 + 2 * 76 - 1)) 10 "192,192,192")"
pruefe "white inside a cell" "$(ist 40 20 "255,255,255")"
taste alt+v
if box=$(warte_auf_fenster "Information"); then
  pruefe "AnsehenVorne shows the information box" 0
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  sleep 0.5
  import -window root "$bild"
  taste Return
  pruefe "Return closes the box" "$(warte_bis_zu Information)"
else
  pruefe "AnsehenVorne shows the information box" 1
fi
xdotool windowactivate --sync "$fenster" 2>/dev/null || true
taste alt+p
for _ in $(seq 100); do kill -0 "$wpid" 2>/dev/null || break; sleep 0.1; done
pruefe "Programmende ends the program" "$( ! kill -0 "$wpid" 2>/dev/null; echo $?)"
wpid=""
if [ -s "$arbeit/programm.log" ]; then
  echo "FAIL the program printed:"; cat "$arbeit/programm.log"; fehler=1
fi
exit $fehler
