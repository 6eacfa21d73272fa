#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 20). A longer hunt: scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-20}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWARTOLIN_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
rm -f build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* build-fuzz/oom-* build-fuzz/slow-unit-*
ziele=(fuzz_ganzzahl fuzz_eingabe fuzz_umformung fuzz_aufgabe)
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
for ziel in "${ziele[@]}"; do
  korpus=build-fuzz/corpus/$ziel
  mkdir -p "$korpus"
  [ -d "fuzz/corpus/$ziel" ] && cp -n fuzz/corpus/"$ziel"/* "$korpus"/ 2>/dev/null || true
  echo "-- $ziel für ${sekunden} s"
  # Each input is bounded in time and memory; a slow or greedy input is a
  # finding like a crash.
  status=0
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$korpus" >"build-fuzz/$ziel.log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|Done|==[0-9]+==|SUMMARY)' "build-fuzz/$ziel.log" || true
  funde=$(compgen -G 'build-fuzz/crash-*' ; compgen -G 'build-fuzz/leak-*' ; compgen -G 'build-fuzz/timeout-*' ;
          compgen -G 'build-fuzz/oom-*') || true
  if [ -n "$funde" ] || [ "$status" != 0 ]; then
    [ -n "$funde" ] || funde="(no file; libFuzzer ended with status $status, see build-fuzz/$ziel.log)"
    echo "$ziel found a failing input (replay: build-fuzz/fuzz/$ziel FILE):"
    echo "$funde"
    exit 1
  fi
done
echo "ok   die Fuzz-Läufe fanden nichts"
