#!/usr/bin/env bash
# The launcher of the lesson and the scale check for the Windows download:
# starts a program under Wine in WINEPREFIX on the X server in DISPLAY, from
# its own folder and with nothing on its DLL path but what lies beside it, as
# a pupil on Windows starts it. A prefix's Wine lives on one X display, so
# what still runs of this prefix on another display is ended first.
#   WINEPREFIX=… DISPLAY=… windows/wine-start.sh path/to/Wartolin.exe [ARG…]
set -euo pipefail
aufruf="Aufruf: WINEPREFIX=… DISPLAY=… windows/wine-start.sh PFAD/Wartolin.exe [ARG…]
Startet ein Windows-Programm unter Wine aus seinem eigenen Ordner;
ARG geht an das Programm."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_eigene 1 "$@"
: "${WINEPREFIX:?}" "${DISPLAY:?}"
exe=$(readlink -f "$1")
shift
# shellcheck source=wine.sh
. "$(dirname "$(readlink -f "$0")")/wine.sh"
# The server is known by its display and its socket (a new server on the
# same number has a new one).
nummer=${DISPLAY#:}; nummer=${nummer%%.*}
anzeige="$DISPLAY $(stat -c %i "/tmp/.X11-unix/X$nummer" 2>/dev/null || echo ?)"
anzeige_datei=$WINEPREFIX/.wartolin-anzeige
if [ "$(cat "$anzeige_datei" 2>/dev/null)" != "$anzeige" ]; then
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  echo "$anzeige" >"$anzeige_datei"
fi
cd "$(dirname "$exe")"
WINEDEBUG=-all exec "$wine" "$exe" "$@"
