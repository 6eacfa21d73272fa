# shellcheck shell=bash
# Sourced first by every script that takes arguments, so that asking it for
# help or mistyping an option does nothing but answer: no build starts, no
# package is installed, no server is started. The script sets `aufruf` to its
# usage in German (first line "Aufruf: …") and, where it has options of its
# own, `optionen` to them (words), before it sources this file, and then
# calls one of the checks below before it does anything else.

# zeige_aufruf: the usage on stdout; the script ends with 0.
# shellcheck disable=SC2154 # the script sets `aufruf` before sourcing this
zeige_aufruf() {
  printf '%s\n' "$aufruf"
  exit 0
}
# falscher_aufruf MESSAGE: MESSAGE and the usage on stderr; the script ends with 2.
falscher_aufruf() {
  printf '%s: %s\n%s\n' "${0##*/}" "$1" "$aufruf" >&2
  exit 2
}
# pruefe_aufruf ARG…: for a script all of whose arguments are its own:
# --help or -h anywhere shows the usage, an option not in `optionen` is
# refused; after "--" nothing is looked at (a command's own arguments).
pruefe_aufruf() {
  local a
  for a in "$@"; do
    case $a in
      --) return 0 ;;
      -h | --help) zeige_aufruf ;;
      -*) [[ " ${optionen:-} " == *" $a "* ]] || falscher_aufruf "unbekannte Option $a" ;;
    esac
  done
}
# keine_argumente ARG…: for a script that takes none: --help or -h shows the
# usage, anything else is refused.
keine_argumente() {
  pruefe_aufruf "$@"
  [ $# -eq 0 ] || falscher_aufruf "nimmt keine Argumente: $*"
}
# pruefe_eigene N ARG…: for a script whose first N arguments are its own and
# no options (a build folder, a program), followed by arguments it hands on
# unread: --help or -h in their place shows the usage, any other option
# there or a missing one is refused.
pruefe_eigene() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do
    case ${1:-} in
      -h | --help) zeige_aufruf ;;
      -*) falscher_aufruf "unbekannte Option $1" ;;
      "") [ $# -gt 0 ] || falscher_aufruf "zu wenige Argumente" ;;
    esac
    shift
  done
}
# pruefe_aufruf_vor_starter N ARG…: as pruefe_eigene, then the script's
# options (`optionen`, each with a value), then the program that starts
# Wartolin with that program's own arguments, which are not looked at.
pruefe_aufruf_vor_starter() {
  local n=$1
  shift
  pruefe_eigene "$n" "$@"
  shift "$n"
  while [ $# -gt 0 ]; do
    case $1 in
      -h | --help) zeige_aufruf ;;
      -*)
        [[ " ${optionen:-} " == *" $1 "* ]] || falscher_aufruf "unbekannte Option $1"
        [ $# -ge 2 ] || falscher_aufruf "$1 braucht einen Wert"
        shift 2
        ;;
      *) return 0 ;;
    esac
  done
}
