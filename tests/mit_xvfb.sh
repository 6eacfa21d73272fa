#!/usr/bin/env bash
# Runs a test on a private Xvfb server; without Xvfb the test is skipped
# (exit 77), as a machine without it cannot show a real window. The server is
# started on a display number it picks itself (no race under ctest -j) and
# stopped however the test ends.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb); this test needs a real X server"
  exit 77
fi
case "$1" in
  *.sh) exec "$@" ;; # scripts start their own server
esac
. "$(dirname "$(readlink -f "$0")")/../scripts/xvfb.sh"
trap 'kill "${XVFB_PID:-}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
starte_xvfb
status=0
"$@" || status=$?
exit "$status"
