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
# Orca refuses to start while another Orca of the same user runs, whatever
# its display: the user's own screen reader is left alone, and the test skipped.
for _ in $(seq 50); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.2
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: another Orca runs for this user, and Orca refuses a second one"
  exit 77
fi
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout --kill-after=5 240 dbus-run-session -- "$0" "$@"
fi
programm=$(readlink -f "$1")
hier="$(dirname "$(readlink -f "$0")")"
arbeit=$(mktemp -d)
opid=""; apid=""
# A desktop session has a runtime folder; without one Qt says so on stderr.
export XDG_RUNTIME_DIR="$arbeit/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"
aufraeumen() {
  [ -n "$opid" ] && kill -- "-$opid" 2>/dev/null || true
  for p in "$apid" "${ATSPI_PID:-}" "${XVFB_PID:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # Orca is not this shell's child: it is waited for until its group is gone.
  for _ in $(seq 100); do
    [ -n "$opid" ] && pgrep -g "$opid" >/dev/null || break
    sleep 0.1
  done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM
# shellcheck source=../../scripts/xvfb.sh
. "$hier/../../scripts/xvfb.sh"
starte_xvfb
setxkbmap -layout de
starte_atspi_bus
# Orca with its own settings in a fresh folder, its words in English (the
# table compares them), everything it says in its debug log. Orca writes that
# log in blocks of several kilobytes, so that its last words would arrive
# late; written to a terminal, it is written line by line: `script` gives it
# one and copies every line into the log at once. Orca runs in a process
# group of its own, stopped as a whole.
mkdir "$arbeit/orca"
GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE='' \
  setsid script -qfec "orca -u '$arbeit/orca' --debug-file=/dev/tty" "$arbeit/orca.log" \
  </dev/null >"$arbeit/orca.out" 2>&1 &
opid=$!
# The program starts once Orca listens, so that Orca hears its window appear.
for _ in $(seq 300); do
  grep -qa "SPEECH OUTPUT: 'Screen reader on" "$arbeit/orca.log" 2>/dev/null && break
  kill -0 "$opid" 2>/dev/null || { echo "FAIL Orca ended at its start:"; cat "$arbeit/orca.out"; exit 1; }
  sleep 0.1
done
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
  echo "ok   nothing on the program's stderr but Qt's note on Orca's window:destroy subscription"
else
  echo "ok   nothing on the program's stderr"
fi
if [ "$status" != 0 ]; then
  # Orca's whole debug log says why it spoke or stayed silent.
  cp "$arbeit/orca.log" "${TMPDIR:-/tmp}/wartolin-orca.log" 2>/dev/null &&
    echo "Orca's debug log: ${TMPDIR:-/tmp}/wartolin-orca.log"
fi
exit $status
