# Sourced by the scripts that run Windows programs: sets `wine` and
# `wineserver` to the machine's Wine for 64-bit Windows, the one on the PATH
# or else the one Debian's wine64 package installed (which puts none on the
# PATH), and stops with a clear message when there is none.
wine=$(command -v wine64 || dpkg -L wine64 2>/dev/null | grep -m 1 '/wine64$' || true)
wineserver=$(command -v wineserver64 || command -v wineserver ||
  dpkg -L wine64 2>/dev/null | grep -m 1 '/wineserver64$' || true)
if [ ! -x "$wine" ] || [ ! -x "$wineserver" ]; then
  echo "Wine für 64-Bit-Windows fehlt: das Debian-Paket wine64 installieren (scripts/install-deps.sh windows)" >&2
  exit 1
fi

# qt_meldungen_auf_stderr [aus]: Qt writes the warnings of a program without
# a console to the debugger (OutputDebugString), which Wine drops here
# (WINEDEBUG=-all), and Wine hands no QT_* variable of this machine on to a
# Windows program. The prefix's own environment (WINEPREFIX) asks Qt for
# standard error instead, where a check finds any warning; "aus" takes that
# back.
qt_meldungen_auf_stderr() {
  if [ "${1:-}" = aus ]; then
    "$wine" reg delete 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /f >/dev/null 2>&1 || true
  else
    "$wine" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f >/dev/null 2>&1
  fi
}
