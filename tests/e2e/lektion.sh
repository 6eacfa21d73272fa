#!/usr/bin/env bash
# A pupil's lesson with the built program, on a private Xvfb server, driven
# with real X input (xdotool) and checked through screenshots sampled at known
# pixels: the same lesson for the Linux program and for the Windows download
# under Wine, which differ only in how the program is started (the launcher).
# Places and sizes come from the build folder's werte.sh. Every process it
# starts is stopped by its PID; the whole run is bounded by `timeout`.
#   lektion.sh BUILD [--bild SHOT.png] [LAUNCHER ARG…]
#   lektion.sh build                      (the program build/Wartolin)
#   lektion.sh build-win --bild shot.png windows/wine-start.sh …/Wartolin.exe
# --bild keeps a screenshot of the screen while the information box shows.
set -euo pipefail
aufruf="Aufruf: tests/e2e/lektion.sh BAUORDNER [--bild BILD.png] [STARTER ARG…]
Eine Unterrichtsstunde mit dem Programm aus BAUORDNER (oder dem, das STARTER
startet) auf einem eigenen Xvfb; --bild behält ein Bildschirmfoto."
optionen=--bild
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf_vor_starter 1 "$@"
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 300 "$0" "$@"
fi
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
lies_bau "${1:-}"
shift
bild=""
if [ "${1:-}" = --bild ]; then bild=$2; shift 2; fi
[ $# -gt 0 ] || set -- "$bau/Wartolin"
arbeit=$(mktemp -d)
apid=""
# Whatever ends the run early names its step and shows what the program printed.
programm_log=$arbeit/programm.log
raeume_auf_am_ende "$arbeit"
starte_xvfb
laufzeitordner "$arbeit"

schritt="Start"
QT_QPA_PLATFORM=xcb "$@" >"$programm_log" 2>&1 &
apid=$!

schritt="das Hauptfenster erscheint"
# Wine takes its time to start a prefix on a new display.
fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
aktiviere "$fenster"
miss_hauptfenster "$fenster"
weiss="255,255,255"; silber="192,192,192"
# X delivers input in order: a key waits for nothing but a box to appear.
klick() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1; }
knopf() { klick $(mitte "$1"); }
taste() { xdotool key --clearmodifiers "$@"; }
tippe() { xdotool type --delay 30 "$1"; }
# box TITLE: waits for a message box and gives it the focus; its id in `box`.
box() { box=$(warte_auf_fenster "$1") && aktiviere "$box"; }

schritt="erster Blick"
aufnahme
cp "$arbeit/shot.png" "$arbeit/ohne-zeile.png"
pruefe "Zeile zu Beginn verborgen" "$(nicht 40 10 "$weiss")"
# The window's own background, under the row's place.
hintergrund=$(pixel 200 50)

schritt="Erzeugen"
# Erzeugen by a click at its place in the group box: a blank bar, no lines.
knopf SpBErzeugen
pruefe "leere Leiste nach Erzeugen" "$(wird 40 10 "$weiss")"
# Cells of the width field's first value, each with its grid line after it.
zelle=$((WERT_FELDBREITE + 1))
pruefe "keine Gitterlinie in einer leeren Schlange" "$(ist $((2 + WERT_FELDBREITE)) 10 "$weiss")"
# The row stands at the top of the client area: where it first changes the
# window is where the menu bar ends, so the client area is measured on screen.
spalte "$arbeit/ohne-zeile.png" >"$arbeit/ohne"
spalte "$arbeit/shot.png" >"$arbeit/mit"
oben=$(erste_aenderung "$arbeit/ohne" "$arbeit/mit")
pruefe "Klientbereich $WERT_KLIENT_BREITE x $WERT_KLIENT_HOEHE (gemessen $WIDTH x $((HEIGHT - ${oben:-0})))" \
  "$([ "$WIDTH" = "$WERT_KLIENT_BREITE" ] && [ -n "$oben" ] && [ $((HEIGHT - oben)) = "$WERT_KLIENT_HOEHE" ]; echo $?)"

