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
