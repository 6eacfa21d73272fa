#!/usr/bin/env bash
# The MSI as a school's administrator uses it, under Wine in a fresh prefix
# on the X server in DISPLAY: its tables; a silent install; the files, the
# Start-menu entries, the file type and the installed-programs entry; the
# installed program driven end to end and opening an Aufgabe from the shell;
# the same MSI again (nothing changes); a later version (it replaces this
# one); a silent uninstall that leaves nothing of ours.
#   windows/msi-test.sh Wartolin-<version>-win64.msi Wartolin-<later version>-win64.msi WORK-FOLDER WERTE.sh
# (WERTE.sh: the build folder's values, for the lesson with the installed program)
set -euo pipefail
aufruf="Aufruf: windows/msi-test.sh Wartolin-VERSION-win64.msi Wartolin-SPAETER-win64.msi ARBEITSORDNER WERTE.sh
Installiert, erneuert und entfernt das MSI unter Wine in einem frischen Präfix."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 4 ] || falscher_aufruf "braucht vier Argumente"
msi=$(readlink -f "$1")
msi_neu=$(readlink -f "$2")
arbeit=$(readlink -f "$3")
werte=$(readlink -f "$4")
# shellcheck source=/dev/null
. "$werte"
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/pruefstand.sh
. "$hier/../tests/pruefstand.sh"
: "${DISPLAY:?}"
# shellcheck source=wine.sh
. "$hier/wine.sh"
# No menu entries on the host for the prefix's shortcuts: the test only looks.
export WINEPREFIX=$arbeit/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
# This prefix's Wine processes end with the test, however it ends.
beim_ende '"$wineserver" -k 2>/dev/null'
mkdir -p "$arbeit"

abschnitt "die Tabellen des Pakets"
eigenschaft() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v n="$2" '$1 == n {print $2}'; }
pruefe "ProductName Wartolin" "$([ "$(eigenschaft "$msi" ProductName)" = Wartolin ]; echo $?)"
version=$(basename "$msi" | sed 's/^Wartolin-\(.*\)-win64\.msi$/\1/')
version_neu=$(basename "$msi_neu" | sed 's/^Wartolin-\(.*\)-win64\.msi$/\1/')
pruefe "ProductVersion $version" "$([ "$(eigenschaft "$msi" ProductVersion)" = "$version" ]; echo $?)"
pruefe "Manufacturer $WERT_HERSTELLER" "$([ "$(eigenschaft "$msi" Manufacturer)" = "$WERT_HERSTELLER" ]; echo $?)"
pruefe "ALLUSERS 1 (für den ganzen Rechner)" "$([ "$(eigenschaft "$msi" ALLUSERS)" = 1 ]; echo $?)"
pruefe "Deutsch (ProductLanguage 1031)" "$([ "$(eigenschaft "$msi" ProductLanguage)" = 1031 ]; echo $?)"
code=$(eigenschaft "$msi" UpgradeCode)
pruefe "ein UpgradeCode für jede Version" "$([ -n "$code" ] && [ "$code" = "$(eigenschaft "$msi_neu" UpgradeCode)" ]; echo $?)"
# Windows shows this icon in the installed programs (Wine writes no DisplayIcon).
pruefe "das Symbol des Eintrags (ARPPRODUCTICON)" \
  "$([ "$(eigenschaft "$msi" ARPPRODUCTICON)" = wartolin.ico ] && (cd "$arbeit" && msiinfo export "$msi" Icon) | grep -q '^wartolin.ico'; echo $?)"
verknuepfungen=$(msiinfo export "$msi" Shortcut | tr -d '\r')
pruefe "Startmenü-Eintrag Wartolin" "$(echo "$verknuepfungen" | grep -qP '\tWartolin\t'; echo $?)"
pruefe "seine Beschreibung nennt die bedienten Bildschirmleser" \
  "$(echo "$verknuepfungen" | grep -P '\tWartolin\t' | grep -q 'Bildschirmleser.*NVDA, JAWS und die Sprachausgabe'; echo $?)"
pruefe "Startmenü-Eintrag Wartolin (Beamer) mit --zoom beamer" \
  "$(echo "$verknuepfungen" | grep -P '\tWartolin \(Beamer\)\t' | grep -q -- '--zoom beamer'; echo $?)"
