#!/usr/bin/env bash
# Checks that what differs per edition or Qt version has one home: outside
# src/platform no source of the program asks which system or which Qt it is
# built for; CMake picks the edition's files instead. It reads the sources,
# not a build, so it takes the source folder (the tree it lies in when none
# is given) and runs before anything is built.
#   editionen.sh [SOURCE-FOLDER]
set -euo pipefail
aufruf="Aufruf: tests/editionen.sh [QUELLORDNER]
Prüft, dass keine Quelle außerhalb von src/platform nach System oder
Qt-Version fragt (Q_OS_, QT_VERSION). Ohne QUELLORDNER der Baum, in dem
dieses Skript liegt."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -le 1 ] || falscher_aufruf "zu viele Argumente"
quellen=$(readlink -f "${1:-$(dirname "$(readlink -f "$0")")/..}")
[ -d "$quellen/src" ] || falscher_aufruf "$quellen ist kein Quellordner (src/ fehlt)"
funde=$(grep -rnE 'Q_OS_|QT_VERSION' "$quellen/src" --include='*.cpp' --include='*.h' \
          | grep -v "^$quellen/src/platform/" || true)
if [ -n "$funde" ]; then
  echo "FEHLER: Weiche nach System oder Qt-Version außerhalb von src/platform:"
  echo "$funde"
  exit 1
fi
echo "ok: jede Edition hat ihren Ort in src/platform"
