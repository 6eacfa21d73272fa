#!/usr/bin/env bash
# Installs the Debian packages that are missing: `run` for building and
# starting the program, `test` (the default) for every test as well.
set -euo pipefail
pakete=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2)
if [ "${1:-test}" = test ]; then
  pakete+=(xvfb xauth xdotool imagemagick x11-utils desktop-file-utils appstream clang libclang-rt-14-dev
           qtbase5-dev qttranslations5-l10n at-spi2-core python3-pyatspi dbus)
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
