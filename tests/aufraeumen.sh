#!/usr/bin/env bash
# Every script that starts its own X server, run with an Xvfb that never
# answers: each must give up, and no process it started may be left behind.
#   aufraeumen.sh path/to/Wartolin
set -euo pipefail
programm=$(readlink -f "$1")
hier="$(dirname "$(readlink -f "$0")")"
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
exit $fehler
