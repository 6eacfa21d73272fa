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
protokoll=$(mktemp)
# A desktop session has a runtime folder; without one Qt says so on stderr.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
aufraeumen() {
  for p in "$apid" "${ATSPI_PID:-}" "${XVFB_PID:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$protokoll" "$XDG_RUNTIME_DIR"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM
# shellcheck source=../../scripts/xvfb.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/xvfb.sh"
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
  echo "ok   nothing on the program's stderr"
fi
exit $status
