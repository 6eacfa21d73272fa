#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table: operation costs at
# growing queue sizes, painting, re-forming, memory per element, and the
# start-up time against a bare Qt Widgets window on Xvfb (medians of 15 runs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
if ! dpkg-query -W -f='${Status}' libxcb1-dev 2>/dev/null | grep -q 'install ok installed'; then
  als_root=(); [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends libxcb1-dev
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DWARTOLIN_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null

build-bench/bench/bench_wartolin 2>/dev/null

# The accessibility part once more, on Xvfb with the real AT-SPI bridge and a
# listener that takes every object event, as a screen reader does.
. scripts/xvfb.sh
starte_xvfb
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  sleep 0.5
  /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.registerEventListener(lambda e: None, \"object\"); pyatspi.Registry.start()" & hoerer=$!
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb build-bench/bench/bench_wartolin --bridge 2>/dev/null | tail -n 3
  kill $hoerer $bus 2>/dev/null'
kill "$XVFB_PID" 2>/dev/null

# Start-up: from the process start until its main window is mapped.
starte_xvfb
trap 'kill $XVFB_PID 2>/dev/null; wait 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb
wartolin=(); nackt=(); text=()
start() { build-bench/bench/startzeit "$1" 2>/dev/null; }
# One warm-up each, then interleaved runs so all see the same machine.
for p in build-bench/Wartolin build-bench/bench/bare_window build-bench/bench/bare_text_window; do start "$p" >/dev/null; done
for _ in $(seq 15); do
  wartolin+=("$(start build-bench/Wartolin)")
  nackt+=("$(start build-bench/bench/bare_window)")
  text+=("$(start build-bench/bench/bare_text_window)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
mw=$(median "${wartolin[@]}"); mn=$(median "${nackt[@]}"); mt=$(median "${text[@]}")
printf "| %-50s | %-12s | %12.1f %-6s |\n" "start-up until mapped, Wartolin (median of 15)" "" "$mw" "ms"
printf "| %-50s | %-12s | %12.1f %-6s |\n" "start-up until mapped, bare empty window" "" "$mn" "ms"
printf "| %-50s | %-12s | %12.1f %-6s |\n" "start-up until mapped, bare window + text field" "" "$mt" "ms"
printf "| %-50s | %-12s | %12.2f %-6s |\n" "  ratio to the empty window (target <= 1.3)" "" "$(verhaeltnis "$mw" "$mn")" "x"
printf "| %-50s | %-12s | %12.2f %-6s |\n" "  ratio to the window with a text field" "" "$(verhaeltnis "$mw" "$mt")" "x"
