#!/usr/bin/env bash
# Gathers what the builds of ./test.sh --all made and checked into one folder
# for schools, dist/: the Windows installer and zip, the Debian package (one
# for Debian 12 and 13), the web folder's zip, the teachers' guide (its pictures
# taken by the tests of this build) with its Aufgabe, and SHA256SUMS over all.
# Builds nothing: a download that is missing or older than this checkout's
# last commit stops it with the leg that makes it.
#   scripts/dist.sh          (after ./test.sh --all; ./release.sh runs both)
set -euo pipefail
aufruf="Aufruf: scripts/dist.sh
Sammelt die Downloads, die ./test.sh --all gebaut und geprüft hat, in dist/."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")/.."
# shellcheck source=/dev/null
. build/werte.sh
version=$WERT_VERSION
ziel=dist
rm -rf "$ziel"
mkdir -p "$ziel"

# nimm FILE LEG: copies a download into dist/, or names the leg that makes it.
# One made before this checkout's last commit is from an older program.
commitzeit=$(git log -1 --format=%ct 2>/dev/null || echo 0)
nimm() {
  if [ ! -s "$1" ]; then
    echo "dist: $1 fehlt; es macht: $2" >&2
    exit 1
  fi
  if [ "$(stat -c %Y "$1")" -lt "$commitzeit" ]; then
    echo "dist: $1 ist älter als der letzte Commit; neu machen mit: $2" >&2
    exit 1
  fi
  cp "$1" "$ziel/"
  echo "ok   $(basename "$1") ($(du -k "$1" | cut -f1) KiB)"
}
nimm "build/wartolin_${version}_amd64.deb" "scripts/test-deb.sh build"
nimm "build-win/Wartolin-${version}-win64.msi" "windows/build.sh (im Debian-13-Root)"
nimm "build-win/Wartolin-${version}-win64.zip" "windows/build.sh (im Debian-13-Root)"
nimm "build-web/Wartolin-${version}-web.zip" "web/build.sh (im Debian-13-Root)"

# The guide as a folder of its own and zipped, for a school's web page or
# learning platform.
scripts/anleitung.sh build "$ziel/Wartolin-${version}-Anleitung" >/dev/null
(cd "$ziel" && zip -q -r -X "Wartolin-${version}-Anleitung.zip" "Wartolin-${version}-Anleitung")
echo "ok   Wartolin-${version}-Anleitung.zip"
cp NUTZUNGSBEDINGUNGEN.txt "$ziel/"

(cd "$ziel" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
(cd "$ziel" && sha256sum --quiet -c SHA256SUMS)
echo "ok   SHA256SUMS geprüft"
echo "dist: $(cd "$ziel" && ls -1 | tr '\n' ' ')"
