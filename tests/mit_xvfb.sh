#!/usr/bin/env bash
# Runs a test on a private Xvfb server; without Xvfb the test is skipped
# (exit 77), as a machine without it cannot show a real window.
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v xvfb-run >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb); this test needs a real X server"
  exit 77
fi
case "$1" in
  *.sh) exec "$@" ;; # scripts start their own server
  *) exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@" ;;
esac
