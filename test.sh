#!/usr/bin/env bash
# Installs what is missing, builds Wartolin with its tests and runs every test:
# the tests (offscreen and on Xvfb), the same tests under sanitizers, and short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
echo "== Tests: rules, windows offscreen, windows and the program on Xvfb =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
echo "== Sanitizer run: AddressSanitizer and UndefinedBehaviorSanitizer =="
scripts/test-sanitizers.sh
echo "== Fuzz runs: libFuzzer =="
scripts/fuzz.sh 20
echo "== Qt 5.15: build and tests =="
scripts/test-qt5.sh