# The file type: .wartolin names Wartolin's Aufgabe type, whose open command
# hands the program the file's path, quoted.
registry=$(msiinfo export "$msi" Registry | tr -d '\r')
pruefe "Dateityp .wartolin: Wartolin.Aufgabe" \
  "$(echo "$registry" | grep -qP '\tSoftware\\Classes\\\.wartolin\t\tWartolin\.Aufgabe\t'; echo $?)"
pruefe "sein Öffnen startet Wartolin.exe mit \"%1\"" \
  "$(echo "$registry" | grep -P '\tSoftware\\Classes\\Wartolin\.Aufgabe\\shell\\open\\command\t' |
     grep -qF '"[INSTALLDIR]Wartolin.exe" "%1"'; echo $?)"

abschnitt "ein frisches Präfix"
"$wine" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w
# Registry keys and values of ours name the program or one of its codes, also
# in the packed form Windows Installer keeps them in.
packe() { echo "$1" | tr -d '{}-' | sed -E 's/^(.{8})(.{4})(.{4})(.*)$/\1 \2 \3 \4/' |
  awk '{ r = ""; for (i = 1; i <= 3; i++) { s = ""; for (j = length($i); j > 0; j--) s = s substr($i, j, 1); r = r s }
         for (j = 1; j <= length($4); j += 2) r = r substr($4, j + 1, 1) substr($4, j, 1); print r }'; }
codes=""
for c in "$(eigenschaft "$msi" UpgradeCode)" "$(eigenschaft "$msi" ProductCode)" "$(eigenschaft "$msi_neu" ProductCode)"; do
  plain=$(echo "$c" | tr -d '{}')
  codes="$codes|$plain|$(packe "$c")"
done
# What is there before: files (Wine's own caches and logs aside) and every
# registry line of ours.
stand() {
  "$wineserver" -w
  (cd "$WINEPREFIX/drive_c" && find . -not -path './windows/*' -not -path './users/*/Temp*' | sort)
  grep -h -i -E "wartolin$codes" "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}
stand >"$arbeit/vorher"
installiere() { "$wine" msiexec /i "$(wine_pfad "$1")" /qn; "$wineserver" -w; }
# Entries in the installed programs: keys under ...\Uninstall named Wartolin.
eintraege() {
  awk '/^\[/ { unter = ($0 ~ /CurrentVersion\\\\Uninstall\\\\/) } unter && /^"DisplayName"="Wartolin"$/ { n++ } END { print n + 0 }' \
    "$WINEPREFIX/system.reg"
}
ziel="$WINEPREFIX/drive_c/Program Files/Wartolin"
# Wine's msiexec puts a per-machine package's shortcuts into the installing
# user's Start menu; Windows puts them into the one for all users.
startmenue() { find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -path "*Start Menu/Programs/$1" 2>/dev/null | head -n 1; }

abschnitt "stille Installation"
installiere "$msi"
pruefe "installiert nach Program Files\\Wartolin, der Hinweis für Bildschirmleser daneben" \
  "$([ -f "$ziel/Wartolin.exe" ] && [ -f "$ziel/platforms/qwindows.dll" ] && [ -f "$ziel/LIESMICH.txt" ]; echo $?)"
pruefe "Startmenü-Verknüpfungen" "$([ -n "$(startmenue Wartolin.lnk)" ] && [ -n "$(startmenue 'Wartolin (Beamer).lnk')" ]; echo $?)"
pruefe "ein Eintrag unter den installierten Programmen" "$([ "$(eintraege)" = 1 ]; echo $?)"
# The entry's values, by the uninstall key's name (the product code).
eintrag() { awk -v k="CurrentVersion\\\\\\\\Uninstall\\\\\\\\$(eigenschaft "$1" ProductCode)" \
  '/^\[/ { drin = (index($0, k) > 0) } drin' "$WINEPREFIX/system.reg"; }
pruefe "der Eintrag nennt Version, Hersteller und Deinstallation" \
  "$(eintrag "$msi" | grep -q "^\"DisplayVersion\"=\"$version\"" && eintrag "$msi" | grep -qF "\"Publisher\"=\"$WERT_HERSTELLER\"" &&
     eintrag "$msi" | grep -q '^"UninstallString"='; echo $?)"

