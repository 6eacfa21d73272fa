#!/usr/bin/env bash
# Drives the browser edition in three engines: the whole lesson and the
# tablets in Chromium (headless), the lesson in Firefox ESR over WebDriver
# BiDi and the start and keys in WebKitGTK, both on an Xvfb display of their
# own (neither has WebGL without one here). Installs the pinned drivers
# (package-lock.json) when they are not there. Screenshots of failed steps
# are kept in build-web/browser-test/. Each engine is bounded in time; the
# status is non-zero when any of them failed.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
ordner=$(readlink -f "$1")
artefakte=$hier/../../build-web/browser-test
mkdir -p "$artefakte"
for befehl in chromium firefox-esr xvfb-run convert python3; do
  command -v "$befehl" >/dev/null || { echo "$befehl is missing: scripts/install-deps.sh web installs it" >&2; exit 1; }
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
anzeige=(xvfb-run -a -s "-screen 0 1280x1024x24")
status=0
echo "-- Chromium"
timeout --kill-after=10 600 node "$hier/browser.js" "$ordner" "$artefakte" || status=1
echo "-- Firefox ESR"
timeout --kill-after=10 300 "${anzeige[@]}" node "$hier/browser.js" --firefox "$ordner" "$artefakte" || status=1
echo "-- WebKitGTK"
timeout --kill-after=10 120 "${anzeige[@]}" node "$hier/webkit.js" "$ordner" || status=1
exit $status
