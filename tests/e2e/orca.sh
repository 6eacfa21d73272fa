#!/usr/bin/env bash
# A blind pupil's lesson: the Orca screen reader and the built program on a
# private Xvfb server with a private D-Bus session and AT-SPI bus, driven by
# real X keys of a German layout; orca_test.py compares what Orca says (its
# debug log) with what must be heard. Every process it starts is stopped by
# its PID, however the run ends; the whole run is bounded.
set -euo pipefail
if ! command -v orca >/dev/null; then
  echo "SKIP: Orca is not installed (Debian package orca)"
  exit 77
fi
# shellcheck source=../pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../pruefstand.sh"
orca_frei_oder_ueberspringen
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout --kill-after=5 240 dbus-run-session -- "$0" "$@"
fi
programm=$(readlink -f "$1")
hier="$(dirname "$(readlink -f "$0")")"
arbeit=$(mktemp -d)
apid=""
# A desktop session has a runtime folder; without one Qt says so on stderr.
export XDG_RUNTIME_DIR="$arbeit/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"
raeume_auf_am_ende "$arbeit"
starte_xvfb
setxkbmap -layout de
starte_atspi_bus
# The program starts once Orca listens, so that Orca hears its window appear.
starte_orca "$arbeit" || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/programm.log" 2>&1 &
apid=$!
status=0
WARTOLIN_ORCA_LOG="$arbeit/orca.log" WARTOLIN_PROGRAMM_PID=$apid /usr/bin/python3 "$hier/orca_test.py" || status=$?
# Nothing is logged in normal use, also with a screen reader listening. One
# line is Qt's own and no program can avoid it: Qt 6.8's bridge knows no
# "Window:Destroy" among the window events a reader may ask for (the list in
# AtSpiAdaptor::setBitFlag, atspiadaptor.cpp) and says so for each reader
# that asks, as Orca 48 does. That line alone is let through, by its exact words.
qt_notiz='qt.accessibility.atspi: Subscription string not handled: "Window:Destroy:"'
grep -vxF "$qt_notiz" "$arbeit/programm.log" >"$arbeit/uebrig.log" || true
if [ -s "$arbeit/uebrig.log" ]; then
  echo "FAIL the program printed:"; cat "$arbeit/programm.log"; status=1
elif [ -s "$arbeit/programm.log" ]; then
  echo "ok   nichts auf der Standardfehlerausgabe des Programms außer Qts Hinweis auf Orcas Window:Destroy-Abonnement"
else
  echo "ok   nichts auf der Standardfehlerausgabe des Programms"
fi
if [ "$status" != 0 ]; then
  # Orca's whole debug log says why it spoke or stayed silent.
  cp "$arbeit/orca.log" "${TMPDIR:-/tmp}/wartolin-orca.log" 2>/dev/null &&
    echo "Orca's debug log: ${TMPDIR:-/tmp}/wartolin-orca.log"
fi
exit $status
