#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine, on the X server in
# DISPLAY, with the Qt for Windows and the MinGW runtime on its DLL path.
# Used by CTest as the cross-compiling emulator and by the scripts here.
#   WARTOLIN_QT_WIN   the Qt for Windows (its bin/ and plugins/)
#   WINEPREFIX        a prefix that windows/build.sh prepared
set -euo pipefail
: "${WARTOLIN_QT_WIN:?}" "${WINEPREFIX:?}" "${DISPLAY:?}"
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dll=/usr/x86_64-w64-mingw32/lib
export WINEPATH="$(winepath_of() { printf 'Z:%s' "$(echo "$1" | tr / '\\\\')"; }; winepath_of "$WARTOLIN_QT_WIN/bin");$(printf 'Z:%s' "$(echo "$gcc_dll" | tr / '\\\\')");$(printf 'Z:%s' "$(echo "$pthread_dll" | tr / '\\\\')")"
export QT_PLUGIN_PATH="Z:$(echo "$WARTOLIN_QT_WIN/plugins" | tr / '\\\\')"
export WINEDEBUG=${WINEDEBUG:--all}
# shellcheck source=wine.sh
. "$(dirname "$(readlink -f "$0")")/wine.sh"
case "$(basename "$1")" in
  tst_*.exe)
    # What a Qt test writes to its standard output does not come through
    # Wine's console here; the test writes its log to a file instead.
    protokoll=$(mktemp --suffix=.txt)
    trap 'rm -f "$protokoll"' EXIT
    status=0
    "$wine" "$@" -o "Z:$(echo "$protokoll" | tr / '\\'),txt" || status=$?
    cat "$protokoll"
    exit $status
    ;;
esac
exec "$wine" "$@"
