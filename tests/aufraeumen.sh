#!/usr/bin/env bash
# Every script that starts its own X server, run with an Xvfb that never
# answers: each must give up, and no process it started may be left behind.
# The lesson and the scale check run with both launchers (the Linux program,
# and Wine with the Windows download's launcher and display scale); the
# bench, the package test and the Windows build with stand-ins for what
# they would build, install or run (nothing is built, installed or run as
# root); the Windows build is also stopped with Ctrl+C and TERM while it
# waits for its server; the browser test with stand-in engines, also stopped
# with Ctrl+C and TERM while an engine runs on its server.
#   aufraeumen.sh BUILD
set -euo pipefail
aufruf="Aufruf: tests/aufraeumen.sh BAUORDNER
Prüft, dass jedes Skript mit eigenem X-Server aufgibt und nichts zurücklässt."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
hier="$(dirname "$(readlink -f "$0")")"
projekt=$(dirname "$hier")
# shellcheck source=pruefstand.sh
. "$hier/pruefstand.sh"
lies_bau "${1:-}"
programm=$bau/Wartolin
werte=$bau/werte.sh
arbeit=$(mktemp -d)
beim_ende "rm -rf '$arbeit'"
mkdir "$arbeit/bin"
# standin NAME BODY [FOLDER]: a shell program of that name in FOLDER (default
# the stand-ins' folder, first on the PATH).
standin() {
  local ordner=${3:-$arbeit/bin}
  printf '#!/bin/sh\n%s\n' "$2" >"$ordner/$1"
  chmod +x "$ordner/$1"
}
# The stand-in X server writes down its PID and waits without ever taking connections.
standin Xvfb 'echo $$ >>"$WARTOLIN_XVFB_PIDS"; exec sleep 600'
# For the bench and the package test: nothing is built, every package counts
# as installed, none is installed or removed, and sudo runs the stand-ins.
standin cmake 'exit 0'
standin cpack 'exit 0'
standin lintian 'exit 0'
standin apt-get 'exit 0'
standin dpkg-query 'case "$*" in *Status*) echo "install ok installed" ;; *source:Version*) echo 6.4.2+dfsg-0 ;; esac; exit 0'
standin sudo 'exec "$@"'
# For the Windows build: a compiler that only names its version (for the Qt's
# recipe), and Wine that does nothing.
standin x86_64-w64-mingw32-g++-posix 'echo 12-win32'
for w in wine64 wineserver wineserver64; do standin "$w" 'exit 0'; done
export WARTOLIN_XVFB_PIDS="$arbeit/pids"
# A package file with its build's values beside it, as cpack leaves them.
mkdir "$arbeit/paket"
: >"$arbeit/paket/wartolin_0_amd64.deb"
cp "$werte" "$arbeit/paket/werte.sh"
# A ready Qt for Windows made with this machine's recipe (so it is taken as it
# is, never built), whose qt-cmake only writes the build folder's values; the
# cache it is put into is the test's own.
export WARTOLIN_CACHE="$arbeit/cache" WARTOLIN_QT_MINGW="$arbeit/qt6-mingw64"
mkdir -p "$WARTOLIN_QT_MINGW/bin"
PATH="$arbeit/bin:$PATH" "$projekt/windows/qt-mingw.sh" --rezept >"$WARTOLIN_QT_MINGW/BUILT-WITH.txt"
standin_qt_cmake() {
  echo '#!/bin/sh'
  echo 'while [ $# -gt 0 ]; do [ "$1" = -B ] && bau=$2; shift; done'
  echo "mkdir -p \"\$bau\" && cp '$werte' \"\$bau/werte.sh\""
}
standin_qt_cmake >"$WARTOLIN_QT_MINGW/bin/qt-cmake"
chmod +x "$WARTOLIN_QT_MINGW/bin/qt-cmake"
# windows/build.sh works in the folder above its own (build-win/): it runs
# from links to the files it uses, in a project folder of the test's own.
kopie="$arbeit/projekt"
for datei in windows/build.sh windows/qt-mingw.sh windows/wine.sh scripts/qt-fertig.sh tests/pruefstand.sh; do
  mkdir -p "$kopie/$(dirname "$datei")"
  ln -s "$projekt/$datei" "$kopie/$datei"
