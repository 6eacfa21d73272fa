#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table: operation costs at
# growing queue sizes, painting, re-forming, memory per element, the inside
# view's models with and without steps, the inside view's window (opening,
# steps, operations with it open and closed, memory), and the start-up time
# (wall and CPU) against bare Qt Widgets windows on Xvfb, as paired ratios
# over 41 interleaved rounds.
#   scripts/bench.sh           everything
#   scripts/bench.sh --start   only the start-up figures
set -euo pipefail
aufruf="Aufruf: scripts/bench.sh [--start]
Baut die Messprogramme (Release) und gibt eine Tabelle aus;
--start misst nur den Start."
optionen=--start
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
cd "$(dirname "$0")/.."
nur_start=false
[ "${1:-}" = --start ] && nur_start=true
. scripts/system.sh
scripts/install-deps.sh test
if ! dpkg-query -W -f='${Status}' libxcb1-dev 2>/dev/null | grep -q 'install ok installed'; then
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends libxcb1-dev
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DWARTOLIN_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null

$nur_start || build-bench/bench/bench_wartolin 2>/dev/null
# The inside view's models, in a process of their own for their memory.
$nur_start || build-bench/bench/bench_innenmodelle 2>/dev/null
# The inside view through the real windows: opening, steps, the main window's
# operations with it never opened, open and closed, memory beside the program
# without it.
$nur_start || build-bench/bench/bench_innenansicht 2>/dev/null

# Every X server started here is stopped on the way out, also on a failure or Ctrl+C.
. tests/pruefstand.sh

# The accessibility part once more, on Xvfb with the real AT-SPI bridge: an
# in-process listener in the bridge's place, then the bridge with a listener
# on the bus that takes every object event, as a screen reader does.
# The listener says when it is registered (a file), and the bench waits for that.
starte_xvfb
$nur_start || dbus-run-session -- bash -c '
  . tests/pruefstand.sh
  starte_atspi_bus
  bereit=$(mktemp); rm -f "$bereit"; beim_ende "rm -f $bereit"
  /usr/bin/python3 -c "import pyatspi, sys; pyatspi.Registry.registerEventListener(lambda e: None, \"object\"); open(sys.argv[1], \"w\").close(); pyatspi.Registry.start()" "$bereit" & hoerer=$!
  beim_ende "stoppe $hoerer"
  warte_bis 10 test -e "$bereit" || { echo "der AT-SPI-Zuhörer startete nicht" >&2; exit 1; }
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb build-bench/bench/bench_wartolin --bridge 2>/dev/null | tail -n 6'
stoppe "$XVFB_PID"

# Start-up: from the process start until its main window is mapped (wall
# time), and the CPU time the process had used by then. Each round starts
# every program once, in an order rotated from round to round, so that each
# ratio compares runs made side by side; the ratio's median comes with a 95 %
# bootstrap interval.
starte_xvfb
export QT_QPA_PLATFORM=xcb
runden=${WARTOLIN_RUNDEN:-41}
programme=(build-bench/Wartolin build-bench/bench/bare_window build-bench/bench/bare_text_window)
messungen=$(mktemp)
beim_ende "rm -f '$messungen'"
for p in "${programme[@]}"; do build-bench/bench/startzeit "$p" >/dev/null 2>&1 || true; done # warm-up
for runde in $(seq 0 "$runden"); do
  for i in 0 1 2; do
    p=${programme[$(((runde + i) % 3))]}
    echo "$runde $(basename "$p") $(build-bench/bench/startzeit "$p" 2>/dev/null)" >>"$messungen"
  done
done
python3 - "$messungen" <<'PY'
import random, statistics, sys
runs = {}
for zeile in open(sys.argv[1]):
    runde, name, wand, cpu = zeile.split()
    runs.setdefault(int(runde), {})[name] = (float(wand), float(cpu))
runden = [r for r in runs.values() if len(r) == 3][1:]  # the first round only warms up
def zeile(text, wert, einheit):
    print(f"| {text:<50} | {'':<12} | {wert:>12} {einheit:<6} |")
def median_mit_intervall(werte):
    zufall = random.Random(1)
    mitten = sorted(statistics.median(zufall.choices(werte, k=len(werte))) for _ in range(2000))
    return statistics.median(werte), mitten[50], mitten[1949]
for art, k in (("wall", 0), ("CPU", 1)):
    for name, text in (("Wartolin", "Wartolin"), ("bare_window", "bare empty window"),
                       ("bare_text_window", "bare window + text field")):
        zeile(f"start-up until mapped, {art}, {text}", f"{statistics.median(r[name][k] for r in runden):.1f}", "ms")
    for bezug, text in (("bare_window", "empty window (target <= 1.3)"),
                        ("bare_text_window", "window with a text field (<= 1.10)")):
        m, lo, hi = median_mit_intervall([r["Wartolin"][k] / r[bezug][k] for r in runden])
        zeile(f"  {art} ratio to the {text}", f"{m:.2f} ({lo:.2f}-{hi:.2f})", "x")
print(f"({len(runden)} paired rounds)")
PY

# The browser edition (on Debian 13, or in its root, with what `scripts/install-deps.sh web` brings): load
# time beside the bare window built for WebAssembly, bytes of a first visit,
# insertion and removal at 10^4 elements in Chromium.
if $nur_start; then
  :
elif command -v emcc >/dev/null && command -v "${WARTOLIN_CHROMIUM:-chromium}" >/dev/null &&
     dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo 0)" ge 6.8; then
  web/build.sh >/dev/null
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  qt_wasm=$(web/qt-wasm.sh | tail -n 1)
  (unset EMSDK; "$qt_wasm/bin/qt-cmake" -S . -B build-web-bench -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
     -DWARTOLIN_BENCH=ON -DBUILD_TESTING=OFF >/dev/null &&
   cmake --build build-web-bench -j"$(nproc)" --target Wartolin bench_web bare_text_window >/dev/null)
  node web/bench.js build-web/Wartolin-*-web build-web-bench
else
  echo "(Zahlen des Browsers übersprungen: sie brauchen emscripten, chromium und Qt 6.8 (Debian 13))"
fi