schritt="Ablehnung eines zweiten Erzeugen"
# A refusal: Erzeugen again shows a box; Esc closes it.
taste alt+e
box Fehler && pruefe "Fehlermeldung beim zweiten Erzeugen" 0 || pruefe "Fehlermeldung beim zweiten Erzeugen" 1
taste Escape
pruefe "Esc schließt die Meldung" "$(warte_bis_zu Fehler)"
aktiviere "$fenster"

schritt="sieben Einfügungen"
# Typing goes into the field; Alt+F inserts; cells appear boxed.
for i in 1 2 3 4 5 6 7; do tippe "E$i"; taste alt+f; done
pruefe "Gitterlinie nach Zelle 6" "$(wird $((2 + 7 * zelle - 1)) 10 "$silber")"
pruefe "Gitterlinie nach Zelle 0" "$(ist $((2 + WERT_FELDBREITE)) 10 "$silber")"
pruefe "weiß in einer Zelle" "$(ist 40 20 "$weiss")"
pruefe "sieben Zellen: Höhe 28, keine Bildlaufleiste" "$(nicht 40 36 "$weiss")"
pruefe "unter der Zeile das Fenster" "$(ist 200 40 "$hintergrund")"

schritt="achte Einfügung"
# The eighth element at the first width brings the scroll bar and the height 46.
tippe "E8"; taste alt+f
pruefe "Bildlaufleiste unter der Zeile" "$(wird_nicht 280 36 "$hintergrund")"
pruefe "Zeile endet bei 46" "$(ist 280 48 "$hintergrund")"
# The main window with its eight elements, for the teachers' guide.
aufnahme
convert "$arbeit/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bau/hauptfenster.png"

schritt="AnsehenVorne"
# Ansehen via its button: an information box, closed with Return.
knopf SpBAnsehenVorne
if box Information; then
  pruefe "Informationsmeldung bei AnsehenVorne" 0
  [ -z "$bild" ] || { aufnahme; cp "$arbeit/shot.png" "$bild"; }
  taste Return
  pruefe "Return schließt die Meldung" "$(warte_bis_zu Information)"
else
  pruefe "Informationsmeldung bei AnsehenVorne" 1
fi
aktiviere "$fenster"

schritt="Neu beginnen"
# Neu beginnen through the menu: the row disappears.
taste alt+d
taste n
pruefe "Zeile nach Neu beginnen verborgen" "$(wird_nicht 40 10 "$weiss")"

