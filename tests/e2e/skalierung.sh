#!/usr/bin/env bash
# The program at every common scale, on a private full-HD Xvfb server: the
# projector start `--zoom N` and, where the platform has one, the display's
# own scale (Windows: 125, 150, 200 % as the prefix's LogPixels). At each
# scale the client area is measured on screen (where the row Erzeugen shows
# begins is where the menu bar ends) and must be the layout's size (werte.sh)
# times the factor, and the box with the longest text the program shows of
# itself stays on the screen. A wrong --zoom is answered in German on stderr
# with a start at 100 %. "--zoom beamer" takes the largest scale that fits the
# screens classrooms have, and a --zoom that would not fit is reduced to it.
# A screenshot of each scale is kept in the build folder (zoom-N.png,
# anzeige-N.png, beamer-WxH.png, beamer-innen-WxH.png,
# beamer-aufgaben-WxH.png, innen-1024x768.png).
# The same check for the Linux program and for the Windows download under
# Wine; they differ only in the launcher.
#   skalierung.sh BUILD [--anzeige SETTER] [LAUNCHER ARG…]
#   skalierung.sh build                   (the program build/Wartolin)
#   skalierung.sh build-win --anzeige windows/wine-skala.sh windows/wine-start.sh …/Wartolin.exe
# SETTER PERCENT sets the display's scale for the next start (100: back to normal).
set -euo pipefail
aufruf="Aufruf: tests/e2e/skalierung.sh BAUORDNER [--anzeige SETZER] [STARTER ARG…]
Das Programm aus BAUORDNER (oder das, das STARTER startet) in jeder
üblichen Vergrößerung; SETZER PROZENT stellt die Anzeigeskalierung ein."
optionen=--anzeige
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf_vor_starter 1 "$@"
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 900 "$0" "$@"
fi
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
lies_bau "${1:-}"
ablage=$bau
shift
setzer=""
if [ "${1:-}" = --anzeige ]; then setzer=$(readlink -f "$2"); shift 2; fi
[ $# -gt 0 ] || set -- "$bau/Wartolin"
arbeit=$(mktemp -d)
apid=""
programm_log=$arbeit/log
raeume_auf_am_ende "$arbeit"
starte_xvfb 1920x1080
if [ -n "$setzer" ]; then
  # The display at 100 % to begin with, whatever an earlier run left, and after.
  "$setzer" 100
  beim_ende "'$setzer' 100 >/dev/null 2>&1"
fi
laufzeitordner "$arbeit"

# starte ARG…: starts the program with these arguments and sets `fenster` and
# X, Y, WIDTH and HEIGHT of its window once its size has settled.
starte() {
  QT_QPA_PLATFORM=xcb "$@" >"$programm_log" 2>&1 &
  apid=$!
  fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
  aktiviere "$fenster"
  _groesse=""
  warte_bis 5 _groesse_steht || true
  eval "$_groesse"
}
_groesse_steht() {
  local vorher=$_groesse
  _groesse=$(xdotool getwindowgeometry --shell "$fenster")
  [ "$_groesse" = "$vorher" ]
}
# The ended program's window goes with it, but the X server may show it a
# moment longer: the next start's search must not take it for the new one.
beende() { stoppe "$apid"; apid=""; warte_bis 10 _kein_fenster "$WERT_TITEL" || true; }
_zeile_da() {
  import -window root "$arbeit/shot.png"
  spalte "$arbeit/shot.png" >"$arbeit/mit"
  ! cmp -s "$arbeit/ohne" "$arbeit/mit"
}
# pruefe_skala NAME PERCENT SCREENSHOT: the client area measured at this
# scale, then the refusal's box on the screen.
pruefe_skala() {
  local name=$1 prozent=$2 breite hoehe oben=""
  breite=$((WERT_KLIENT_BREITE * prozent / 100)); hoehe=$((WERT_KLIENT_HOEHE * prozent / 100))
  aufnahme
  spalte "$arbeit/shot.png" >"$arbeit/ohne"
  xdotool key --clearmodifiers alt+e
  if warte_bis 5 _zeile_da; then
    oben=$(erste_aenderung "$arbeit/ohne" "$arbeit/mit")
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
  pruefe_stumm "$programm_log" "$name"
  beende
}

# pruefe_daneben NAME KEY TITLE SCREEN_W SCREEN_H SCREENSHOT: the window
# that Alt+KEY opens beside the main one (the inside view, the Aufgaben) is
# whole on the screen and so is the main window; where the two fit one above
# the other or side by side, neither covers the other. A window too large for
# the screen scrolls the rest. Esc puts it away again.
pruefe_daneben() {
  local name="$1: $3" sb=$4 sh=$5 daneben="" versuch
  # Just after a dialog has closed, Wine may not yet have the keyboard back
  # in the main window: a key lost there is pressed again.
  for versuch in 1 2 3; do
    aktiviere "$fenster"
    xdotool key --clearmodifiers "alt+$2"
    daneben=$(warte_auf_fenster "$3" 5) && break
  done
  if [ -n "$daneben" ]; then
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$daneben" | sed 's/^/D/')"
    eval "$(xdotool getwindowgeometry --shell "$fenster" | sed 's/^/H/')"
    pruefe "$name ganz auf dem Bildschirm ($DWIDTH x $DHEIGHT bei $DX, $DY)" \
      "$([ "$DX" -ge 0 ] && [ "$DY" -ge 0 ] && [ $((DX + DWIDTH)) -le "$sb" ] && [ $((DY + DHEIGHT)) -le "$sh" ]; echo $?)"
    pruefe "$name, das Hauptfenster bleibt ganz auf dem Bildschirm ($HWIDTH x $HHEIGHT bei $HX, $HY)" \
      "$([ "$HX" -ge 0 ] && [ "$HY" -ge 0 ] && [ $((HX + HWIDTH)) -le "$sb" ] && [ $((HY + HHEIGHT)) -le "$sh" ]; echo $?)"
    if [ $((HHEIGHT + 8 + DHEIGHT)) -le "$sh" ] || [ $((HWIDTH + 8 + DWIDTH)) -le "$sb" ]; then
      pruefe "$name verdeckt das Hauptfenster nicht" \
        "$([ $((DX + DWIDTH)) -le "$HX" ] || [ $((HX + HWIDTH)) -le "$DX" ] || [ $((DY + DHEIGHT)) -le "$HY" ] || [ $((HY + HHEIGHT)) -le "$DY" ]; echo $?)"
    fi
    import -window root "$6"
    xdotool key --clearmodifiers Escape
    warte_bis 10 _kein_fenster "$3" || true
  else
    pruefe "$name erscheint" 1
  fi
}

schritt="ohne --zoom"
starte "$@"
pruefe "ohne --zoom: Klientbreite $WERT_KLIENT_BREITE" "$(nahe "$WIDTH" "$WERT_KLIENT_BREITE")"
beende

for prozent in 125 150 200; do
  schritt="--zoom $prozent"
  starte "$@" --zoom "$prozent"
  pruefe_skala "--zoom $prozent" "$prozent" "$ablage/zoom-$prozent.png"
done

for falsch in 50 groß 401; do
  schritt="--zoom $falsch"
  starte "$@" --zoom "$falsch"
  pruefe "--zoom $falsch: Start mit 100 %" "$(nahe "$WIDTH" "$WERT_KLIENT_BREITE")"
  pruefe "--zoom $falsch: sagt auf Deutsch, warum" "$(grep -q 'Erlaubt ist eine ganze Zahl von 100 bis 400' "$programm_log"; echo $?)"
  beende
done

# The projector start on the screens classrooms have: the largest scale at
# which the main window and its dialogs stay whole, computed as the program
# must (the largest of them at 100 % plus a frame that does not grow); an
# explicit --zoom that would not fit is made that scale, with one German line.
# The inside view opened beside it stays whole too, scrolling where it must.
for bildschirm in 1024x768 1280x800 1920x1080; do
  starte_xvfb "$bildschirm"
  sb=${bildschirm%x*}; sh=${bildschirm#*x}
  erwartet=$(( (sb - WERT_RAHMEN_BREITE) * 100 / WERT_GANZ_BREITE ))
  hoch=$(( (sh - WERT_RAHMEN_HOEHE) * 100 / WERT_GANZ_HOEHE ))
  [ "$hoch" -lt "$erwartet" ] && erwartet=$hoch
  [ "$erwartet" -gt 400 ] && erwartet=400
  if [ "$bildschirm" = 1024x768 ]; then
    schritt="100 % auf $bildschirm"
    starte "$@"
    pruefe_daneben "$schritt" s Innenansicht "$sb" "$sh" "$ablage/innen-$bildschirm.png"
    pruefe_stumm "$programm_log" "$schritt"
    beende
  fi
  for zoom in beamer 400; do
    schritt="--zoom $zoom auf $bildschirm"
    starte "$@" --zoom "$zoom"
    breite=$((WERT_KLIENT_BREITE * erwartet / 100))
    pruefe "$schritt: $erwartet %, Klientbreite $breite (gemessen $WIDTH)" "$(nahe "$WIDTH" "$breite")"
    pruefe "$schritt: ganz auf dem Bildschirm" \
      "$([ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sb" ] && [ $((Y + HEIGHT)) -le "$sh" ]; echo $?)"
    if [ "$zoom" = beamer ]; then
      import -window root "$ablage/beamer-$bildschirm.png"
      # The options dialog, placed by the layout far right, stays whole too.
      xdotool key --clearmodifiers alt+o
      if dialog=$(warte_auf_fenster Optionen 15); then
        eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
        pruefe "$schritt: der Optionen-Dialog ganz auf dem Bildschirm ($DWIDTH x $DHEIGHT bei $DX, $DY)" \
          "$([ "$DX" -ge 0 ] && [ "$DY" -ge 0 ] && [ $((DX + DWIDTH)) -le "$sb" ] && [ $((DY + DHEIGHT)) -le "$sh" ]; echo $?)"
      else
        pruefe "$schritt: der Optionen-Dialog erscheint" 1
      fi
      xdotool key --clearmodifiers Escape
      warte_bis 10 _kein_fenster Optionen || true
      pruefe_daneben "$schritt" s Innenansicht "$sb" "$sh" "$ablage/beamer-innen-$bildschirm.png"
      pruefe_daneben "$schritt" u Aufgaben "$sb" "$sh" "$ablage/beamer-aufgaben-$bildschirm.png"
      pruefe_stumm "$programm_log" "$schritt"
    else
      # Only its plain letters: Windows writes the line in its 8-bit code page.
      pruefe "$schritt: sagt auf Deutsch, dass $erwartet % passen" \
        "$(grep -aq "passt Wartolin nicht auf diesen Bildschirm" "$programm_log" \
           && grep -aq "Wartolin startet mit $erwartet %, dem gr" "$programm_log"; echo $?)"
    fi
    beende
  done
done

if [ -n "$setzer" ]; then
  starte_xvfb 1920x1080
  for prozent in 125 150 200; do
    schritt="Anzeige $prozent %"
    "$setzer" "$prozent"
    starte "$@"
    pruefe_skala "Anzeige $prozent %" "$prozent" "$ablage/anzeige-$prozent.png"
  done
fi
exit "$fehler"
