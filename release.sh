#!/usr/bin/env bash
# Every download a school could want, from one command on a fresh Debian 12
# machine (with Debian's and npm's package registries), into dist/: the MSI
# and the zip for Windows, the Debian package for Debian 12 and 13, the web
# folder's zip, the teachers' guide and SHA256SUMS. Each is built and checked
# as the tests check it (the MSI installed, upgraded and removed under Wine,
# the package installed on Debian 12 and in a fresh Debian 13 root, the page
# in Chromium, Firefox ESR and WebKitGTK): it is ./test.sh --all, which ends
# by gathering them (scripts/dist.sh). Ready Qts for Windows and the browser
# are taken from WARTOLIN_QT_MINGW and WARTOLIN_QT_WASM when given.
#   ./release.sh
set -euo pipefail
aufruf="Aufruf: ./release.sh
Macht und prüft jeden Download in dist/ (./test.sh --all)."
# shellcheck source=scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/scripts/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")"
exec ./test.sh --all
