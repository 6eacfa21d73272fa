#!/usr/bin/env bash
# Wartolin in the browser: builds the program for WebAssembly with the Qt that
# web/qt-wasm.sh makes (or takes from WARTOLIN_QT_WASM), makes the folder
# build-web/Wartolin-<version>-web/ and its zip, runs the rule tests under
# node and drives the page in Chromium, Firefox ESR and WebKitGTK (web/test/).
set -euo pipefail
aufruf="Aufruf: web/build.sh
Baut und prüft die Browserfassung in build-web (im Debian-13-Root)."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")/.."
wurzel=$PWD
bau=$wurzel/build-web
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
unset EMSDK

# Qt for WebAssembly takes its tools from the Linux Qt of the same version,
# and the browser edition wants Qt 6.8's (on-screen keyboards, screen
# readers): it is built on Debian 13 (on a Debian 12 machine in a Debian 13
# root).
qt_linux=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_linux" ] || dpkg --compare-versions "$qt_linux" lt 6.8; then
  echo "Die Browserausgabe wird mit Qt 6.8 auf Debian 13 gebaut (hier qt6-base-dev ${qt_linux:-fehlt})." >&2
  exit 1
fi

WARTOLIN_QT_WASM_DIR=$(web/qt-wasm.sh | tail -n 1)
echo "Qt für WebAssembly: $WARTOLIN_QT_WASM_DIR"

echo "-- Bau"
"$WARTOLIN_QT_WASM_DIR/bin/qt-cmake" -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DWARTOLIN_WERROR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);$wurzel/web/node-run.js" >/dev/null
cmake --build "$bau" -j"$(nproc)"
# The program's version, as CMake wrote it.
# shellcheck source=/dev/null
. "$bau/werte.sh"

echo "-- der Ordner"
version=$WERT_VERSION
name=Wartolin-$version-web
ordner=$bau/$name
rm -rf "$ordner" "$bau/$name.zip"
mkdir -p "$ordner"
cp "$bau/Wartolin.js" "$bau/Wartolin.wasm" "$bau/web/index.html" "$bau/web/manifest.webmanifest" \
  "$bau/web/wartolin-seite.js" "$ordner/"
for groesse in 32 48 192 256 512; do cp "resources/wartolin-$groesse.png" "$ordner/"; done
# The service worker's cache is named after what it keeps, so a new build
# replaces the old one on the next visit.
dateien=$(cd "$ordner" && ls | sort)
stempel=$(cd "$ordner" && cat $dateien | sha256sum | cut -c1-16)
liste=$(printf '"./",'; for d in $dateien; do printf '"%s",' "$d"; done)
sed -e "s/@BUILD@/$version-$stempel/" -e "s|@DATEIEN@|${liste%,}|" web/sw.js.in >"$ordner/sw.js"
# The teachers' guide beside the page, when this checkout's Linux build put it
# together (./test.sh --all does before this); the page does not need it
# offline, so it stays out of the service worker's cache.
if [ -f "$wurzel/build/anleitung/Anleitung.html" ]; then
  cp -r "$wurzel/build/anleitung/." "$ordner/"
fi
(cd "$bau" && zip -q -r -X "$name.zip" "$name")
echo "$bau/$name.zip: $(du -k "$bau/$name.zip" | cut -f1) KiB"

echo "-- Regeltests unter node"
ctest --test-dir "$bau" --output-on-failure

echo "-- die Seite in Chromium, Firefox ESR und WebKitGTK"
web/test/run.sh "$bau"
