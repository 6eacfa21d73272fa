#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 20). A longer hunt: scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-20}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWARTOLIN_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
rm -f build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-*
ziele=(fuzz_ganzzahl fuzz_eingabe fuzz_umformung)
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
for ziel in "${ziele[@]}"; do
  korpus=build-fuzz/corpus/$ziel
  mkdir -p "$korpus"
  [ -d "fuzz/corpus/$ziel" ] && cp -n fuzz/corpus/"$ziel"/* "$korpus"/ 2>/dev/null || true
  echo "-- $ziel for ${sekunden}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix=build-fuzz/ "$korpus" 2>&1 \
    | grep -E '^(stat::number_of_executed_units|Done|==[0-9]+==|SUMMARY)' || true
  # grep swallows the status; libFuzzer leaves a crash file on a finding.
  funde=$(compgen -G 'build-fuzz/crash-*' ; compgen -G 'build-fuzz/leak-*' ; compgen -G 'build-fuzz/timeout-*') || true
  if [ -n "$funde" ]; then
    echo "$ziel found a failing input (replay: build-fuzz/fuzz/$ziel FILE):"
    echo "$funde"
    exit 1
  fi
done
echo "fuzz runs passed"