schritt="Innenansicht"
# fensterbild P FILE: a window as it shows now, cut from a screenshot (after
# getwindowgeometry with the prefix P: I the inside view, A the Aufgaben).
fensterbild() {
  local b=${1}WIDTH h=${1}HEIGHT x=${1}X y=${1}Y
  import -window root "$arbeit/fenster-ganz.png"
  convert "$arbeit/fenster-ganz.png" -crop "${!b}x${!h}+${!x}+${!y}" +repage "$2"
}
# fenster_anders P FILE: that window no longer shows what FILE holds.
fenster_anders() { warte_bis 5 _fenster_anders "$1" "$2"; echo $?; }
_fenster_anders() {
  fensterbild "$1" "$arbeit/fenster-jetzt.png"
  [ "$(compare -metric AE "$2" "$arbeit/fenster-jetzt.png" null: 2>&1 || true)" != 0 ]
}
# zum_hauptfenster / zur_innenansicht: the keyboard from the inside view to
# the main window and back, the view staying open. The view's Alt+M leads
# back (the pupil's way also where nothing switches windows, as in a
# browser's page). Under Wine without a window manager xdotool's activation
# does not move the keyboard between two windows of the program; there
# Alt+S, the main window's key for the view, brings it to the front.
unter_wine=false
case " $* " in *wine*) unter_wine=true ;; esac
zum_hauptfenster() { taste alt+m; sleep 0.5; }
zur_innenansicht() { if $unter_wine; then taste alt+s; sleep 0.5; else aktiviere "$innen"; fi; }
# Alt+S opens the inside view; the pupil goes on in the main window, and the
# view plays each operation step by step.
taste alt+s
if innen=$(warte_auf_fenster "$WERT_INNENANSICHT_TITEL" 20); then
  pruefe "Alt+S öffnet die Innenansicht" 0
  eval "$(xdotool getwindowgeometry --shell "$innen" | sed 's/^/I/')"
  pruefe "Innenansicht $WERT_INNENANSICHT_BREITE x $WERT_INNENANSICHT_HOEHE (gemessen $IWIDTH x $IHEIGHT)" \
    "$([ "$IWIDTH" = "$WERT_INNENANSICHT_BREITE" ] && [ "$IHEIGHT" = "$WERT_INNENANSICHT_HOEHE" ]; echo $?)"
  aufnahme
  fensterbild I "$arbeit/innen-a.png"
  eval "$(xdotool getwindowgeometry --shell "$fenster" | sed 's/^/H/')"
  fensterbild H "$arbeit/haupt-a.png"
  zum_hauptfenster
  taste alt+e
  tippe "Z1"; taste alt+f
  pruefe "Alt+M führt zum Hauptfenster" "$(fenster_anders H "$arbeit/haupt-a.png")"
  $unter_wine && zur_innenansicht
  pruefe "die Innenansicht spielt die Schritte" "$(fenster_anders I "$arbeit/innen-a.png")"
  # Paused in the view, one step back changes what it shows.
  $unter_wine || zur_innenansicht
  taste alt+p
  aufnahme
  fensterbild I "$arbeit/innen-b.png"
  taste alt+z
  pruefe "Schritt zurück zeigt den Schritt davor" "$(fenster_anders I "$arbeit/innen-b.png")"
  aufnahme
  fensterbild I "$bau/innenansicht-100.png"
  taste Escape
  pruefe "Esc schließt die Innenansicht" "$(warte_bis_zu "$WERT_INNENANSICHT_TITEL")"
  aktiviere "$fenster"
  taste alt+s
  if innen=$(warte_auf_fenster "$WERT_INNENANSICHT_TITEL" 20); then
    pruefe "Alt+S zeigt die Innenansicht wieder" 0
    aktiviere "$innen"
    taste Escape
    warte_bis_zu "$WERT_INNENANSICHT_TITEL" >/dev/null
  else
    pruefe "Alt+S zeigt die Innenansicht wieder" 1
  fi
  aktiviere "$fenster"
else
  pruefe "Alt+S öffnet die Innenansicht" 1
fi

schritt="Programmende"
# Programmende ends the process.
taste alt+p
pruefe "Programmende beendet das Programm" "$(endet "$apid" 20)"
apid=""
pruefe_stumm "$programm_log"

# The inside view at the projector's scales, on a screen large enough for
# it: its size and a picture of it for a look (build folder: innenansicht-N.png).
starte_xvfb 2560x1600
for prozent in 150 200; do
  schritt="Innenansicht bei $prozent %"
  QT_QPA_PLATFORM=xcb "$@" --zoom "$prozent" >"$programm_log" 2>&1 &
  apid=$!
  fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
  aktiviere "$fenster"
  taste alt+e
  for e in eins zwei drei; do tippe "$e"; taste alt+f; done
  taste alt+s
  if innen=$(warte_auf_fenster "$WERT_INNENANSICHT_TITEL" 20); then
    eval "$(xdotool getwindowgeometry --shell "$innen" | sed 's/^/I/')"
    breite=$((WERT_INNENANSICHT_BREITE * prozent / 100)); hoehe=$((WERT_INNENANSICHT_HOEHE * prozent / 100))
    pruefe "Innenansicht bei $prozent %: $breite x $hoehe (gemessen $IWIDTH x $IHEIGHT)" \
      "$([ "$(nahe "$IWIDTH" "$breite")" = 0 ] && [ "$(nahe "$IHEIGHT" "$hoehe")" = 0 ]; echo $?)"
    # One more operation, seen in the middle of its steps.
    zum_hauptfenster
    tippe "vier"; taste alt+f
    zur_innenansicht
    taste alt+p
    aufnahme
    fensterbild I "$bau/innenansicht-$prozent.png"
  else
    pruefe "Innenansicht bei $prozent % geöffnet" 1
  fi
  zum_hauptfenster
  taste alt+p
  pruefe "Programmende bei $prozent %" "$(endet "$apid" 20)"
  apid=""
  pruefe_stumm "$programm_log" "$prozent %"
