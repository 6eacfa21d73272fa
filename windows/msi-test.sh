#!/usr/bin/env bash
# The MSI as a school's administrator uses it, under Wine in a fresh prefix
# on the X server in DISPLAY: its tables; a silent install; the files, the
# Start-menu entries and the installed-programs entry; the installed program
# driven end to end; the same MSI again (nothing changes); a later version
# (it replaces this one); a silent uninstall that leaves nothing of ours.
#   windows/msi-test.sh Wartolin-<version>-win64.msi Wartolin-<later version>-win64.msi WORK-FOLDER
set -euo pipefail
msi=$(readlink -f "$1")
msi_neu=$(readlink -f "$2")
arbeit=$(readlink -f "$3")
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../scripts/xvfb.sh"
: "${DISPLAY:?}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$wine" ] || { echo "wine64 is not installed (Debian package wine64)" >&2; exit 1; }
export WINEPREFIX=$arbeit/prefix WINEDEBUG=-all
rm -rf "$WINEPREFIX"
# This prefix's Wine processes end with the test, however it ends.
trap '"$wineserver" -k 2>/dev/null || true' EXIT
mkdir -p "$arbeit"

echo "-- the package's tables"
eigenschaft() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v n="$2" '$1 == n {print $2}'; }
pruefe "ProductName Wartolin" "$([ "$(eigenschaft "$msi" ProductName)" = Wartolin ]; echo $?)"
version=$(basename "$msi" | sed 's/^Wartolin-\(.*\)-win64\.msi$/\1/')
version_neu=$(basename "$msi_neu" | sed 's/^Wartolin-\(.*\)-win64\.msi$/\1/')
pruefe "ProductVersion $version" "$([ "$(eigenschaft "$msi" ProductVersion)" = "$version" ]; echo $?)"
pruefe "Manufacturer Wartolin-Team" "$([ "$(eigenschaft "$msi" Manufacturer)" = Wartolin-Team ]; echo $?)"
pruefe "ALLUSERS 1 (per machine)" "$([ "$(eigenschaft "$msi" ALLUSERS)" = 1 ]; echo $?)"
pruefe "German (ProductLanguage 1031)" "$([ "$(eigenschaft "$msi" ProductLanguage)" = 1031 ]; echo $?)"
code=$(eigenschaft "$msi" UpgradeCode)
pruefe "one UpgradeCode for every version" "$([ -n "$code" ] && [ "$code" = "$(eigenschaft "$msi_neu" UpgradeCode)" ]; echo $?)"
verknuepfungen=$(msiinfo export "$msi" Shortcut | tr -d '\r')
pruefe "Start-menu entry Wartolin" "$(echo "$verknuepfungen" | grep -qP '\tWartolin\t'; echo $?)"
pruefe "Start-menu entry Wartolin (Beamer) with --zoom 200" \
  "$(echo "$verknuepfungen" | grep -P '\tWartolin \(Beamer\)\t' | grep -q -- '--zoom 200'; echo $?)"

echo "-- a fresh prefix"
"$wine" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w
# What is there before: files (Wine's own caches and logs aside) and registry keys.
stand() {
  "$wineserver" -w
  (cd "$WINEPREFIX/drive_c" && find . -not -path './windows/*' -not -path './users/*/Temp*' \
     -not -path './ProgramData/Microsoft/Windows/Start Menu/Programs' | sort)
  grep -h '^\[' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/ [0-9]*$//' | sort
}
stand >"$arbeit/vorher"
installiere() { "$wine" msiexec /i "$(winepath -w "$1" 2>/dev/null || echo "Z:$1")" /qn; "$wineserver" -w; }
eintraege() { grep -c '^"DisplayName"="Wartolin"' "$WINEPREFIX/system.reg" || true; }
ziel="$WINEPREFIX/drive_c/Program Files/Wartolin"
startmenue="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

echo "-- silent install"
installiere "$msi"
pruefe "installed into Program Files\\Wartolin" "$([ -f "$ziel/Wartolin.exe" ] && [ -f "$ziel/platforms/qwindows.dll" ]; echo $?)"
pruefe "Start-menu shortcuts" "$([ -f "$startmenue/Wartolin.lnk" ] && [ -f "$startmenue/Wartolin (Beamer).lnk" ]; echo $?)"
pruefe "one entry in the installed programs" "$([ "$(eintraege)" = 1 ]; echo $?)"
pruefe "the entry names version, publisher, icon" \
  "$(grep -A30 '^"DisplayName"="Wartolin"' "$WINEPREFIX/system.reg" | grep -q "\"DisplayVersion\"=\"$version\"" &&
     grep -B30 -A30 '^"DisplayName"="Wartolin"' "$WINEPREFIX/system.reg" | grep -q '"Publisher"="Wartolin-Team"' &&
     grep -B30 -A30 '^"DisplayName"="Wartolin"' "$WINEPREFIX/system.reg" | grep -q '"DisplayIcon"'; echo $?)"

echo "-- the installed program"
"$hier/wine-e2e.sh" "$ziel/Wartolin.exe" "$arbeit/installiert.png"
pruefe "the installed program passes the end-to-end run" $?

echo "-- the same MSI again"
(cd "$WINEPREFIX/drive_c/Program Files" && find Wartolin | sort) >"$arbeit/dateien1"
installiere "$msi" || true
(cd "$WINEPREFIX/drive_c/Program Files" && find Wartolin | sort) >"$arbeit/dateien2"
pruefe "installing again changes nothing" "$(cmp -s "$arbeit/dateien1" "$arbeit/dateien2" && [ "$(eintraege)" = 1 ]; echo $?)"

echo "-- a later version"
installiere "$msi_neu"
pruefe "the later version replaces it: one entry, version $version_neu" \
  "$([ "$(eintraege)" = 1 ] && grep -A30 '^"DisplayName"="Wartolin"' "$WINEPREFIX/system.reg" | grep -q "\"DisplayVersion\"=\"$version_neu\""; echo $?)"
pruefe "one folder" "$([ "$(find "$WINEPREFIX/drive_c" -maxdepth 3 -iname 'Wartolin*' -type d | wc -l)" = 1 ]; echo $?)"

echo "-- silent uninstall"
"$wine" msiexec /x "$(winepath -w "$msi_neu" 2>/dev/null || echo "Z:$msi_neu")" /qn
stand >"$arbeit/nachher"
pruefe "nothing of ours is left (files, shortcuts, registry)" "$(diff "$arbeit/vorher" "$arbeit/nachher" >&2; echo $?)"
pruefe "no registry value names Wartolin" "$(! grep -qi wartolin "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; echo $?)"
exit "$fehler"
