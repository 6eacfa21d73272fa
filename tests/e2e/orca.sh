#!/usr/bin/env bash
# A blind pupil's lesson: the Orca screen reader and the built program on a
# private Xvfb server with a private D-Bus session and AT-SPI bus, driven by
# real X keys of a German layout; orca_test.py compares what Orca says (its
# debug log) with what must be heard. Every process it starts is stopped by
# its PID, however the run ends; the whole run is bounded.
#   orca.sh BUILD                         (the program BUILD/Wartolin)
set -euo pipefail
aufruf="Aufruf: tests/e2e/orca.sh BAUORDNER
Eine Stunde mit dem Bildschirmleser Orca und dem Programm aus BAUORDNER."
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
if ! command -v orca >/dev/null; then
  echo "SKIP: Orca ist nicht installiert (Debian-Paket orca)"
  exit 77
fi
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
orca_frei_oder_ueberspringen
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout --kill-after=5 240 dbus-run-session -- "$0" "$@"
fi
lies_bau "${1:-}"
hier="$(dirname "$(readlink -f "$0")")"
arbeit=$(mktemp -d)
apid=""
programm_log=$arbeit/programm.log
laufzeitordner "$arbeit"
raeume_auf_am_ende "$arbeit"
starte_xvfb
setxkbmap -layout de
starte_atspi_bus
# The program starts once Orca listens, so that Orca hears its window appear.
schritt="Orcas Start"
starte_orca "$arbeit" wartolin-orca
schritt="Start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$bau/Wartolin" >"$programm_log" 2>&1 &
apid=$!
schritt="die Lektion mit Orca"
# The driver reads the title, address and maker of this build.
WARTOLIN_WERTE="$bau/werte.json" WARTOLIN_ORCA_LOG="$arbeit/orca.log" WARTOLIN_PROGRAMM_PID=$apid \
  /usr/bin/python3 "$hier/orca_test.py" || fehler=1
# Nothing is logged in normal use, also with a screen reader listening. One
# line is Qt's own and no program can avoid it: Qt 6.8's bridge knows no
# "Window:Destroy" among the window events a reader may ask for (the list in
# AtSpiAdaptor::setBitFlag, atspiadaptor.cpp) and says so for each reader
# that asks, as Orca 48 does. That line alone is let through, by its exact words.
qt_notiz='qt.accessibility.atspi: Subscription string not handled: "Window:Destroy:"'
pruefe_stumm "$programm_log" --ausser "$qt_notiz"
exit $fehler
