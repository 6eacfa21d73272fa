#!/usr/bin/env bash
# The Debian package for Linux rooms: built with CPack from the build folder
# given (default build/), or a package file given as it is (the one built on
# Debian 12, checked on Debian 13 by scripts/test-debian13.sh), checked with lintian, installed with apt-get, its
# program started from the PATH on Xvfb, its desktop entry and metainfo
# validated where they were installed, then purged: nothing of it may remain.
# Installs and removes a system package, so it runs as root or with sudo.
set -euo pipefail
aufruf="Aufruf: scripts/test-deb.sh [BAUORDNER | PAKET.deb]
Baut das Debian-Paket in BAUORDNER (ohne Angabe build) oder nimmt PAKET.deb,
prüft es mit lintian, installiert, startet und entfernt es."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
cd "$(dirname "$0")/.."
. scripts/system.sh
. tests/pruefstand.sh
if [ -f "${1:-}" ]; then
  deb=$(readlink -f "$1")
else
  bau=$(readlink -f "${1:-build}")
  (cd "$bau" && cpack -G DEB >/dev/null)
  deb=$(ls "$bau"/wartolin_*_amd64.deb)
fi
# The values of the build the package came from (the title), beside it.
# shellcheck source=/dev/null
. "$(dirname "$deb")/werte.sh"
abschnitt "$(basename "$deb")"

abschnitt "lintian"
# Errors and warnings fail; the notes below them (info, pedantic) do not.
befund=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$befund" ] && echo "$befund"
if grep -qE '^[EW]: ' <<<"$befund"; then echo "FAIL lintian"; exit 1; fi
echo "ok   lintian: kein Fehler, keine Warnung"

# Whatever happens below, the package does not stay on the machine.
arbeit=$(mktemp -d)
apid=""
beim_ende 'dpkg-query -W wartolin >/dev/null 2>&1 && "${als_root[@]}" apt-get purge -y -qq wartolin >/dev/null 2>&1'
# (the program is stopped before its package is purged)
raeume_auf_am_ende "$arbeit"

abschnitt "Installation"
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg-query -L wartolin | sort >"$arbeit/dateien"
pruefe "wartolin liegt im PATH" "$([ "$(command -v wartolin)" = /usr/bin/wartolin ]; echo $?)"
pruefe "der installierte Desktop-Eintrag ist gültig" "$(desktop-file-validate /usr/share/applications/wartolin.desktop >&2; echo $?)"
pruefe "die installierten Metainfo sind gültig" \
  "$(appstreamcli validate --no-net "/usr/share/metainfo/$WERT_KENNUNG.metainfo.xml" >&2; echo $?)"

abschnitt "Start aus dem PATH"
starte_xvfb
laufzeitordner "$arbeit"
QT_QPA_PLATFORM=xcb wartolin >"$arbeit/log" 2>&1 &
apid=$!
pruefe "das installierte Programm zeigt sein Fenster" \
  "$(warte_auf_fenster "$WERT_TITEL" >/dev/null; echo $?)"
stoppe "$apid"; apid=""
pruefe_stumm "$arbeit/log"

abschnitt "Entfernen mit purge"
"${als_root[@]}" apt-get purge -y -qq wartolin >/dev/null
uebrig=$(while read -r f; do [ "$f" = /. ] || [ ! -e "$f" ] || [ -d "$f" ] || echo "$f"; done <"$arbeit/dateien")
pruefe "purge lässt keine seiner Dateien zurück" "$([ -z "$uebrig" ]; echo $?)"
[ -z "$uebrig" ] || echo "$uebrig"
pruefe "purge entfernt seinen Doku-Ordner" "$([ ! -e /usr/share/doc/wartolin ]; echo $?)"
exit "$fehler"
