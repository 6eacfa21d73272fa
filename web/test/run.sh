#!/usr/bin/env bash
# Drives the browser edition in Chromium: installs the pinned playwright-core
# (package-lock.json) and runs browser.js against the folder given.
# Screenshots of failed steps are kept in build-web/browser-test/.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
ordner=$(readlink -f "$1")
artefakte=$hier/../../build-web/browser-test
mkdir -p "$artefakte"
command -v chromium >/dev/null || { echo "chromium is not installed (Debian package chromium)" >&2; exit 1; }
# Installed once; again only when the pinned version is not the one there.
gepinnt=$(node -p 'require(process.argv[1]).packages["node_modules/playwright-core"].version' "$hier/package-lock.json")
da=$(node -p 'try { require(process.argv[1]).version } catch { "" }' "$hier/node_modules/playwright-core/package.json")
if [ "$gepinnt" != "$da" ]; then
  (cd "$hier" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
# Bounded: a hanging browser ends the run after ten minutes.
timeout --kill-after=10 600 node "$hier/browser.js" "$ordner" "$artefakte"
