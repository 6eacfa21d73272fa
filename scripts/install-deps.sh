#!/usr/bin/env bash
# Installs the Debian packages that are missing: `run` for building and
# starting the program, `test` (the default) for the ctest tests as well,
# `all` for the sanitizer, fuzz, Qt 5.15, Windows and browser runs on top.
set -euo pipefail
# Names that Debian 12 and Debian 13 share; where a package is versioned (the
# clang runtime), its unversioned name follows the release's default compiler.
pakete=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2)
stufe=${1:-test}
if [ "$stufe" = test ] || [ "$stufe" = all ]; then
  pakete+=(xvfb xauth xdotool x11-xkb-utils imagemagick x11-utils desktop-file-utils appstream
           at-spi2-core python3-pyatspi dbus orca procps)
fi
if [ "$stufe" = all ]; then
  pakete+=(clang libclang-rt-dev qtbase5-dev qttranslations5-l10n
           g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix ninja-build wine64 fonts-wine icoutils zip unzip
           wixl msitools emscripten chromium lintian dpkg-dev debootstrap)
  # The browser test's driver needs node and npm; machines of this kind bring
  # a newer node than Debian's, which is kept.
  command -v npm >/dev/null || pakete+=(nodejs npm)
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
"${als_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
