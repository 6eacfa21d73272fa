#!/usr/bin/env bash
# Reads the exe's resources from Linux: the Windows GUI subsystem, the icon
# (32 x 32 in 16 colours first, then 48 and 256) and the version record
# (the build's version in all four parts, German, its description), both from
# the build folder's werte.sh.
#   check-resources.sh Wartolin.exe BUILD
set -euo pipefail
aufruf="Aufruf: windows/check-resources.sh WARTOLIN.EXE BAUORDNER
Prüft Versionsangaben und Symbol der exe gegen die Werte in BAUORDNER."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 2 ] || falscher_aufruf "braucht zwei Argumente"
exe=$1
# shellcheck source=../tests/pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../tests/pruefstand.sh"
lies_bau "${2:-}"
version=$WERT_DATEIVERSION
IFS=. read -r v1 v2 v3 v4 <<<"$version"
arbeit=$(mktemp -d)
beim_ende "rm -rf '$arbeit'"

subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^Subsystem[[:space:]]*//p')
pruefe "GUI-Subsystem, kein Konsolenfenster ($subsystem)" "$(case "$subsystem" in 00000002*) echo 0 ;; *) echo 1 ;; esac)"

wrestool -x --type=group_icon -o "$arbeit/symbol.ico" "$exe" 2>/dev/null || wrestool -x --type=14 -o "$arbeit/symbol.ico" "$exe"
groessen=$(icotool -l "$arbeit"/*.ico | sed -n 's/.*--width=\([0-9]*\) --height=[0-9]* --bit-depth=\([0-9]*\).*/\1x\2/p' | tr '\n' ' ')
pruefe "Symbolgrößen und Farbtiefen: $groessen" "$([ "$groessen" = "32x4 48x32 256x32 " ]; echo $?)"

wrestool -x --raw --type=16 "$exe" >"$arbeit/version.bin"
pruefe "Versionsangaben auf Deutsch (Sprache 1031)" "$(wrestool -l --type=16 "$exe" | grep -q -- '--language=1031'; echo $?)"
texte=$(iconv -f UTF-16LE -t UTF-8 "$arbeit/version.bin" 2>/dev/null | tr -c '[:print:]' '\n' | grep -v '^$' || true)
for erwartet in "FileDescription" "$WERT_DATEIBESCHREIBUNG" "FileVersion" "$version" "ProductVersion" "040704E4"; do
  pruefe "Versionsangaben enthalten \"$erwartet\"" "$(grep -qxF "$erwartet" <<<"$texte"; echo $?)"
done
# The fixed part: file and product version as numbers (major.minor, patch.tweak).
fest=$(od -A n -t x4 -v "$arbeit/version.bin" | tr -s ' \n' ' ')
hoch=$(printf '%04x%04x' "$v1" "$v2"); tief=$(printf '%04x%04x' "$v3" "${v4:-0}")
pruefe "feste Datei- und Produktversion $version" \
  "$(grep -q "feef04bd 00010000 $hoch $tief $hoch $tief" <<<"$fest"; echo $?)"
exit $fehler
