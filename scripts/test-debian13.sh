#!/usr/bin/env bash
# Debian 13 beside Debian 12: in a fresh Debian 13 root (scripts/debian13.sh)
# a clone of this tree's last commit runs ./test.sh as a newcomer would there,
# Orca's lesson included; then the package built here on Debian 12 (given as
# the argument) is checked there as on Debian 12: lintian, install, start from
# the PATH, purge (scripts/test-deb.sh).
#   scripts/test-debian13.sh build/wartolin_1.1_amd64.deb
set -euo pipefail
aufruf="Aufruf: scripts/test-debian13.sh PAKET.deb
Führt ./test.sh in einem frischen Debian-13-Root aus und prüft dort PAKET.deb."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
cd "$(dirname "$0")/.."
deb=$(readlink -f "$1")
echo "-- Debian 13: ein frischer Klon führt ./test.sh aus"
scripts/debian13.sh --frisch --pakete "git ca-certificates" -- \
  bash -c 'git clone -q "$1" /root/wartolin && cd /root/wartolin && ./test.sh' _ "$PWD"
echo "-- Debian 13: das auf Debian 12 gebaute Paket"
# The build's values file beside it names the window to wait for.
scripts/debian13.sh --pakete lintian --mit "$deb" --mit "$(dirname "$deb")/werte.sh" -- scripts/test-deb.sh "$deb"
