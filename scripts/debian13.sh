#!/usr/bin/env bash
# The project's one way into Debian 13 (trixie) from another machine: runs a
# command inside a minimal Debian 13 root with the project tree at the same
# path, for the Debian 13 test leg and for the Qt 6.8 builds for Windows and
# the browser, which need Debian 13's compilers.
#
#   scripts/debian13.sh [--frisch] [--pakete "A B …"] [--mit PATH]… [--eigene NAME | --wurzel FOLDER] [--] COMMAND [ARG…]
#
#   --frisch   start from the clean copy again (a newcomer's machine); without
#              it the working root of the last run is used on
#   --pakete   Debian 13 packages installed before the command runs
#   --mit      a further folder or file made available at the same path
#   --eigene   a working root of its own, debian13/wurzel-NAME, for a run
#              beside another (the download folder is shared, so only one of
#              them may install packages at a time)
#   --wurzel   use this folder as the root as it is (no cache, no debootstrap):
#              a copy of the working root of one's own, beside another run
#
# The clean root is made once with debootstrap (about a minute) from the
# package archive this machine's apt already uses, and kept in the cache
# folder (WARTOLIN_CACHE, default ~/.cache/wartolin, also available inside at
# the same path) as debian13/sauber; runs
# work in a copy of it, debian13/wurzel, and downloaded packages are kept in
# debian13/pakete. `rm -rf ~/.cache/wartolin/debian13` removes all of it.
#
# Everything runs in a mount and process namespace of its own: /proc, /sys,
# /dev, /dev/pts, /dev/shm, /tmp and the project tree are mounted only there,
# so however the run ends (failure, Ctrl+C, a kill) the kernel undoes every
# mount and stops every process started inside. Needs root (sudo otherwise).
set -euo pipefail
projekt=$(cd "$(dirname "$0")/.." && pwd)
aufruf="Aufruf: scripts/debian13.sh [--frisch] [--pakete \"A B\"] [--mit PFAD]… [--eigene NAME | --wurzel ORDNER] [--] BEFEHL [ARG…]
Führt BEFEHL in einem minimalen Debian-13-Root aus, mit diesem Baum am selben Pfad."
# shellcheck source=aufruf.sh
. "$projekt/scripts/aufruf.sh"
# The call is read before sudo is asked, so that asking for help or a
# mistyped option asks for no password.
argumente=("$@")
frisch=false; pakete=""; wurzel=""; eigene=""; mit=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) zeige_aufruf ;;
    --frisch) frisch=true; shift ;;
    --pakete) pakete=$2; shift 2 ;;
    --mit) mit+=("$(readlink -f "$2")"); shift 2 ;;
    --wurzel) wurzel=$(readlink -f "$2"); shift 2 ;;
    --eigene) eigene=-$2; shift 2 ;;
    --) shift; break ;;
    -*) falscher_aufruf "unbekannte Option $1" ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || falscher_aufruf "kein BEFEHL angegeben"
if [ "$(id -u)" -ne 0 ]; then
  exec sudo WARTOLIN_CACHE="${WARTOLIN_CACHE:-$HOME/.cache/wartolin}" "$0" "${argumente[@]}"
fi
cache=${WARTOLIN_CACHE:-$HOME/.cache/wartolin}

# The archive this machine's apt takes Debian from (apt_archiv).
# shellcheck source=system.sh
. "$projekt/scripts/system.sh"

if [ -z "$wurzel" ]; then
  basis=$cache/debian13
  wurzel=$basis/wurzel$eigene
  mkdir -p "$basis/pakete/partial"
  if [ ! -x "$basis/sauber/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || {
      echo "debian13.sh: debootstrap fehlt (Debian-Paket debootstrap)" >&2; exit 1; }
    adresse=$(apt_archiv)
    [ -n "$adresse" ] || { echo "debian13.sh: kein Debian-Archiv in den apt-Quellen dieser Maschine gefunden" >&2; exit 1; }
    echo "-- eine minimale Debian-13-Wurzel aus $adresse (einmal)" >&2
    rm -rf "$basis/sauber.neu"
    debootstrap --variant=minbase trixie "$basis/sauber.neu" "$adresse" >"$basis/debootstrap.log" 2>&1 || {
      echo "debian13.sh: debootstrap scheiterte, siehe $basis/debootstrap.log" >&2; rm -rf "$basis/sauber.neu"; exit 1; }
    rm -rf "$basis/sauber.neu/var/cache/apt/archives/"*.deb
    mv "$basis/sauber.neu" "$basis/sauber"
  fi
  if $frisch || [ ! -x "$wurzel/usr/bin/apt-get" ]; then
    rm -rf "$wurzel"
    cp -a "$basis/sauber" "$wurzel"
  fi
  pakete_ordner=$basis/pakete