done
# The browser test (web/test/run.sh) runs from a link in that folder, so that
# what it starts is known by that folder, with a build folder of the test's
# own (the values and an empty page folder; its screenshots' folder goes
# there). Its browsers and tools are stand-ins; node answers its version
# queries alike (so npm is not called), and as an engine fails.
mkdir -p "$kopie/web/test" "$arbeit/bau-web/Wartolin-$WERT_VERSION-web" "$arbeit/bin-web"
cp "$werte" "$arbeit/bau-web/werte.sh"
ln -s "$projekt/web/test/run.sh" "$kopie/web/test/run.sh"
for b in chromium firefox-esr convert python3; do standin "$b" 'exit 0' "$arbeit/bin-web"; done
standin node '[ "$1" = -p ] && { echo 0; exit 0; }
exit 1' "$arbeit/bin-web"
wine_exe="$arbeit/Wartolin.exe"
: >"$wine_exe"
export WINEPREFIX="$arbeit/wineprefix"
# NAME COMMAND…: each in the background, its output in NAME.log.
laeufe=(
  "lektion|$hier/e2e/lektion.sh|$bau"
  "lektion_wine|$hier/e2e/lektion.sh|$bau|$projekt/windows/wine-start.sh|$wine_exe"
  "skalierung|$hier/e2e/skalierung.sh|$bau"
  "skalierung_wine|$hier/e2e/skalierung.sh|$bau|--anzeige|$projekt/windows/wine-skala.sh|$projekt/windows/wine-start.sh|$wine_exe"
  "atspi|$hier/e2e/atspi.sh|$bau"
  "orca|$hier/e2e/orca.sh|$bau"
  "orca_seite|$projekt/web/test/orca-seite.sh|$arbeit/bau-web"
  "mit_xvfb|$hier/mit_xvfb.sh|$programm"
  "mit_xvfb_atspi|$hier/mit_xvfb.sh|--atspi|$programm"
  "bench|$projekt/scripts/bench.sh|--start"
  "test-deb|$projekt/scripts/test-deb.sh|$arbeit/paket/wartolin_0_amd64.deb"
  "windows|$kopie/windows/build.sh"
  "web|env|PATH=$arbeit/bin-web:$arbeit/bin:$PATH|$kopie/web/test/run.sh|$arbeit/bau-web"
)
for lauf in "${laeufe[@]}"; do
  IFS='|' read -r -a befehl <<<"$lauf"
  # Each is given a minute, much more than its wait for the server.
  PATH="$arbeit/bin:$PATH" timeout -k 5 60 "${befehl[@]:1}" >"$arbeit/${befehl[0]}.log" 2>&1 &
done
for _ in "${laeufe[@]}"; do
  status=0
  wait -n || status=$?
  # 77: skipped (Orca missing, or another Orca of this user runs).
  [ "$status" = 0 ] && { echo "FAIL ein Skript machte ohne seinen X-Server weiter"; fehler=1; }
  [ "$status" = 124 ] || [ "$status" = 137 ] && { echo "FAIL ein Skript endete nicht"; fehler=1; }
