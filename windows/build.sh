#!/usr/bin/env bash
# Wartolin for 64-bit Windows: cross-builds the program and its tests with
# the Qt that windows/qt-mingw.sh makes (or takes from WARTOLIN_QT_MINGW),
# runs the rule and window tests under Wine on a private Xvfb server, makes
# the download build-win/Wartolin-<version>-win64.zip, checks the exe's
# version record and icon, drives the zip's program under Wine (the lesson,
# an Aufgabe given as argument and one dragged onto it), makes the MSI and
# proves it under Wine, and runs the program at 125, 150 and 200 %.
set -euo pipefail
aufruf="Aufruf: windows/build.sh
Baut und prüft die Windows-Fassung in build-win (im Debian-13-Root)."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")/.."
wurzel=$PWD
bau=$wurzel/build-win
. tests/pruefstand.sh

export WARTOLIN_QT_WIN
WARTOLIN_QT_WIN=$(windows/qt-mingw.sh | tail -n 1)
echo "Qt für Windows: $WARTOLIN_QT_WIN"

abschnitt "Bau"
"$WARTOLIN_QT_WIN/bin/qt-cmake" -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARTOLIN_WERROR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wurzel/windows/wine-run.sh" >/dev/null
cmake --build "$bau" -j"$(nproc)"
# The program's version, maker and description, as CMake wrote them.
# shellcheck source=/dev/null
. "$bau/werte.sh"

# A private Wine prefix and X server for everything below.
export WINEPREFIX=$bau/wineprefix WINEDEBUG=-all
. windows/wine.sh
beim_ende '"$wineserver" -k 2>/dev/null'
starte_xvfb
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  abschnitt "Wine-Präfix"
  "$wine" wineboot -i >/dev/null 2>&1 || true
fi

abschnitt "Tests unter Wine"
# The tests load Qt's German texts from where the Qt they run with lives;
# the catalogues do not depend on the platform, the Linux Qt's serve.
deutsch=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_de.qm
[ -f "$deutsch" ] || { echo "Qts deutsche Texte fehlen: qt6-translations-l10n installieren" >&2; exit 1; }
mkdir -p "$WARTOLIN_QT_WIN/translations"
cp "$deutsch" "$WARTOLIN_QT_WIN/translations/"
ctest --test-dir "$bau" --output-on-failure
if grep -qa "raised:" "$bau/Testing/Temporary/LastTest.log"; then
  abschnitt "die Sätze als UI-Automation-Benachrichtigungen (Wines Protokoll)"
  grep -a "raised:" "$bau/Testing/Temporary/LastTest.log" | sed 's/^.*raised: /   /'
fi

abschnitt "der Download"
version=$WERT_VERSION
name=Wartolin-$version-win64
stufe=$bau/$name
rm -rf "$stufe" "$bau/$name.zip"
mkdir -p "$stufe/platforms" "$stufe/styles" "$stufe/translations"
cp "$bau/Wartolin.exe" "$stufe/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$WARTOLIN_QT_WIN/bin/$dll.dll" "$stufe/"; done
cp "$WARTOLIN_QT_WIN/plugins/platforms/qwindows.dll" "$stufe/platforms/"
# The one style plugin this Qt has (Qt 6.7 merged the Vista style into the
# modern Windows styles).
cp "$WARTOLIN_QT_WIN"/plugins/styles/*.dll "$stufe/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$stufe/"
done
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stufe/"
x86_64-w64-mingw32-strip --strip-unneeded "$stufe"/*.exe "$stufe"/lib*.dll
cp "$deutsch" "$stufe/translations/"
# A short German note: how to start it, and what a screen reader gets.
cp windows/LIESMICH.txt "$stufe/"
# The teachers' guide, when this checkout's Linux build put it together from
# its tests' pictures (./test.sh --all does before this); the note points to it.
if [ -f "$wurzel/build/anleitung/Anleitung.html" ]; then
  cp -r "$wurzel/build/anleitung/." "$stufe/"
  printf '\nAnleitung für Lehrkräfte (Installation in der Schule, Beamer,\nBildschirmleser, Unterrichtsideen): Anleitung.html in diesem Ordner.\n' >>"$stufe/LIESMICH.txt"
fi
(cd "$bau" && zip -q -r -X "$name.zip" "$name")
echo "$bau/$name.zip: $(du -k "$bau/$name.zip" | cut -f1) KiB"
unzip -l "$bau/$name.zip"

abschnitt "Ressourcen der exe"
windows/check-resources.sh "$stufe/Wartolin.exe" "$bau"

abschnitt "das Programm aus dem zip unter Wine"
pruef=$bau/zip-test
rm -rf "$pruef" && mkdir -p "$pruef"
(cd "$pruef" && unzip -q "$bau/$name.zip")
tests/e2e/lektion.sh "$bau" --bild "$bau/wine-shot.png" windows/wine-start.sh "$pruef/$name/Wartolin.exe"

abschnitt "eine Aufgabe unter Wine: als Argument und auf das Fenster gezogen"
windows/wine-aufgabe.sh "$bau" --bild "$bau/wine-aufgabe.png" windows/wine-start.sh "$pruef/$name/Wartolin.exe"

abschnitt "das MSI"
windows/msi.sh "$stufe" "$version" "$bau/$name.msi" "$bau/werte.sh"
echo "$bau/$name.msi: $(du -k "$bau/$name.msi" | cut -f1) KiB"
# The same files as a later version, to prove that it replaces this one.
msi_pruef=$bau/msi-test
rm -rf "$msi_pruef" && mkdir -p "$msi_pruef"
spaeter=$(echo "$version" | awk -F. '{print $1 "." $2 "." $3 + 1}')
windows/msi.sh "$stufe" "$spaeter" "$msi_pruef/Wartolin-$spaeter-win64.msi" "$bau/werte.sh"
windows/msi-test.sh "$bau/$name.msi" "$msi_pruef/Wartolin-$spaeter-win64.msi" "$msi_pruef" "$bau/werte.sh"

abschnitt "jede übliche Anzeigeskalierung unter Wine"
tests/e2e/skalierung.sh "$bau" --anzeige windows/wine-skala.sh windows/wine-start.sh "$pruef/$name/Wartolin.exe"
