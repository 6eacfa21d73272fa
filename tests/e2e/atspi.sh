#!/usr/bin/env bash
# Starts the built program with accessibility on, on a private Xvfb server with
# a private D-Bus session and AT-SPI bus, and runs the AT-SPI checks against it.
# Every process it starts is stopped by its PID.
#   atspi.sh BUILD                        (the program BUILD/Wartolin)
set -euo pipefail
aufruf="Aufruf: tests/e2e/atspi.sh BAUORDNER
Bedient das Programm aus BAUORDNER über AT-SPI auf einem eigenen Xvfb."
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout 120 dbus-run-session -- "$0" "$@"
fi
skript="$(dirname "$(readlink -f "$0")")/atspi_test.py"
apid=""
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
lies_bau "${1:-}"
arbeit=$(mktemp -d)
programm_log=$arbeit/programm.log
laufzeitordner "$arbeit"
raeume_auf_am_ende "$arbeit"
starte_xvfb
starte_atspi_bus
schritt="Start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$bau/Wartolin" >"$programm_log" 2>&1 &
apid=$!
schritt="die Prüfungen über AT-SPI"
/usr/bin/python3 "$skript" || fehler=1
# Nothing is logged in normal use, also with assistive technology listening.
pruefe_stumm "$programm_log"
exit $fehler
