#!/usr/bin/env bash
# Installs what is missing, builds Wartolin and starts it.
set -euo pipefail
aufruf="Aufruf: ./run.sh
Installiert, was fehlt, baut Wartolin und startet es."
# shellcheck source=scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/scripts/aufruf.sh"
keine_argumente "$@"
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Wartolin
exec build/Wartolin