abschnitt "das installierte Programm"
status=0
"$hier/../tests/e2e/lektion.sh" "$(dirname "$werte")" --bild "$arbeit/installiert.png" "$hier/wine-start.sh" "$ziel/Wartolin.exe" || status=$?
pruefe "das installierte Programm besteht die Lektion" "$status"

abschnitt "eine Aufgabe per Doppelklick"
# The shell opens a file as a double click in Explorer does (start: the
# shell's "open"), here one under a name with blanks and umlauts.
aufgabe="$arbeit/Aufgaben für Klasse 7/Übung 1 für Łucja.wartolin"
mkdir -p "$(dirname "$aufgabe")"
printf '# Titel: Wer steht vorne?\r\nErzeugen\r\nEinfügenElement 3\r\n' >"$aufgabe"
# The lesson left this prefix's Wine on its own X server; this one has room
# for the Aufgaben window beside the main window.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
starte_xvfb 1280x1024
# reg query's answer: the value's data after its type, without CR.
reg_standard() { LC_ALL=C.UTF-8 "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^.*REG_SZ[[:space:]]*//p'; }
pruefe "installiert: .wartolin ist eine Wartolin-Aufgabe" "$([ "$(reg_standard 'HKCR\.wartolin')" = Wartolin.Aufgabe ]; echo $?)"
pruefe "installiert: Öffnen startet das installierte Programm mit der Datei" \
  "$([ "$(reg_standard 'HKCR\Wartolin.Aufgabe\shell\open\command')" = '"C:\Program Files\Wartolin\Wartolin.exe" "%1"' ]; echo $?)"
LC_ALL=C.UTF-8 "$wine" start /unix "$aufgabe" >"$arbeit/doppelklick.log" 2>&1 &
if warte_auf_fenster "$WERT_AUFGABEN_TITEL" 60 >/dev/null; then
  pruefe "der Doppelklick öffnet Wartolin mit dem Fenster $WERT_AUFGABEN_TITEL" \
    "$(! fenster_da Fehler >/dev/null; echo $?)"
else
  pruefe "der Doppelklick öffnet Wartolin mit dem Fenster $WERT_AUFGABEN_TITEL" 1
fi
hauptfenster=$(fenster_da "$WERT_TITEL" || true)
if [ -n "$hauptfenster" ]; then
  # A click on Programmende, whichever window has the keyboard.
  miss_hauptfenster "$hauptfenster"
  read -r px py < <(mitte SpBBeenden)
  xdotool mousemove "$(sx "$px")" "$(sy "$py")" click 1
  pruefe "Programmende schließt es" "$(warte_bis_zu "$WERT_TITEL")"
fi
# Whatever still runs of it ends here.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

abschnitt "dasselbe MSI noch einmal"
(cd "$WINEPREFIX/drive_c/Program Files" && find Wartolin | sort) >"$arbeit/dateien1"
installiere "$msi" || true
(cd "$WINEPREFIX/drive_c/Program Files" && find Wartolin | sort) >"$arbeit/dateien2"
pruefe "erneutes Installieren ändert nichts" "$(cmp -s "$arbeit/dateien1" "$arbeit/dateien2" && [ "$(eintraege)" = 1 ]; echo $?)"

abschnitt "eine spätere Version"
installiere "$msi_neu"
pruefe "die spätere Version ersetzt es: ein Eintrag, Version $version_neu" \
  "$([ "$(eintraege)" = 1 ] && eintrag "$msi_neu" | grep -q "^\"DisplayVersion\"=\"$version_neu\""; echo $?)"
pruefe "ein Ordner" "$([ "$(find "$WINEPREFIX/drive_c" -maxdepth 3 -iname 'Wartolin*' -type d | wc -l)" = 1 ]; echo $?)"

abschnitt "stille Deinstallation"
"$wine" msiexec /x "$(wine_pfad "$msi_neu")" /qn
stand >"$arbeit/nachher"
pruefe "nichts von uns bleibt zurück (Dateien, Verknüpfungen, Registry)" "$(diff "$arbeit/vorher" "$arbeit/nachher" >&2; echo $?)"
exit "$fehler"
