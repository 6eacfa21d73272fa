#!/usr/bin/env bash
# Drives the browser edition in three engines: the whole lesson and the
# tablets in Chromium (headless); what the Orca screen reader says of the
# page in Chromium on a screen (orca-seite.sh, with an X server of its own);
# the lesson in Firefox ESR over WebDriver BiDi and the start and keys in
# WebKitGTK, both on one Xvfb display of this script's own (neither has
# WebGL without one here), started and stopped by the harness
# (tests/pruefstand.sh) however the script ends. Installs the pinned drivers
# (package-lock.json) when they are not there. Screenshots of failed steps
# are kept in BUILD/browser-test/. Each engine is bounded in time; the
# status is non-zero when any of them failed.
#   run.sh BUILD                          (e.g. build-web, with the page folder web/build.sh made)
set -euo pipefail
aufruf="Aufruf: web/test/run.sh BAUORDNER
Prüft die Seite, die web/build.sh in BAUORDNER gemacht hat, in Chromium,
Firefox ESR und WebKitGTK."
# shellcheck source=../../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/pruefstand.sh
. "$hier/../../tests/pruefstand.sh"
lies_bau "${1:-}"
ordner=$(seitenordner)
artefakte=$bau/browser-test
mkdir -p "$artefakte"
for befehl in "${WARTOLIN_CHROMIUM:-chromium}" firefox-esr Xvfb convert python3; do
  command -v "$befehl" >/dev/null || { echo "$befehl fehlt: scripts/install-deps.sh web installiert es" >&2; exit 1; }
done
# Installed once; again only when a pinned version is not the one there.
for paket in playwright-core puppeteer-core; do
  gepinnt=$(node -p 'require(process.argv[1]).packages["node_modules/" + process.argv[2]].version' "$hier/package-lock.json" "$paket")
  da=$(node -p 'try { require(process.argv[1]).version } catch { "" }' "$hier/node_modules/$paket/package.json")
  if [ "$gepinnt" != "$da" ]; then
    (cd "$hier" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    break
  fi
done
# motor SECONDS COMMAND…: one engine, bounded in time. It runs in the
# background so that INT and TERM end this script at once (a foreground
# command would hold them back until it ends); the engine, its browser with
# it, is stopped when the script ends, before the X server.
motor() {
  local sekunden=$1 ergebnis=0
  shift
  timeout --kill-after=10 "$sekunden" "$@" &
  motor_pid=$!
  wait "$motor_pid" || ergebnis=$?
  # Its number may be another process's once it has ended.
  motor_pid=
  return "$ergebnis"
}
beim_ende 'stoppe "${motor_pid:-}"'
status=0
abschnitt "Chromium"
motor 600 node "$hier/browser.js" "$ordner" "$artefakte" || status=1
abschnitt "Orca in Chromium"
# Skipped (77) only where Orca or Chromium is missing, or the user's own Orca runs.
orca=0
motor 300 "$hier/orca-seite.sh" "$bau" || orca=$?
[ "$orca" = 0 ] || [ "$orca" = 77 ] || status=1
if starte_xvfb 1280x1024; then
  abschnitt "Firefox ESR"
  motor 300 node "$hier/browser.js" --firefox "$ordner" "$artefakte" || status=1
  abschnitt "WebKitGTK"
  motor 120 node "$hier/webkit.js" "$ordner" || status=1
else
  echo "FAIL Firefox ESR und WebKitGTK: kein X-Server" >&2
  status=1
fi
exit $status
