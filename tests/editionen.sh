#!/usr/bin/env bash
# Checks that what differs per edition or Qt version has one home: outside
# src/platform no source of the program asks which system or which Qt it is
# built for; CMake picks the edition's files instead.
set -euo pipefail
quellen=$1
funde=$(grep -rnE 'Q_OS_|QT_VERSION' "$quellen/src" --include='*.cpp' --include='*.h' \
          | grep -v "^$quellen/src/platform/" || true)
if [ -n "$funde" ]; then
  echo "FEHLER: Weiche nach System oder Qt-Version außerhalb von src/platform:"
  echo "$funde"
  exit 1
fi
echo "ok: jede Edition hat ihren Ort in src/platform"