else
  pakete_ordner=""
fi
cp /etc/resolv.conf "$wurzel/etc/resolv.conf" 2>/dev/null || true

# What runs as PID 1 of the new namespaces: the mounts, then the command.
innen=$(cat <<'INNEN'
set -euo pipefail
w=$1 projekt=$2 pakete_ordner=$3 pakete=$4 arbeitsort=$5 cache=$6; shift 6
haenge() { mkdir -p "$w$2"; mount "${@:3}" "$1" "$w$2"; }
haenge proc /proc -t proc
haenge sysfs /sys -t sysfs
haenge /dev /dev --bind
haenge /dev/pts /dev/pts --bind
haenge shm /dev/shm -t tmpfs -o mode=1777
haenge tmp /tmp -t tmpfs -o mode=1777
[ -n "$pakete_ordner" ] && haenge "$pakete_ordner" /var/cache/apt/archives --bind
haenge "$projekt" "$projekt" --bind
# The cache folder too, so that a Qt built inside outlives a fresh root.
mkdir -p "$cache"
haenge "$cache" "$cache" --bind
while [ "${1:-}" = --mit ]; do
  if [ -d "$2" ]; then haenge "$2" "$2" --bind; else mkdir -p "$w$(dirname "$2")"; touch "$w$2"; mount --bind "$2" "$w$2"; fi
  shift 2
done
shift
umgebung=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM="${TERM:-dumb}"
          WARTOLIN_CACHE="$cache")
while IFS= read -r zeile; do umgebung+=("$zeile"); done < <(env | grep -E '^WARTOLIN_[A-Z0-9_]*=' | grep -v '^WARTOLIN_CACHE=' || true)
drinnen() { chroot "$w" /usr/bin/env -i "${umgebung[@]}" "$@"; }
if [ -n "$pakete" ]; then
  drinnen bash -c 'export DEBIAN_FRONTEND=noninteractive; fehlend=()
    for p in $1; do dpkg-query -W -f="\${Status}" "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p"); done
    [ ${#fehlend[@]} -eq 0 ] || { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null; }' _ "$pakete"
fi
# Run beside, so that a TERM from outside ends this first process at once
# (and with it, by the kernel, everything inside).
trap 'exit 143' TERM
drinnen bash -c 'cd "$1" && shift && exec "$@"' _ "$arbeitsort" "$@" &
wait $!
INNEN
)
arbeitsort=$PWD
case $arbeitsort in "$projekt"*) ;; *) arbeitsort=$projekt ;; esac
mit_argumente=()
for m in "${mit[@]}"; do mit_argumente+=(--mit "$m"); done
# The namespace's first process is killed when this script is stopped
# (Ctrl+C, a TERM, a failure), and the kernel then ends every process inside
# and drops every mount; --kill-child does the same should unshare itself die.
# Mounts made inside must not reach this machine: the namespace's tree is made
# private, unless / is no mount point here (this script itself run in such a
# root), where the enclosing namespace keeps them already.
propagation=private
findmnt -n / >/dev/null || propagation=unchanged
unshare --mount --pid --fork --propagation "$propagation" --kill-child \
  bash -c "$innen" _ "$wurzel" "$projekt" "$pakete_ordner" "$pakete" "$arbeitsort" "$cache" "${mit_argumente[@]}" -- "$@" &
ns=$!
beende() { pkill -TERM -P "$ns" 2>/dev/null || true; wait "$ns" 2>/dev/null || true; }
trap 'beende; exit 130' INT
trap 'beende; exit 143' TERM
status=0
wait "$ns" || status=$?
exit "$status"
