#!/usr/bin/env bash
# The program at every common scale, on a private full-HD Xvfb server: the
# projector start `--zoom N` and, where the platform has one, the display's
# own scale (Windows: 125, 150, 200 % as the prefix's LogPixels). At each
# scale the client area is measured on screen (where the row Erzeugen shows
# begins is where the menu bar ends) and must be the layout's size (werte.sh)
# times the factor, and the box with the longest text the program shows of
# itself stays on the screen. A wrong --zoom is answered in German on stderr
# with a start at 100 %. A screenshot of each scale is kept in FOLDER
# (zoom-N.png, anzeige-N.png). The same check for the Linux program and for
# the Windows download under Wine; they differ only in the launcher.
#   skalierung.sh WERTE.sh FOLDER [--anzeige SETTER] LAUNCHER [ARG…]
#   skalierung.sh build/werte.sh build build/Wartolin
#   skalierung.sh build-win/werte.sh build-win --anzeige windows/wine-skala.sh windows/wine-start.sh …/Wartolin.exe
# SETTER PERCENT sets the display's scale for the next start (100: back to normal).
set -euo pipefail
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 900 "$0" "$@"
fi
werte=$(readlink -f "$1")
ablage=$(readlink -f "$2")
shift 2
setzer=""
if [ "${1:-}" = --anzeige ]; then setzer=$(readlink -f "$2"); shift 2; fi
# shellcheck source=/dev/null
. "$werte"
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
arbeit=$(mktemp -d)
apid=""
raeume_auf_am_ende "$arbeit"
starte_xvfb 1920x1080
if [ -n "$setzer" ]; then
  # The display at 100 % to begin with, whatever an earlier run left, and after.
  "$setzer" 100
  beim_ende "'$setzer' 100 >/dev/null 2>&1"
fi
# A desktop session has its runtime folder; Qt asks for it when scaling.
export XDG_RUNTIME_DIR=$arbeit/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# starte ARG…: starts the program with these arguments and sets `fenster` and
# X, Y, WIDTH and HEIGHT of its window once its size has settled.
starte() {
  QT_QPA_PLATFORM=xcb "$@" >"$arbeit/log" 2>&1 &
  apid=$!
  fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
  xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster" 2>/dev/null || true
  _groesse=""
  warte_bis 5 _groesse_steht || true
  eval "$_groesse"
}
_groesse_steht() {
  local vorher=$_groesse
  _groesse=$(xdotool getwindowgeometry --shell "$fenster")
  [ "$_groesse" = "$vorher" ]
}
beende() { stoppe "$apid"; apid=""; }
# spalte [FILE]: the colours of the window's pixel column 40, from its top
# down, in FILE (default: a new screenshot).
spalte() {
  [ -n "${1:-}" ] || import -window root "$arbeit/shot.png"
  convert "${1:-$arbeit/shot.png}" -crop "1x$HEIGHT+$((X + 40))+$Y" +repage -depth 8 txt:- | awk 'NR > 1 { print $3 }'
}
_zeile_da() { spalte >"$arbeit/mit"; ! cmp -s "$arbeit/ohne" "$arbeit/mit"; }
# pruefe_skala NAME PERCENT SCREENSHOT: the client area measured at this
# scale, then the refusal's box on the screen.
pruefe_skala() {
  local name=$1 prozent=$2 breite hoehe oben=""
  breite=$((WERT_KLIENT_BREITE * prozent / 100)); hoehe=$((WERT_KLIENT_HOEHE * prozent / 100))
  aufnahme
  spalte "$arbeit/shot.png" >"$arbeit/ohne"
  xdotool key --clearmodifiers alt+e
  if warte_bis 5 _zeile_da; then
    oben=$(paste "$arbeit/ohne" "$arbeit/mit" | awk '$1 != $2 { print NR - 1; exit }')
  fi
  pruefe "$name: Klientbereich $breite x $hoehe (gemessen $WIDTH x $((HEIGHT - ${oben:-0})))" \
    "$([ -n "$oben" ] && [ "$(nahe "$WIDTH" "$breite")" = 0 ] && [ "$(nahe $((HEIGHT - oben)) "$hoehe")" = 0 ]; echo $?)"
  # Erzeugen again: the refusal's box has the longest text of the program's own.
  xdotool key --clearmodifiers alt+e
  local box
  if box=$(warte_auf_fenster Fehler 15); then
    eval "$(xdotool getwindowgeometry --shell "$box")"
    pruefe "$name: die Fehlermeldung bleibt auf dem Bildschirm" \
      "$([ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1080 ]; echo $?)"
    import -window root "$3"
  else
    pruefe "$name: die Fehlermeldung erscheint" 1
  fi
  pruefe "$name: nichts auf der Standardfehlerausgabe" "$([ ! -s "$arbeit/log" ]; echo $?)"
  beende
}

starte "$@"
pruefe "ohne --zoom: Klientbreite $WERT_KLIENT_BREITE" "$(nahe "$WIDTH" "$WERT_KLIENT_BREITE")"
beende

for prozent in 125 150 200; do
  starte "$@" --zoom "$prozent"
  pruefe_skala "--zoom $prozent" "$prozent" "$ablage/zoom-$prozent.png"
done

for falsch in 50 groß 401; do
  starte "$@" --zoom "$falsch"
  pruefe "--zoom $falsch: Start mit 100 %" "$(nahe "$WIDTH" "$WERT_KLIENT_BREITE")"
  pruefe "--zoom $falsch: sagt auf Deutsch, warum" "$(grep -q 'Erlaubt ist eine ganze Zahl von 100 bis 400' "$arbeit/log"; echo $?)"
  beende
done

if [ -n "$setzer" ]; then
  for prozent in 125 150 200; do
    "$setzer" "$prozent"
    starte "$@"
    pruefe_skala "Anzeige $prozent %" "$prozent" "$ablage/anzeige-$prozent.png"
  done
fi
[ "$fehler" = 0 ] || { echo "--- the program's last output ---"; cat "$arbeit/log"; }
exit "$fehler"
