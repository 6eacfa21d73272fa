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
    # The source entry is the machine's own entry for its release (archive,
    # options, key), turned into one for sources: the release is the one
    # this system is, the archive the one it already installs from.
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$release" ] || { echo "/etc/os-release names no release (VERSION_CODENAME)" >&2; exit 1; }
    zeile=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk -v r="$release" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                                         if ($(i + 1) == r) { sub(/^deb/, "deb-src"); print; exit } }' || true)
    if [ -n "$zeile" ]; then
      echo "$zeile" | "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.list >&2
    else
      eintrag=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v r="$release" 'BEGIN { RS = ""; FS = "\n" }
          { deb = 0; passt = 0
            for (i = 1; i <= NF; i++) {
              if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
              if ($i ~ /^Suites:/) { n = split($i, s, /[ \t]+/); for (j = 2; j <= n; j++) if (s[j] == r) passt = 1 }
            }
            if (deb && passt) {
              for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:/) print "Types: deb-src"
                else if ($i ~ /^Suites:/) print "Suites: " r
                else if ($i !~ /^#/) print $i
              }
              exit
            } }' || true)
      [ -n "$eintrag" ] || { echo "No apt source for $release found to fetch Qt's source from" >&2; exit 1; }
      echo "$eintrag" | "${als_root[@]}" tee /etc/apt/sources.list.d/wartolin-src.sources >&2
    fi
  fi
  "${als_root[@]}" apt-get update >&2
  (cd "$quellen" && apt-get source --download-only qt6-base >&2)
fi
compgen -G "$quellen/qt6-base_*.orig.tar.xz" | head -n 1
