#!/usr/bin/env bash
# The download's program at every common Windows display scale, under Wine
# with the prefix's resolution set as Windows keeps it (HKCU\Control
# Panel\Desktop, LogPixels 120, 144, 192: 125, 150, 200 %), on a full-HD
# Xvfb screen of its own: the client area is 569 x 136 times the factor, and
# the box with the longest text the program shows of itself stays on the
# screen. A screenshot of each scale is kept (scale-DPI.png).
#   wine-scales.sh path/to/Wartolin.exe FOLDER-FOR-SCREENSHOTS
set -euo pipefail
exe=$(readlink -f "$1")
ablage=$(readlink -f "$2")
: "${WINEPREFIX:?}"
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../scripts/xvfb.sh"
# shellcheck source=wine.sh
. "$hier/wine.sh"
arbeit=$(mktemp -d)
wpid=""
aufraeumen() {
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
  "$wine" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  "$wineserver" -k 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
starte_xvfb 1920x1080
titel="Wartolin - Demonstration der Funktionalität"
nahe() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; echo $?; }

for dpi in 120 144 192; do
  "$wineserver" -k 2>/dev/null || true
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wineserver" -w
  (cd "$(dirname "$exe")" && WINEDEBUG=-all exec "$wine" "$exe") >"$arbeit/log" 2>&1 &
  wpid=$!
  if ! fenster=$(warte_auf_fenster "$titel" 30); then
    pruefe "$dpi dpi: the main window appears" 1; cat "$arbeit/log"; continue
  fi
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  breite=$(((569 * dpi + 48) / 96)); hoehe=$(((136 * dpi + 48) / 96))
  pruefe "$dpi dpi: client width $breite ($WIDTH x $HEIGHT)" "$(nahe "$WIDTH" "$breite")"
  pruefe "$dpi dpi: client height $hoehe under the menu bar" "$([ "$HEIGHT" -gt "$hoehe" ] && [ "$HEIGHT" -lt $((hoehe * 3 / 2)) ]; echo $?)"
  # Erzeugen twice: the refusal's box has the longest text of the program's own.
  xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
  sleep 0.5
  xdotool key --clearmodifiers alt+e; sleep 0.5; xdotool key --clearmodifiers alt+e
  if box=$(warte_auf_fenster "Fehler" 15); then
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$box")"
    pruefe "$dpi dpi: the box stays on the screen" \
      "$([ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1080 ]; echo $?)"
    import -window root "$ablage/scale-$dpi.png"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers Return
  else
    pruefe "$dpi dpi: the refusal's box appears" 1
  fi
  kill "$wpid" 2>/dev/null || true; wait "$wpid" 2>/dev/null || true; wpid=""
done
exit "$fehler"
