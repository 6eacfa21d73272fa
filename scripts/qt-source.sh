#!/usr/bin/env bash
# Prints the path of Debian's source archive of the very Qt the Linux build
# uses (qt6-base_*.orig.tar.xz), downloading it once into the cache folder
# given as $1. Shared by the Windows and the browser Qt builds.
set -euo pipefail
quellen=$1/qt-source
mkdir -p "$quellen"
if ! compgen -G "$quellen/qt6-base_*.orig.tar.xz" >/dev/null; then
  als_root=(); [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # Written as the machine's own entries are, with the same key.
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.sources >&2
  fi
  "${als_root[@]}" apt-get update >&2
  (cd "$quellen" && apt-get source --download-only qt6-base >&2)
fi
compgen -G "$quellen/qt6-base_*.orig.tar.xz" | head -n 1
