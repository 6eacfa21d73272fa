#!/usr/bin/env bash
# Installs what is missing, builds Wartolin with its tests and runs them.
#   ./test.sh         every ctest test: rules, windows offscreen and on Xvfb,
#                     end-to-end, AT-SPI, Orca, install check (a few minutes)
#   ./test.sh --all   adds the sanitizer build, the fuzz runs, the Qt 5.15
#                     build, the Debian package, the same tests on Debian 13,
#                     the Windows build with its tests under Wine and the
#                     browser edition with its tests in Chromium, Firefox ESR
#                     and WebKitGTK, and gathers the downloads in dist/
#                     (./release.sh is this)
set -euo pipefail
cd "$(dirname "$0")"
alles=false
case "${1:-}" in
  "") ;;
  --all) alles=true ;;
  *) echo "usage: $0 [--all]" >&2; exit 2 ;;
esac
if $alles; then scripts/install-deps.sh all; else scripts/install-deps.sh test; fi
echo "== Tests: rules, windows offscreen and on Xvfb, the program end to end =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARTOLIN_WERROR=$($alles && echo ON || echo OFF)
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
$alles || exit 0
echo "== Sanitizer run: AddressSanitizer and UndefinedBehaviorSanitizer =="
scripts/test-sanitizers.sh
echo "== Fuzz runs: libFuzzer =="
scripts/fuzz.sh 20
echo "== Qt 5.15: build and tests =="
scripts/test-qt5.sh
echo "== The teachers' guide, with the pictures the tests took =="
scripts/anleitung.sh build build/anleitung
echo "== Debian package: lintian, install, start, purge =="
scripts/test-deb.sh build
echo "== Debian 13: ./test.sh in a fresh root, the package built here installed there =="
scripts/test-debian13.sh build/wartolin_*_amd64.deb
# The Windows and browser editions are built with Qt 6.8 and Debian 13's
# compilers, in the Debian 13 root; a ready Qt named in WARTOLIN_QT_MINGW or
# WARTOLIN_QT_WASM is made available there.
mit_qt() { [ -n "${!1:-}" ] && printf '%s\n' --mit "${!1}"; true; }
echo "== Windows (in the Debian 13 root): cross-build, tests under Wine, the download =="
mapfile -t mit < <(mit_qt WARTOLIN_QT_MINGW)
scripts/debian13.sh "${mit[@]}" -- bash -c 'scripts/install-deps.sh windows && windows/build.sh'
echo "== Browser (in the Debian 13 root): WebAssembly build, rule tests under node, the page in Chromium, Firefox ESR and WebKitGTK =="
# The test's driver (pinned in web/test/package-lock.json) is installed here,
# where npm trusts this machine's certificates.
(cd web/test && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
mapfile -t mit < <(mit_qt WARTOLIN_QT_WASM)
scripts/debian13.sh "${mit[@]}" -- bash -c 'scripts/install-deps.sh web && web/build.sh'
echo "== Downloads for schools: dist/ with SHA256SUMS =="
scripts/dist.sh
