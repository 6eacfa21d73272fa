#!/usr/bin/env bash
# Every script that takes arguments, asked for help or given an option it
# does not know, answers and does nothing else: --help prints its usage on
# stdout and ends with 0; --gibtsnicht prints the usage on stderr and ends
# with 2. The scripts are found, not listed (every executable shell script
# in the folders that hold them, every Python driver that reads its command
# line), so a new one is checked too. They run from a copy of the tree, with
# stand-ins first on the PATH for everything that builds, installs or starts
# something, in an empty folder as the working and home folder: a stand-in
# called, or a file made in the copy or that folder, fails the check.
#   aufrufe.sh [SOURCE-FOLDER]
set -euo pipefail
aufruf="Aufruf: tests/aufrufe.sh [QUELLORDNER]
Prüft, dass jedes Skript auf --help nur seinen Aufruf zeigt und eine
unbekannte Option ablehnt. Ohne QUELLORDNER der Baum, in dem dieses
Skript liegt."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -le 1 ] || falscher_aufruf "zu viele Argumente"
quellen=$(readlink -f "${1:-$(dirname "$(readlink -f "$0")")/..}")
# shellcheck source=pruefstand.sh
. "$quellen/tests/pruefstand.sh"

arbeit=$(mktemp -d)
beim_ende "rm -rf '$arbeit'"
kopie=$arbeit/kopie
mkdir "$kopie" "$arbeit/bin"
ordner=(. scripts tests tests/e2e windows web web/test)
tar -C "$quellen" --exclude=node_modules -cf - scripts tests windows web run.sh test.sh release.sh |
  tar -C "$kopie" -xf -
# Anything that would build, install, fetch or start something notes its
# name and does nothing.
for name in cmake ctest cpack make ninja apt-get dpkg sudo debootstrap unshare git npm node \
            Xvfb dbus-run-session timeout setsid chromium firefox-esr wine wine64 wineserver \
            orca xdotool convert import lintian wixl python3; do
  printf '#!/bin/sh\necho %s >>"%s"\n' "$name" "$arbeit/gerufen" >"$arbeit/bin/$name"
  chmod +x "$arbeit/bin/$name"
done
stand() { (cd "$kopie" && find . -path ./.leer -prune -o -print | sort | md5sum); }
vorher=$(stand)

skripte=()
shopt -s nullglob
for o in "${ordner[@]}"; do
  for f in "$kopie/$o"/*.sh; do [ -x "$f" ] && skripte+=("$f"); done
  for f in "$kopie/$o"/*.py; do grep -q 'sys\.argv' "$f" && skripte+=("$f"); done
done
skripte=("${skripte[@]#"$kopie"/}")
skripte=("${skripte[@]#./}")
# Scripts whose options follow their first argument (the build folder), or
# an option of their own: the unknown option is also tried there.
declare -A davor=(
  [tests/e2e/lektion.sh]=bau [tests/e2e/skalierung.sh]=bau [windows/wine-aufgabe.sh]=bau
  [tests/mit_xvfb.sh]=--atspi [scripts/debian13.sh]=--frisch
)

# rufe SCRIPT EXPECTED-STATUS ARG…: runs it bounded in time; one verdict:
# the status, the usage on the expected stream and nothing on the other,
# nothing started and nothing made.
rufe() {
  local skript=$1 erwartet=$2 status=0 leer=$arbeit/.leer fehlt=()
  shift 2
  rm -rf "$leer" "$arbeit/gerufen"
  mkdir "$leer"
  local befehl=("$kopie/$skript")
  [[ $skript == *.py ]] && befehl=(/usr/bin/python3 "$kopie/$skript")
  (cd "$leer" && HOME=$leer WARTOLIN_CACHE=$leer/cache PATH="$arbeit/bin:$PATH" \
    /usr/bin/timeout -k 2 20 "${befehl[@]}" "$@" >"$arbeit/aus" 2>"$arbeit/fehler" </dev/null) || status=$?
  local richtig=$arbeit/aus falsch=$arbeit/fehler
  [ "$erwartet" = 0 ] || { richtig=$arbeit/fehler; falsch=$arbeit/aus; }
  [ "$status" = "$erwartet" ] || fehlt+=("endete mit $status statt $erwartet")
  grep -q '^Aufruf: ' "$richtig" || fehlt+=("kein Aufruf auf $(basename "$richtig")")
  [ ! -s "$falsch" ] || fehlt+=("Ausgabe auf $(basename "$falsch")")
  [ ! -e "$arbeit/gerufen" ] || fehlt+=("startete $(sort -u "$arbeit/gerufen" | paste -sd ' ')")
  [ -z "$(ls -A "$leer")" ] && [ "$(stand)" = "$vorher" ] || fehlt+=("legte Dateien an")
  local grund=""
  local teil
  for teil in "${fehlt[@]}"; do grund+="${grund:+; }$teil"; done
  pruefe "$skript $*${grund:+: $grund}" "${#fehlt[@]}"
  if [ "${#fehlt[@]}" -gt 0 ]; then
    echo "--- Ausgabe ---"
    head -n 20 "$arbeit/aus" "$arbeit/fehler"
  fi
}

for skript in "${skripte[@]}"; do
  rufe "$skript" 0 --help
  rufe "$skript" 2 --gibtsnicht
  if [ -n "${davor[$skript]:-}" ]; then
    rufe "$skript" 0 "${davor[$skript]}" --help
    rufe "$skript" 2 "${davor[$skript]}" --gibtsnicht
  fi
done
echo "${#skripte[@]} Skripte geprüft"
exit "$fehler"
