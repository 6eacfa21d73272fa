#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine, on the X server in
# DISPLAY, with the Qt for Windows and the MinGW runtime on its DLL path.
# Used by CTest as the cross-compiling emulator and by the scripts here.
#   WARTOLIN_QT_WIN   the Qt for Windows (its bin/ and plugins/)
#   WINEPREFIX        a prefix that windows/build.sh prepared
#   WARTOLIN_WINE_PROTOKOLL  (tests only) a file for Wine's standard error,
#                     which the test reads under the same variable
set -euo pipefail
aufruf="Aufruf: windows/wine-run.sh PROGRAMM.exe [ARG…]
Führt ein Programm des Windows-Baus unter Wine aus, mit dem Qt aus
WARTOLIN_QT_WIN auf seinem DLL-Pfad; ARG geht an das Programm."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_eigene 1 "$@"
: "${WARTOLIN_QT_WIN:?}" "${WINEPREFIX:?}" "${DISPLAY:?}"
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dll=/usr/x86_64-w64-mingw32/lib
# shellcheck source=../tests/pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../tests/pruefstand.sh"
WINEPATH="$(wine_pfad "$WARTOLIN_QT_WIN/bin");$(wine_pfad "$gcc_dll");$(wine_pfad "$pthread_dll")"
QT_PLUGIN_PATH=$(wine_pfad "$WARTOLIN_QT_WIN/plugins")
export WINEPATH QT_PLUGIN_PATH
export WINEDEBUG=${WINEDEBUG:--all}
# shellcheck source=wine.sh
. "$(dirname "$(readlink -f "$0")")/wine.sh"
case "$(basename "$1")" in
  tst_*.exe)
    # What a Qt test writes to its standard output does not come through
    # Wine's console here; the test writes its log to a file instead.
    protokoll=$(mktemp --suffix=.txt)
    beim_ende "rm -f '$protokoll'"
    status=0
    if [ -n "${WARTOLIN_WINE_PROTOKOLL:-}" ]; then
      # A test that reads Wine's own log (its debug channels) while it runs:
      # Wine's standard error goes straight into the file, so that each line
      # is there as soon as Wine writes it; the test gets the file's Windows
      # name, and the log is shown afterwards.
      wine_log=$WARTOLIN_WINE_PROTOKOLL
      : >"$wine_log"
      WARTOLIN_WINE_PROTOKOLL=$(wine_pfad "$wine_log") \
        "$wine" "$@" -o "$(wine_pfad "$protokoll"),txt" 2>>"$wine_log" || status=$?
      cat "$wine_log" >&2
    else
      "$wine" "$@" -o "$(wine_pfad "$protokoll"),txt" || status=$?
    fi
    # Qt's test log comes in Windows' 8-bit code page, unless all of it is
    # UTF-8: a test's own names (its data rows) go in as the source spells them.
    if iconv -f UTF-8 -t UTF-8 "$protokoll" >/dev/null 2>&1; then
      cat "$protokoll"
    else
      iconv -c -f WINDOWS-1252 -t UTF-8 "$protokoll"
    fi
    exit $status
    ;;
esac
exec "$wine" "$@"
