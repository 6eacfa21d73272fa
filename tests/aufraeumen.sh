#!/usr/bin/env bash
# Every script that starts its own X server, run with an Xvfb that never
# answers: each must give up, and no process it started may be left behind.
#   aufraeumen.sh path/to/Wartolin
set -euo pipefail
programm=$(readlink -f "$1")
hier="$(dirname "$(readlink -f "$0")")"
# shellcheck source=../scripts/xvfb.sh
. "$hier/../scripts/xvfb.sh"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir "$arbeit/bin"
# The stand-in writes down its PID and waits without ever taking connections.
cat >"$arbeit/bin/Xvfb" <<'SKRIPT'
#!/bin/sh
echo $$ >>"$WARTOLIN_XVFB_PIDS"
exec sleep 600
SKRIPT
chmod +x "$arbeit/bin/Xvfb"
export WARTOLIN_XVFB_PIDS="$arbeit/pids"
skripte=(e2e/e2e_xvfb.sh e2e/zoom_xvfb.sh e2e/atspi.sh e2e/orca.sh)
# Each is given a minute, much more than its wait for the server.
for s in "${skripte[@]}"; do
  PATH="$arbeit/bin:$PATH" timeout -k 5 60 "$hier/$s" "$programm" >"$arbeit/$(basename "$s").log" 2>&1 &
done
PATH="$arbeit/bin:$PATH" timeout -k 5 60 "$hier/mit_xvfb.sh" "$programm" >"$arbeit/mit_xvfb.log" 2>&1 &
PATH="$arbeit/bin:$PATH" timeout -k 5 60 "$hier/mit_xvfb.sh" --atspi "$programm" >"$arbeit/mit_xvfb_atspi.log" 2>&1 &
fehler=0
for _ in $(seq $((${#skripte[@]} + 2))); do
  status=0
  wait -n || status=$?
  # 77: skipped (Orca missing, or another Orca of this user runs).
  [ "$status" = 0 ] && { echo "FAIL a script went on without its X server"; fehler=1; }
  [ "$status" = 124 ] || [ "$status" = 137 ] && { echo "FAIL a script did not end"; fehler=1; }
done
for log in "$arbeit"/*.log; do
  grep -q "Xvfb did not start\|SKIP" "$log" || { echo "FAIL $(basename "$log" .log) did not say why it stopped:"; cat "$log"; fehler=1; }
done
gestartet=$(wc -l <"$WARTOLIN_XVFB_PIDS" 2>/dev/null || echo 0)
echo "stand-in X servers started: $gestartet"
while read -r pid; do
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL an X server (PID $pid) was left running"; kill "$pid"; fehler=1
  fi
done <"$WARTOLIN_XVFB_PIDS"
if pgrep -f "^$programm" >/dev/null; then echo "FAIL the program was started and left running"; fehler=1; fi
[ "$fehler" = 0 ] && echo "ok   every script gave up and left nothing behind"

# The way into Debian 13 (scripts/debian13.sh), stopped while its command
# runs, and with a command that fails: nothing may run on inside its root.
# A root of three programs stands in for Debian 13. It needs root (or sudo
# without a password) for its mounts.
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "SKIP scripts/debian13.sh: needs root for its mounts"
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
pruefe "debian13.sh passes on its command's failure" "$([ "$status" = 3 ]; echo $?)"
im_wurzel() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$wurzel" ] && return 0
  done
  return 1
}
for signal in INT TERM; do
  # A background job of a script starts with INT ignored; `timeout` gives it
  # the signal's default back, as a terminal's Ctrl+C would find it.
  timeout -k 10 -s "$signal" 2 "$debian13" --wurzel "$wurzel" -- sleep 600 && status=0 || status=$?
  pruefe "debian13.sh ends on $signal" "$([ "$status" = 124 ]; echo $?)"
  sleep 0.5
  pruefe "nothing runs on in its root after $signal" "$(! im_wurzel; echo $?)"
done
exit $fehler
