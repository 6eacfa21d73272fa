#!/usr/bin/env bash
# Builds every test a second time with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer and runs them; any report fails the run.
set -euo pipefail
aufruf="Aufruf: scripts/test-sanitizers.sh
Baut die Tests mit AddressSanitizer und UndefinedBehaviorSanitizer in
build-asan und führt sie aus."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$(nproc)"
# Orca's lesson is left out: Qt's accessibility bridge holds the keys it has
# handed to the screen reader in a queue that it does not free when the
# program ends before the reader has answered (Programmende by its access
# key), and the stack of that allocation in Qt's library names nothing a
# suppression could match. The run without sanitizers checks the lesson.
# LeakSanitizer's list of the suppressions it used goes to stderr at exit,
# where the lesson requires silence: only leaks it did not suppress are reported.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^orca_xvfb$'
