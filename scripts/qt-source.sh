#!/usr/bin/env bash
# Prints the path of Debian's source archive of the very Qt the Linux build
# uses (qt6-base_*.orig.tar.xz; the .dsc and Debian's changes lie beside it),
# downloading it once into the cache folder given as $1. Shared by the
# Windows and the browser Qt builds.
set -euo pipefail
quellen=$1/qt-source
mkdir -p "$quellen"
if ! compgen -G "$quellen/qt6-base_*.orig.tar.xz" >/dev/null; then
  als_root=(); [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # The machine's own archive and release, as its apt sources name them
    # (either form), for source packages too.
    for liste in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$liste" ] && sed -n 's/^deb[[:space:]]/deb-src /p' "$liste"
    done | "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.list >&2
    for liste in /etc/apt/sources.list.d/*.sources; do
      [ -f "$liste" ] && [ "$(basename "$liste")" != wartolin-src.sources ] &&
        awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$liste"
    done | "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.sources >&2
  fi
  "${als_root[@]}" apt-get update >&2
  (cd "$quellen" && apt-get source --download-only qt6-base >&2)
fi
compgen -G "$quellen/qt6-base_*.orig.tar.xz" | head -n 1
