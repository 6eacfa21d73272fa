#!/usr/bin/env bash
# Runs a test on a private Xvfb server; without Xvfb the test is skipped
# (exit 77), as a machine without it cannot show a real window. The server is
# started on a display number it picks itself (no race under ctest -j) and
# stopped however the test ends.
#   mit_xvfb.sh [--atspi] PROGRAM ARGS...
# --atspi: in a private D-Bus session with the AT-SPI bus, and Qt's
# accessibility bridge switched on, as a screen reader would have it.
set -euo pipefail
aufruf="Aufruf: tests/mit_xvfb.sh [--atspi] PROGRAMM ARG…
Führt einen Test auf einem eigenen Xvfb aus; --atspi mit eigenem D-Bus,
AT-SPI-Bus und eingeschalteter Zugänglichkeit."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
case ${1:-} in
  -h | --help) zeige_aufruf ;;
  --atspi) pruefe_eigene 1 "${@:2}" ;;
  *) pruefe_eigene 1 "$@" ;;
esac
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb ist nicht installiert (Debian-Paket xvfb); dieser Test braucht einen echten X-Server"
  exit 77
fi
atspi=false
if [ "$1" = --atspi ]; then
  atspi=true
  shift
  if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: der AT-SPI-Bus (Debian-Pakete at-spi2-core und dbus) ist nicht installiert; dieser Test braucht ihn"
    exit 77
  fi
  if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
    WARTOLIN_IN_DBUS=1 exec dbus-run-session -- "$0" --atspi "$@"
  fi
fi
case "$1" in
  *.sh) exec "$@" ;; # scripts start their own server
esac
# shellcheck source=pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/pruefstand.sh"
starte_xvfb
if $atspi; then
  arbeit=$(mktemp -d)
  beim_ende "rm -rf '$arbeit'"
  laufzeitordner "$arbeit"
  starte_atspi_bus
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
status=0
"$@" || status=$?
exit "$status"
