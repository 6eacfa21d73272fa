#!/usr/bin/env bash
# Prints the path of Debian's source archive of the very Qt the Linux build
# uses (qt6-base_*.orig.tar.xz; the .dsc and Debian's changes lie beside it),
# downloading it once into the cache folder given as $1. Shared by the
# Windows and the browser Qt builds.
set -euo pipefail
aufruf="Aufruf: scripts/qt-source.sh CACHEORDNER
Gibt den Pfad von Debians Quellarchiv des Qt aus, das der Linux-Bau nimmt,
und lädt es einmal in CACHEORDNER/qt-source."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
# shellcheck source=system.sh
. "$(dirname "$0")/system.sh"
quellen=$1/qt-source
mkdir -p "$quellen"
if ! compgen -G "$quellen/qt6-base_*.orig.tar.xz" >/dev/null; then
  if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # The source entry is the machine's own entry for its release (archive,
    # components, key), turned into one for sources: the release is the one
    # this system is, the archive the one it already installs from.
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$release" ] || { echo "/etc/os-release names no release (VERSION_CODENAME)" >&2; exit 1; }
    IFS=$'\t' read -r adresse teile schluessel < <(apt_eintrag "$release") || true
    [ -n "${adresse:-}" ] || { echo "No apt source for $release found to fetch Qt's source from" >&2; exit 1; }
    {
      echo "Types: deb-src"
      echo "URIs: $adresse"
      echo "Suites: $release"
      echo "Components: $teile"
      [ -z "$schluessel" ] || echo "Signed-By: $schluessel"
    } | "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.sources >&2
  fi
  "${als_root[@]}" apt-get update >&2
  (cd "$quellen" && apt-get source --download-only qt6-base >&2)
fi
compgen -G "$quellen/qt6-base_*.orig.tar.xz" | head -n 1
