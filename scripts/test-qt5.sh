#!/usr/bin/env bash
# Builds and runs the tests against Debian's Qt 5.15, so the code stays
# buildable on systems that have no Qt 6 yet.
set -euo pipefail
aufruf="Aufruf: scripts/test-qt5.sh
Baut mit Debians Qt 5.15 in build-qt5 und führt die Tests aus."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")/.."
cmake -S . -B build-qt5 -DWARTOLIN_QT_MAJOR=5 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-qt5 -j"$(nproc)"
ctest --test-dir build-qt5 --output-on-failure -LE xvfb
