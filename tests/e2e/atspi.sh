#!/usr/bin/env bash
# Starts the built program with accessibility on, on a private Xvfb server with
# a private D-Bus session and AT-SPI bus, and runs the AT-SPI checks against it.
# Every process it starts is stopped by its PID.
set -euo pipefail
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout 120 dbus-run-session -- "$0" "$@"
fi
programm=$(readlink -f "$1")
skript="$(dirname "$(readlink -f "$0")")/atspi_test.py"
apid=""
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
arbeit=$(mktemp -d)
protokoll=$arbeit/programm.log
# A desktop session has a runtime folder; without one Qt says so on stderr.
export XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
raeume_auf_am_ende "$arbeit"
starte_xvfb
starte_atspi_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$programm" >"$protokoll" 2>&1 &
apid=$!
status=0
/usr/bin/python3 "$skript" || status=$?
# Nothing is logged in normal use, also with assistive technology listening.
if [ -s "$protokoll" ]; then
  echo "FAIL the program printed:"; cat "$protokoll"; status=1
else
  echo "ok   nichts auf der Standardfehlerausgabe des Programms"
fi
exit $status
