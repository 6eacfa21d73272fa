#!/usr/bin/env bash
# The projector start on a private Xvfb server: `--zoom N` makes the whole
# window N per cent of its layout size (client area 569 x 136), and a wrong
# value is answered in German on stderr with a start at 100 %. A screenshot
# of each scale is kept in the build folder (zoom-N.png).
set -euo pipefail
if [ -z "${WARTOLIN_E2E_BEGRENZT:-}" ]; then
  WARTOLIN_E2E_BEGRENZT=1 exec timeout --kill-after=5 120 "$0" "$@"
fi
programm=$(readlink -f "$1")
ablage=$(dirname "$programm")
arbeit=$(mktemp -d)
apid=""
. "$(dirname "$(readlink -f "$0")")/../../scripts/xvfb.sh"
raeume_auf_am_ende "$arbeit"
# A projector's full-HD screen.
starte_xvfb 1920x1080
# A desktop session has its runtime folder; Qt asks for it when scaling.
export XDG_RUNTIME_DIR=$arbeit/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

titel="Wartolin - Demonstration der Funktionalität"
# starte ARGS...: starts the program and sets WIDTH and HEIGHT of its window.
starte() {
  QT_QPA_PLATFORM=xcb "$programm" "$@" >"$arbeit/log" 2>&1 &
  apid=$!
  local fenster
  fenster=$(warte_auf_fenster "$titel")
  # The size once it has settled: two readings alike.
  local vorher="" jetzt
  for _ in $(seq 50); do
    jetzt=$(xdotool getwindowgeometry --shell "$fenster")
    [ "$jetzt" = "$vorher" ] && break
    vorher=$jetzt
    sleep 0.1
  done
  eval "$jetzt"
}
beende() { kill "$apid"; wait "$apid" 2>/dev/null || true; apid=""; }
# nahe A B: A within one pixel of B.
nahe() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; echo $?; }

starte
menue=$((HEIGHT - 136))
pruefe "without --zoom: 569 wide" "$(nahe "$WIDTH" 569)"
beende

for prozent in 125 150 200; do
  starte --zoom "$prozent"
  import -window root "$ablage/zoom-$prozent.png"
  pruefe "--zoom $prozent: client width $((569 * prozent / 100))" "$(nahe "$WIDTH" $((569 * prozent / 100)))"
  pruefe "--zoom $prozent: client height $((136 * prozent / 100)) under a menu bar as scaled" \
    "$(nahe $((HEIGHT - menue * prozent / 100)) $((136 * prozent / 100)))"
  pruefe "--zoom $prozent: nothing on stderr" "$([ ! -s "$arbeit/log" ]; echo $?)"
  beende
done

for falsch in 50 groß 401; do
  starte --zoom "$falsch"
  pruefe "--zoom $falsch: starts at 100 %" "$(nahe "$WIDTH" 569)"
  pruefe "--zoom $falsch: says why in German" "$(grep -q 'Erlaubt ist eine ganze Zahl von 100 bis 400' "$arbeit/log"; echo $?)"
  beende
done
[ "$fehler" = 0 ] || { echo "--- the program's last output ---"; cat "$arbeit/log"; }
exit "$fehler"
