#!/usr/bin/env bash
# The browser edition as a blind pupil hears it: the Orca screen reader and
# Debian's Chromium (on a screen, not headless: a headless Chromium offers no
# screen reader its page) on a private Xvfb server with a private D-Bus
# session and AT-SPI bus, the page folder served on 127.0.0.1, driven by real
# X keys of a German layout; orca_seite.py compares what Orca says (its debug
# log) with what must be heard. Every process it starts is stopped by its
# PID or its process group, however the run ends; the whole run is bounded.
#   orca-seite.sh BUILD                   (e.g. build-web, with its page folder)
set -euo pipefail
aufruf="Aufruf: web/test/orca-seite.sh BAUORDNER
Hört mit Orca, was ein Bildschirmleser von der Seite in BAUORDNER sagt."
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
chromium=${WARTOLIN_CHROMIUM:-chromium}
for befehl in orca "$chromium" node; do
  if ! command -v "$befehl" >/dev/null; then
    echo "SKIP: $befehl ist nicht installiert (scripts/install-deps.sh web installiert es)"
    exit 77
  fi
done
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/pruefstand.sh
. "$hier/../../tests/pruefstand.sh"
orca_frei_oder_ueberspringen
if [ -z "${WARTOLIN_IN_DBUS:-}" ]; then
  WARTOLIN_IN_DBUS=1 exec timeout --kill-after=5 240 dbus-run-session -- "$0" "$@"
fi
lies_bau "${1:-}"
ordner=$(seitenordner)
arbeit=$(mktemp -d)
cpid=""; spid=""
laufzeitordner "$arbeit"
beim_ende "rm -rf '$arbeit'"
# Chromium runs in a process group of its own, stopped as a whole (its
# renderers are its zygote's children, not this shell's); it goes before
# Orca, which stops itself (starte_orca), and the page's server last.
beim_ende 'stoppe "$spid"'
starte_xvfb 1280x1024
setxkbmap -layout de
starte_atspi_bus

schritt="Orcas Start"
starte_orca "$arbeit" wartolin-orca-seite

# The folder on 127.0.0.1, on a port the system picks, by the browser
# tests' own server (web/test/seite.js); the address is written once the
# server listens.
node "$hier/seite.js" "$ordner" "$arbeit/adresse" >"$arbeit/server.log" 2>&1 &
spid=$!
schritt="der Server der Seite"
warte_bis 10 test -s "$arbeit/adresse" || { echo "FAIL der Server der Seite startete nicht:"; cat "$arbeit/server.log"; exit 1; }

# Chromium once Orca listens, so that Orca hears its window appear. Its tree
# for screen readers on from the start (as a screen reader's presence would
# turn it on); software WebGL, which the program draws with; a profile of
# its own with no first-run page, no translation offer (the page is German,
# Chromium's words English) and no key ring.
mkdir -p "$arbeit/profil/Default"
echo '{"translate": {"enabled": false}}' >"$arbeit/profil/Default/Preferences"
setsid "$chromium" --no-sandbox --test-type --force-renderer-accessibility --user-data-dir="$arbeit/profil" \
  --no-first-run --no-default-browser-check --password-store=basic \
  --use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader --window-size=1200,960 \
  "$(cat "$arbeit/adresse")" </dev/null >"$arbeit/chromium.log" 2>&1 &
cpid=$!
beim_ende 'stoppe_gruppe "$cpid"'

schritt="die Seite mit Orca"
status=0
WARTOLIN_ORCA_LOG="$arbeit/orca.log" /usr/bin/python3 "$hier/orca_seite.py" || status=$?
exit $status
