#!/usr/bin/env bash
# Installs the Debian packages that are missing, by what they are for:
#   run      building and starting the program
#   test     the ctest tests as well (the default)
#   all      the sanitizer, fuzz, Qt 5.15 and Debian package runs on top, what
#            makes the Debian 13 root, and zip for the downloads' folder
#   windows  the Windows build and its tests under Wine (in the Debian 13 root)
#   web      the browser edition and its tests in Chromium, Firefox ESR and
#            WebKitGTK (in the Debian 13 root)
set -euo pipefail
aufruf="Aufruf: scripts/install-deps.sh [run|test|all|windows|web]
Installiert die fehlenden Debian-Pakete für diesen Zweck (ohne Angabe test)."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
# Names that Debian 12 and Debian 13 share; where a package is versioned (the
# clang runtime), its unversioned name follows the release's default compiler.
bauen=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2)
x_tests=(xvfb xauth xdotool x11-xkb-utils imagemagick x11-utils procps)
stufe=${1:-test}
case $stufe in
  run) pakete=("${bauen[@]}") ;;
  test) pakete=("${bauen[@]}" "${x_tests[@]}" desktop-file-utils appstream at-spi2-core python3-pyatspi dbus orca) ;;
  all) pakete=("${bauen[@]}" "${x_tests[@]}" desktop-file-utils appstream at-spi2-core python3-pyatspi dbus orca
               clang libclang-rt-dev qtbase5-dev qttranslations5-l10n lintian dpkg-dev debootstrap zip)
       # npm installs the browser test's driver here, where this machine's
       # certificates are trusted; machines that bring a newer node keep it.
       command -v npm >/dev/null || pakete+=(nodejs npm) ;;
  # Qt's host tools come from qt6-base-dev; dpkg-dev and patch unpack Qt's
  # source when no ready Qt is given.
  windows) pakete=(cmake ninja-build qt6-base-dev qt6-translations-l10n "${x_tests[@]}" xz-utils dpkg-dev patch
                   g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                   wine64 fonts-wine icoutils zip unzip wixl msitools python3-gi gir1.2-gtk-3.0) ;;
  # Firefox and WebKitGTK want a display (no WebGL without one here): Xvfb;
  # ImageMagick reads the screenshots' pixels. Orca listens to the page in
  # Chromium on its own D-Bus session and AT-SPI bus, with a German keyboard.
  web) pakete=(cmake ninja-build qt6-base-dev qt6-translations-l10n xz-utils dpkg-dev patch python3-fonttools
               emscripten nodejs chromium ca-certificates zip unzip xvfb xauth imagemagick
               xdotool firefox-esr gir1.2-webkit2-4.1 python3-gi
               orca at-spi2-core python3-pyatspi dbus x11-xkb-utils procps) ;;
  *) falscher_aufruf "unbekannter Zweck $stufe" ;;
esac
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
# shellcheck source=system.sh
. "$(dirname "$0")/system.sh"
"${als_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
