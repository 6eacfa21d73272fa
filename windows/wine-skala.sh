#!/usr/bin/env bash
# Sets the display scale of the Wine prefix in WINEPREFIX as Windows keeps it
# (HKCU\Control Panel\Desktop, LogPixels: 96 dpi times PERCENT / 100) for the
# programs started next; 100 removes the value (Windows' default).
#   windows/wine-skala.sh PERCENT
set -euo pipefail
aufruf="Aufruf: windows/wine-skala.sh PROZENT
Stellt die Anzeigeskalierung des Wine-Präfixes auf PROZENT."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
: "${WINEPREFIX:?}"
# shellcheck source=wine.sh
. "$(dirname "$(readlink -f "$0")")/wine.sh"
"$wineserver" -k 2>/dev/null || true
if [ "$1" = 100 ]; then
  "$wine" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
else
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * $1 / 100)) /f >/dev/null 2>&1
fi
"$wineserver" -w
