#!/usr/bin/env bash
# Installs what is missing, builds Wartolin with its tests and runs them.
#   ./test.sh         every ctest test: rules, windows offscreen and on Xvfb,
#                     end-to-end, AT-SPI, Orca, install check (a few minutes),
#                     then the teachers' guide in build/anleitung/
#   ./test.sh --all   adds the sanitizer build, the fuzz runs, the Qt 5.15
#                     build, the Debian package, the same tests on Debian 13,
#                     the Windows build with its tests under Wine and the
#                     browser edition with its tests in Chromium, Firefox ESR
#                     and WebKitGTK, and gathers the downloads in dist/
#                     (./release.sh is this)
set -euo pipefail
aufruf="Aufruf: ./test.sh [--all]
Installiert, was fehlt, baut und führt jeden CTest-Test aus;
--all auch alles, was CI prüft, und sammelt die Downloads in dist/."
optionen=--all
# shellcheck source=scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/scripts/aufruf.sh"
pruefe_aufruf "$@"
cd "$(dirname "$0")"
alles=false
case "${1:-}" in
  "") ;;
  --all) alles=true ;;
  *) falscher_aufruf "unbekanntes Argument $1" ;;
esac
if $alles; then scripts/install-deps.sh all; else scripts/install-deps.sh test; fi
echo "== Tests: rules, windows offscreen and on Xvfb, the program end to end =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARTOLIN_WERROR=$($alles && echo ON || echo OFF)
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "== The teachers' guide, with the pictures the tests took =="
scripts/anleitung.sh build build/anleitung
$alles || exit 0
echo "== Sanitizer run: AddressSanitizer and UndefinedBehaviorSanitizer =="
scripts/test-sanitizers.sh
echo "== Fuzz runs: libFuzzer =="
scripts/fuzz.sh 20
echo "== Qt 5.15: build and tests =="
scripts/test-qt5.sh
echo "== Debian package: lintian, install, start, purge =="
scripts/test-deb.sh build
echo "== Debian 13: ./test.sh in a fresh root, the package built here installed there =="
scripts/test-debian13.sh build/wartolin_*_amd64.deb
# The Windows and browser editions are built with Qt 6.8 and Debian 13's
# compilers, each in a Debian 13 root of its own. A ready Qt named in
# WARTOLIN_QT_MINGW or WARTOLIN_QT_WASM is made available there. With both
# given they run side by side: much of either is waiting (for Wine, for a
# browser), which the other fills. A Qt built from source takes every core
# (and both would fetch the same source), so then one runs after the other.
mit_qt() { [ -n "${!1:-}" ] && printf '%s\n' --mit "${!1}"; true; }
echo "== Windows and browser (in Debian 13 roots): their packages =="
# They share the download folder, where only one apt may work at a time.
scripts/debian13.sh -- scripts/install-deps.sh windows
scripts/debian13.sh --frisch --eigene web -- scripts/install-deps.sh web
# The test's driver (pinned in web/test/package-lock.json) is installed here,
# where npm trusts this machine's certificates.
(cd web/test && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
mapfile -t mit_mingw < <(mit_qt WARTOLIN_QT_MINGW)
mapfile -t mit_wasm < <(mit_qt WARTOLIN_QT_WASM)
browser_leg() { scripts/debian13.sh --eigene web "${mit_wasm[@]}" -- web/build.sh; }
if [ ${#mit_mingw[@]} -gt 0 ] && [ ${#mit_wasm[@]} -gt 0 ]; then
  echo "== Windows: cross-build, tests under Wine, the download; beside it the browser (its report follows) =="
  mkdir -p build
  browser_log=build/browser-leg.log
  browser_leg >"$browser_log" 2>&1 &
  browser=$!
  trap 'kill "$browser" 2>/dev/null || true' EXIT
  windows_status=0
  scripts/debian13.sh "${mit_mingw[@]}" -- windows/build.sh || windows_status=$?
  browser_status=0
  wait "$browser" || browser_status=$?
  trap - EXIT
  echo "== Browser, beside Windows: WebAssembly build, rule tests under node, the page in Chromium, Firefox ESR and WebKitGTK =="
  cat "$browser_log"
  [ "$windows_status" = 0 ] || { echo "Windows: endete mit Status $windows_status (oben)" >&2; exit 1; }
  [ "$browser_status" = 0 ] || { echo "Browser: endete mit Status $browser_status" >&2; exit 1; }
else
  echo "== Windows: cross-build, tests under Wine, the download =="
  scripts/debian13.sh "${mit_mingw[@]}" -- windows/build.sh
  echo "== Browser: WebAssembly build, rule tests under node, the page in Chromium, Firefox ESR and WebKitGTK =="
  browser_leg
fi
echo "== Downloads for schools: dist/ with SHA256SUMS =="
scripts/dist.sh
