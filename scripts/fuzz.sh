#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 20). A longer hunt: scripts/fuzz.sh 600
set -euo pipefail
aufruf="Aufruf: scripts/fuzz.sh [SEKUNDEN]
Baut die libFuzzer-Ziele und lässt jedes SEKUNDEN lang laufen (ohne Angabe 20)."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
cd "$(dirname "$0")/.."
sekunden=${1:-20}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWARTOLIN_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
ziele=(fuzz_ganzzahl fuzz_eingabe fuzz_umformung fuzz_aufgabe)
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
# Each target runs for the given time, as many at once as there are cores;
# each writes its findings under a prefix of its own.
laufe() {
  local ziel=$1 korpus=build-fuzz/corpus/$1
  mkdir -p "$korpus"
  [ -d "fuzz/corpus/$ziel" ] && cp -n fuzz/corpus/"$ziel"/* "$korpus"/ 2>/dev/null || true
  # Each input is bounded in time and memory; a slow or greedy input is a
  # finding like a crash.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$ziel-" "$korpus" >"build-fuzz/$ziel.log" 2>&1
}
rm -f build-fuzz/*-crash-* build-fuzz/*-leak-* build-fuzz/*-timeout-* build-fuzz/*-oom-* build-fuzz/*-slow-unit-*
parallel=$(nproc)
fehler=0
for ((i = 0; i < ${#ziele[@]}; i += parallel)); do
  pids=()
  for ziel in "${ziele[@]:i:parallel}"; do
    echo "-- $ziel für ${sekunden} s"
    laufe "$ziel" & pids+=($!)
  done
  status=()
  for pid in "${pids[@]}"; do s=0; wait "$pid" || s=$?; status+=("$s"); done
  j=0
  for ziel in "${ziele[@]:i:parallel}"; do
    echo "-- $ziel:"
    grep -E '^(stat::number_of_executed_units|Done|==[0-9]+==|SUMMARY)' "build-fuzz/$ziel.log" || true
    funde=$(compgen -G "build-fuzz/$ziel-crash-*" ; compgen -G "build-fuzz/$ziel-leak-*" ;
            compgen -G "build-fuzz/$ziel-timeout-*" ; compgen -G "build-fuzz/$ziel-oom-*") || true
    if [ -n "$funde" ] || [ "${status[j]}" != 0 ]; then
      [ -n "$funde" ] || funde="(no file; libFuzzer ended with status ${status[j]}, see build-fuzz/$ziel.log)"
      echo "$ziel found a failing input (replay: build-fuzz/fuzz/$ziel FILE):"
      echo "$funde"
      fehler=1
    fi
    j=$((j + 1))
  done
done
[ "$fehler" = 0 ] || exit 1
echo "ok   die Fuzz-Läufe fanden nichts"