done
for log in "$arbeit"/*.log; do
  grep -q "Xvfb startete nicht\|SKIP" "$log" || { echo "FAIL $(basename "$log" .log) sagte nicht, warum es aufhörte:"; cat "$log"; fehler=1; }
done
gestartet=$(wc -l <"$WARTOLIN_XVFB_PIDS" 2>/dev/null || echo 0)
echo "gestartete Attrappen des X-Servers: $gestartet"
while read -r pid; do
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL ein X-Server (PID $pid) lief weiter"; kill "$pid"; fehler=1
  fi
done <"$WARTOLIN_XVFB_PIDS"
if pgrep -f "^$programm" >/dev/null; then echo "FAIL das Programm wurde gestartet und lief weiter"; fehler=1; fi
[ "$fehler" = 0 ] && echo "ok   jedes Skript gab auf und ließ nichts zurück"

# A script stopped with Ctrl+C or TERM while it runs: it ends with the
# signal's status, its X server goes with it, and so does what it started.
#   unterbrochen NAME SIGNAL BEGONNEN-DATEI MOTOR-DATEI ORDNER PATH-VORN BEFEHL…
# BEGONNEN-DATEI is written once the script has got as far as it should;
# MOTOR-DATEI (may stay empty) holds the PID of the engine it started;
# nothing whose command line names ORDNER may run on afterwards.
# (timeout passes the signal on to the script alone, and gives the script
# INT's default back, which a background job of a script starts without.)
unterbrochen() {
  local name=$1 signal=$2 begonnen=$3 motor_datei=$4 ordner=$5 vorn=$6 status=0 erwartet xvfb motor lauf log
  shift 6
  log=$arbeit/${name//\//-}-$signal.log
  PATH="$vorn:$PATH" timeout --foreground -k 5 60 "$@" >"$log" 2>&1 &
  lauf=$!
  pruefe "$name ist so weit, wie es soll (für $signal)" "$(warte_bis 20 test -s "$begonnen"; echo $?)"
  kill -s "$signal" "$lauf"
  wait "$lauf" || status=$?
  case $signal in INT) erwartet=130 ;; TERM) erwartet=143 ;; esac
  pruefe "$name endet auf $signal (Status $status)" "$([ "$status" = "$erwartet" ]; echo $?)"
  xvfb=$(head -n 1 "$WARTOLIN_XVFB_PIDS" 2>/dev/null || true)
  pruefe "nach $signal ist sein X-Server fort" "$([ -n "$xvfb" ] && [ "$(endet "$xvfb" 5)" = 0 ]; echo $?)"
  [ -z "$xvfb" ] || ! laeuft "$xvfb" || kill "$xvfb"
  if [ -n "$motor_datei" ]; then
    motor=$(head -n 1 "$motor_datei" 2>/dev/null || true)
    pruefe "nach $signal ist sein Browser fort" "$([ -n "$motor" ] && [ "$(endet "$motor" 5)" = 0 ]; echo $?)"
    [ -z "$motor" ] || ! laeuft "$motor" || kill "$motor"
  fi
  pruefe "nach $signal läuft nichts aus seinem Ordner weiter" "$(! pgrep -f "$ordner" >/dev/null; echo $?)"
  [ "$fehler" = 0 ] || cat "$log"
}

# The Windows build, while it waits for its X server.
for signal in INT TERM; do
  export WARTOLIN_XVFB_PIDS="$arbeit/pids-$signal"
  unterbrochen windows/build.sh "$signal" "$WARTOLIN_XVFB_PIDS" "" "$kopie/" "$arbeit/bin" "$kopie/windows/build.sh"
done

# The browser test while Firefox's engine runs on its X server (this
# stand-in server answers with a display number, and the engine waits).
mkdir "$arbeit/bin-motor"
standin Xvfb 'echo $$ >>"$WARTOLIN_XVFB_PIDS"
echo 99 >&3
exec sleep 600' "$arbeit/bin-motor"
standin node '[ "$1" = -p ] && { echo 0; exit 0; }
[ "$2" = --firefox ] || exit 1
echo $$ >>"'"$arbeit"'/motor-pids"
exec sleep 600' "$arbeit/bin-motor"
for signal in INT TERM; do
  export WARTOLIN_XVFB_PIDS="$arbeit/pids-web-$signal"
  rm -f "$arbeit/motor-pids"
  unterbrochen web/test/run.sh "$signal" "$arbeit/motor-pids" "$arbeit/motor-pids" "$kopie/web/" \
    "$arbeit/bin-motor:$arbeit/bin-web:$arbeit/bin" "$kopie/web/test/run.sh" "$arbeit/bau-web"
done

# The way into Debian 13 (scripts/debian13.sh), stopped while its command
# runs, and with a command that fails: nothing may run on inside its root.
# A root of three programs stands in for Debian 13. It needs root (or sudo
# without a password) for its mounts.
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "SKIP scripts/debian13.sh: braucht root für seine Einhängungen"
  exit $fehler
fi
wurzel="$arbeit/wurzel"
for b in bash env sleep; do
  datei=$(command -v "$b")
  mkdir -p "$wurzel/usr/bin"
  cp "$datei" "$wurzel/usr/bin/"
  for lib in $(ldd "$datei" | grep -o '/[^ ]*'); do
    mkdir -p "$wurzel$(dirname "$lib")"
    cp -n "$lib" "$wurzel$lib"
  done
done
debian13="$hier/../scripts/debian13.sh"
status=0
"$debian13" --wurzel "$wurzel" -- bash -c 'exit 3' || status=$?
pruefe "debian13.sh gibt den Fehler seines Befehls weiter" "$([ "$status" = 3 ]; echo $?)"
im_wurzel() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$wurzel" ] && return 0
  done
  return 1
}
nichts_im_wurzel() { ! im_wurzel; }
for signal in INT TERM; do
  # A background job of a script starts with INT ignored; `timeout` gives it
  # the signal's default back, as a terminal's Ctrl+C would find it.
  timeout -k 10 -s "$signal" 2 "$debian13" --wurzel "$wurzel" -- sleep 600 && status=0 || status=$?
  pruefe "debian13.sh endet auf $signal" "$([ "$status" = 124 ]; echo $?)"
  pruefe "nach $signal läuft nichts in seiner Wurzel weiter" "$(warte_bis 5 nichts_im_wurzel; echo $?)"
done
exit $fehler