done
# An Aufgabe given on the command line (its name with an umlaut): the Aufgaben
# window comes up beside the main window with the keyboard; Alt+W goes on line
# by line, each question waits for its answer, taken by keyboard only, and the
# queue's own box comes before the verdict. The Aufgabe is the guide's own,
# and so is its picture of the question "Wer steht vorne?":
# aufgaben-frage-N.png and aufgaben-N.png in the build folder, also for a look
# at the projector's scales. Under Wine the Windows checks give the file their
# own way.
# beantworte PERCENT WHAT: takes the first choice (the focus is on it) with
# Space, answers with Alt+A and closes the queue's box. The choice alone runs
# nothing: where no question were asked, Space would press Weiter and the box
# would come at once.
beantworte() {
  taste space
  pruefe "die Frage vor $2 wartet auf die Antwort bei $1 %" \
    "$(if warte_auf_fenster Information 1 >/dev/null; then echo 1; else echo 0; fi)"
  taste alt+a
  if box Information; then
    pruefe "die Antwort zeigt die Meldung von $2 bei $1 %" 0
    taste Return
    warte_bis_zu Information >/dev/null
  else
    pruefe "die Antwort zeigt die Meldung von $2 bei $1 %" 1
  fi
}
if ! $unter_wine; then
  aufgabe="$arbeit/Übung.wartolin"
  cp "$(dirname "$(readlink -f "$0")")/../../docs/anleitung/wer-steht-vorne.wartolin" "$aufgabe"
  for prozent in 100 200; do
    schritt="Aufgabe von der Kommandozeile bei $prozent %"
    QT_QPA_PLATFORM=xcb "$@" --zoom "$prozent" "$aufgabe" >"$programm_log" 2>&1 &
    apid=$!
    fenster=$(warte_auf_fenster "$WERT_TITEL" 60)
    if aufg=$(warte_auf_fenster "$WERT_AUFGABEN_TITEL" 20); then
      pruefe "die Aufgabe öffnet sich beim Start bei $prozent %" 0
      eval "$(xdotool getwindowgeometry --shell "$aufg" | sed 's/^/A/')"
      breite=$((WERT_AUFGABEN_BREITE * prozent / 100)); hoehe=$((WERT_AUFGABEN_HOEHE * prozent / 100))
      pruefe "Aufgaben bei $prozent %: $breite x $hoehe (gemessen $AWIDTH x $AHEIGHT)" \
        "$([ "$(nahe "$AWIDTH" "$breite")" = 0 ] && [ "$(nahe "$AHEIGHT" "$hoehe")" = 0 ]; echo $?)"
      aktiviere "$aufg"
      aufnahme
      fensterbild A "$arbeit/vor-frage.png"
      # Erzeugen, then the first question: is the new queue empty?
      taste alt+w
      pruefe "die erste Frage erscheint bei $prozent %" "$(fenster_anders A "$arbeit/vor-frage.png")"
      aufnahme
      fensterbild A "$arbeit/erste-frage.png"
      beantworte "$prozent" SchlangeLeer
      pruefe "das erste Urteil erscheint bei $prozent %" "$(fenster_anders A "$arbeit/erste-frage.png")"
      # Ada, Ben and Cem join the queue, then the question of the title.
      aufnahme
      fensterbild A "$arbeit/vor-frage.png"
      taste alt+w; taste alt+w; taste alt+w
      pruefe "die Frage „Wer steht vorne?“ erscheint bei $prozent %" "$(fenster_anders A "$arbeit/vor-frage.png")"
      aufnahme
      fensterbild A "$bau/aufgaben-frage-$prozent.png"
      beantworte "$prozent" AnsehenVorne
      pruefe "das Urteil erscheint bei $prozent %" "$(fenster_anders A "$bau/aufgaben-frage-$prozent.png")"
      aufnahme
      fensterbild A "$bau/aufgaben-$prozent.png"
    else
      pruefe "die Aufgabe öffnet sich beim Start bei $prozent %" 1
    fi
    aktiviere "$fenster"
    taste alt+p
    pruefe "Programmende mit Aufgabe bei $prozent %" "$(endet "$apid" 20)"
    apid=""
    pruefe_stumm "$programm_log" "Aufgabe $prozent %"
  done
fi
exit $fehler
