# The test harness's shared library ("Prüfstand", the bench a program is
# checked on), sourced by every shell script that checks the program from
# outside: tests/, scripts/bench.sh and test-deb.sh, windows/. It holds
#   - clean-up however a script ends (beim_ende, stoppe),
#   - a private X server and AT-SPI bus (starte_xvfb, starte_atspi_bus),
#   - the Orca screen reader listening there (starte_orca, stoppe_gruppe),
#   - bounded waits for a condition (warte_bis, warte_auf_fenster, …),
#   - pixels of the main window (miss_hauptfenster, aufnahme, pixel, wird …),
#   - the checks' verdicts (pruefe, nahe, pruefe_stumm),
#   - a desktop session's runtime folder (laufzeitordner), Wine's paths
#     (wine_pfad),
#   - a failure's report: the step it happened in (schritt) and the command.
# Each function stops what it starts by PID, never by name.

# --- a failure names its step -------------------------------------------------
# A script sets `schritt` to what it is doing; a command that fails there
# (under set -e, also inside a function or a command substitution, where
# set -e would otherwise end the script without a word) ends the script with
#   ABBRUCH im Schritt "…": „COMMAND“ endete mit STATUS (Zeile N, in FUNCTIONS)
# on stderr, and the program's log when `programm_log` names one.
schritt="Vorbereitung"
programm_log=""
# abschnitt NAME: a part of a longer script begins: "-- NAME", and it is the step.
abschnitt() { schritt=$1; echo "-- $1"; }
_pruef_ebene=$BASH_SUBSHELL
set -E
trap '_abbruch $? "$BASH_COMMAND" $LINENO' ERR
_abbruch() {
  # Only where set -e ends the script, and once: a command substitution's
  # subshell leaves the report to the command that called it.
  [[ $- == *e* ]] && [ "$BASH_SUBSHELL" = "$_pruef_ebene" ] || return 0
  local wo=("${FUNCNAME[@]:1}")
  echo "ABBRUCH im Schritt \"$schritt\": „$2“ endete mit $1 (Zeile $3${wo[*]:+, in ${wo[*]}})" >&2
  if [ -n "$programm_log" ] && [ -s "$programm_log" ]; then
    echo "--- Ausgabe des Programms ---" >&2
    cat "$programm_log" >&2
  fi
}

# --- clean-up --------------------------------------------------------------
# beim_ende COMMAND: COMMAND runs when the script ends, however it ends (its
# last line, `exit`, a failure under set -e, Ctrl+C, TERM); the commands run
# in the reverse order of their registration, each one's failure ignored.
# Quote COMMAND to have its variables read at the end ('stoppe $apid'), or
# let them be read now ("stoppe $XVFB_PID"). With --zuletzt, COMMAND runs
# after all others: the X server and the bus go after the programs on them.
_beim_ende=()
beim_ende() {
  if [ "$1" = --zuletzt ]; then
    _beim_ende=(${_beim_ende[@]+"${_beim_ende[@]}"} "$2")
  else
    _beim_ende=("$1" ${_beim_ende[@]+"${_beim_ende[@]}"})
  fi
  trap _am_ende EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
# ende_status: the script's exit status, for the commands run at its end.
_am_ende() {
  ende_status=$?
  local befehl
  for befehl in ${_beim_ende[@]+"${_beim_ende[@]}"}; do eval "$befehl" || true; done
}
# stoppe PID…: ends each of these processes (empty arguments are skipped)
# and waits for those that are this shell's children.
stoppe() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
# raeume_auf_am_ende FOLDER: at the end, the program whose PID is in `apid`
# is stopped and FOLDER removed (the X server stops itself, see starte_xvfb).
raeume_auf_am_ende() {
  beim_ende "rm -rf '$1'"
  beim_ende 'stoppe "${apid:-}"'
}

# --- waits -----------------------------------------------------------------
# warte_bis SECONDS COMMAND…: runs COMMAND every tenth of a second until it
# succeeds (status 0) or SECONDS have passed (status 1).
warte_bis() {
  local ende=$((SECONDS + $1 + 1)) schritte=$(($1 * 10))
  shift
  while [ "$schritte" -gt 0 ] && [ "$SECONDS" -lt "$ende" ]; do
    "$@" && return 0
    sleep 0.1
    schritte=$((schritte - 1))
  done
  "$@"
}
# laeuft PID: the process is there (and not a zombie of ours).
laeuft() { kill -0 "$1" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
# endet PID [SECONDS]: prints 0 once the process has ended, 1 when it still
# runs after SECONDS (default 10).
endet() { warte_bis "${2:-10}" _ist_beendet "$1"; echo $?; }
_ist_beendet() { ! laeuft "$1"; }
# fenster_da TITLE: the id of the first visible window with exactly this title.
fenster_da() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sed -n 1p | grep .; }
# warte_auf_fenster TITLE [SECONDS]: prints the id of the first visible window
# with exactly this title, waiting up to SECONDS (default 10).
warte_auf_fenster() { warte_bis "${2:-10}" fenster_da "$1"; }
# warte_bis_zu TITLE: prints 0 once no visible window has this title (any
# more), 1 when one is still there after 5 seconds.
warte_bis_zu() { warte_bis 5 _kein_fenster "$1"; echo $?; }
_kein_fenster() { ! fenster_da "$1" >/dev/null; }

# --- X server and accessibility bus ------------------------------------------
# starte_xvfb [SIZE]: starts Xvfb (screen SIZE, default 1024x768) on a display
# number it picks itself (-displayfd: no two servers can race for one number,
# and the number arrives only once the server accepts connections), sets
# DISPLAY and XVFB_PID, and stops the server when the script ends.
starte_xvfb() {
  local nummer_datei
  nummer_datei=$(mktemp)
  # -noreset: the server does not reset whenever its last client leaves, which
  # would refuse a program that connects at that moment.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$nummer_datei" >/dev/null 2>&1 &
  XVFB_PID=$!
  beim_ende --zuletzt "stoppe $XVFB_PID"
  warte_bis 10 _xvfb_antwortet_oder_endet "$nummer_datei" || true
  if [ -s "$nummer_datei" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$nummer_datei")"
    rm -f "$nummer_datei"
    return 0
  fi
  rm -f "$nummer_datei"
  # A server that never answered is not left behind.
  stoppe "$XVFB_PID"
  echo "Xvfb startete nicht" >&2
  return 1
}
_xvfb_antwortet_oder_endet() { [ -s "$1" ] || ! laeuft "$XVFB_PID"; }

# starte_atspi_bus: starts the accessibility bus for the D-Bus session of
# DBUS_SESSION_BUS_ADDRESS, sets ATSPI_PID, waits until the bus answers, and
# stops it when the script ends.
starte_atspi_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  ATSPI_PID=$!
  beim_ende --zuletzt "stoppe $ATSPI_PID"
  warte_bis 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
    return 0
  echo "der AT-SPI-Bus startete nicht" >&2
  return 1
}

# --- the Orca screen reader ---------------------------------------------------
# Orca refuses to start while another Orca of the same user runs, whatever
# its display. orca_frei_oder_ueberspringen: waits a little for one to end;
# while the user's own screen reader still runs, it is left alone and the
# script ends as skipped (77).
orca_frei_oder_ueberspringen() {
  warte_bis 10 _keine_orca || true
  _keine_orca && return 0
  echo "SKIP: ein anderer Orca läuft für diesen Benutzer, und Orca verweigert einen zweiten"
  exit 77
}
_keine_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
# starte_orca FOLDER NAME: Orca on this display and AT-SPI bus, with its own
# settings in a fresh FOLDER/orca, its words in English (the checks compare
# them), everything it says in its debug log FOLDER/orca.log. Orca writes
# that log in blocks of several kilobytes, so that its last words would
# arrive late; written to a terminal, it is written line by line: `script`
# gives it one and copies every line into the log at once. Orca runs in a
# process group of its own (ORCA_PID), stopped as a whole however the script
# ends; when the script fails, Orca's whole log (it says why Orca spoke or
# stayed silent) is kept as ${TMPDIR:-/tmp}/NAME.log. Returns once Orca has
# said it is on; fails if it ended instead.
starte_orca() {
  mkdir "$1/orca"
  GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE='' \
    setsid script -qfec "orca -u '$1/orca' --debug-file=/dev/tty" "$1/orca.log" \
    </dev/null >"$1/orca.out" 2>&1 &
  ORCA_PID=$!
  beim_ende "stoppe_gruppe $ORCA_PID"
  beim_ende "_orca_log_behalten '$1/orca.log' '${TMPDIR:-/tmp}/$2.log'"
  warte_bis 30 _orca_bereit "$1" || true
  laeuft "$ORCA_PID" && return 0
  echo "FAIL Orca endete bei seinem Start:"
  cat "$1/orca.out"
  return 1
}
_orca_log_behalten() {
  [ "${ende_status:-0}" != 0 ] && cp "$1" "$2" 2>/dev/null && echo "Orcas Protokoll: $2"
}
_orca_bereit() { grep -qa "SPEECH OUTPUT: 'Screen reader on" "$1/orca.log" 2>/dev/null || ! laeuft "$ORCA_PID"; }
# stoppe_gruppe PGID: ends a process group as a whole (Orca's, a browser's);
# its members are not all this shell's children, so the group is waited for
# until it is gone, and killed if it lingers.
stoppe_gruppe() {
  [ -n "$1" ] || return 0
  kill -- "-$1" 2>/dev/null || true
  warte_bis 10 _gruppe_weg "$1" || kill -KILL -- "-$1" 2>/dev/null || true
}
_gruppe_weg() { ! pgrep -g "$1" >/dev/null; }

# --- pixels of the main window ----------------------------------------------
# For the scripts that check what the program draws (Linux and Wine alike);
# the caller sets `arbeit` to its work folder and has sourced the build
# folder's werte.sh (WERT_KLIENT_HOEHE, the client area's height at 100 %).
# miss_hauptfenster ID: sets X, Y, WIDTH, HEIGHT and menuehoehe.
miss_hauptfenster() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  menuehoehe=$((HEIGHT - WERT_KLIENT_HOEHE))
}
# aktiviere ID: gives a window the focus (without a window manager nothing
# gives a window the focus for us).
aktiviere() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true; }
# spalte FILE: the colours of the main window's pixel column 40 in the
# screenshot FILE, from the window's top down (after miss_hauptfenster or
# getwindowgeometry --shell).
spalte() {
  convert "$1" -crop "1x$HEIGHT+$((X + 40))+$Y" +repage -depth 8 txt:- | awk 'NR > 1 { print $3 }'
}
# erste_aenderung A B: the first line (from 0) in which the columns A and B
# differ: where the row that Erzeugen shows begins, the menu bar ends.
# One awk reads both files: a reader that stops early in a pipe would kill
# the writer with SIGPIPE, and under pipefail that fails the caller at random.
erste_aenderung() { awk 'NR == FNR { a[FNR] = $0; next } a[FNR] != $0 { print FNR - 1; exit }' "$1" "$2"; }
# Client coordinates to screen coordinates.
sx() { echo $((X + $1)); }
sy() { echo $((Y + menuehoehe + $1)); }
# mitte CONTROL: the centre of a control of the main window's form, in client
# coordinates ("x y"), from its place in werte.sh (WERT_<objectName>).
mitte() {
  local ort
  ort=WERT_$1
  set -- ${!ort}
  echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"
}
# aufnahme: a screenshot into $arbeit/shot.png once the screen has settled
# (three shots in a row alike, for up to 10 seconds): a window that is still
# being drawn (Wine draws its menu bar late) is not taken for the finished one.
aufnahme() {
  _ruhig=0; _vorher=""
  warte_bis 10 _aufnahme_ruhig >/dev/null || true
}
_aufnahme_ruhig() {
  local jetzt
  import -window root "$arbeit/shot.png"
  jetzt=$(convert "$arbeit/shot.png" rgb:- | md5sum)
  if [ "$jetzt" = "$_vorher" ]; then _ruhig=$((_ruhig + 1)); else _ruhig=0; fi
  _vorher=$jetzt
  [ "$_ruhig" -ge 2 ]
}
# pixel X Y: the colour at client coordinates as "r,g,b".
pixel() {
  convert "$arbeit/shot.png" -format \
    "%[fx:int(255*p{$(sx "$1"),$(sy "$2")}.r)],%[fx:int(255*p{$(sx "$1"),$(sy "$2")}.g)],%[fx:int(255*p{$(sx "$1"),$(sy "$2")}.b)]" \
    info:
}
# ist X Y RGB / nicht X Y RGB: print 0 when the pixel is / is not that colour.
ist() { [ "$(pixel "$1" "$2")" = "$3" ]; echo $?; }
nicht() { [ "$(pixel "$1" "$2")" != "$3" ]; echo $?; }
# wird X Y RGB / wird_nicht X Y RGB: take screenshots until the pixel is /
# is no longer that colour, for up to 5 seconds; print 0 when it came to be.
wird() { warte_bis 5 _schuss_und ist "$@" >/dev/null; echo $?; }
wird_nicht() { warte_bis 5 _schuss_und nicht "$@" >/dev/null; echo $?; }
_schuss_und() { import -window root "$arbeit/shot.png"; [ "$("$@")" = 0 ]; }

# --- the build checked ---------------------------------------------------------
# lies_bau FOLDER: every script that checks the program from outside takes
# the build folder first: sets `bau` to it and reads its values (werte.sh,
# cmake/Werte.cmake writes it); the Linux program is $bau/Wartolin.
lies_bau() {
  if [ -z "${1:-}" ] || [ ! -f "$1/werte.sh" ]; then
    echo "FAIL ${1:+$1/werte.sh fehlt: }das erste Argument ist der Bauordner (z. B. build)" >&2
    exit 2
  fi
  bau=$(readlink -f "$1")
  # shellcheck source=/dev/null
  . "$bau/werte.sh"
}
# seitenordner: the browser edition's page folder in that build folder
# (web/build.sh makes it).
seitenordner() { echo "$bau/Wartolin-$WERT_VERSION-web"; }

# --- the session around the program ---------------------------------------------
# laufzeitordner FOLDER: a desktop session's runtime folder, FOLDER/laufzeit,
# as XDG_RUNTIME_DIR; without one Qt (and Chromium, Orca) say so on stderr.
laufzeitordner() {
  export XDG_RUNTIME_DIR="$1/laufzeit"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
# wine_pfad PATH: the Windows name Wine gives a file of this machine (its
# drive Z: is the root), e.g. Z:\tmp\a.txt for /tmp/a.txt.
wine_pfad() {
  local p=$1
  printf 'Z:%s\n' "${p//\//\\}"
}

# --- verdicts ------------------------------------------------------------------
# pruefe NAME RESULT: prints ok or FAIL (RESULT 0 is ok) and remembers a
# failure in `fehler`, which the script ends with.
fehler=0
pruefe() {
  if [ "$2" = 0 ]; then echo "ok   $1"; else echo "FAIL $1"; fehler=1; fi
}
# pruefe_stumm LOG [NAME] [--ausser LINE]: the program printed nothing (LOG
# holds its standard output and error; LINE, a line no program can avoid, is
# let through by its exact words); on failure LOG is shown. NAME goes before
# the verdict (a scale, a step).
pruefe_stumm() {
  local log=$1 name="" erlaubt="" uebrig
  shift
  if [ $# -gt 0 ] && [ "$1" != --ausser ]; then name="$1: "; shift; fi
  [ "${1:-}" != --ausser ] || erlaubt=$2
  uebrig=$(grep -a -vxF -e "${erlaubt:-$'\x01'}" "$log" || true)
  pruefe "${name}das Programm gab nichts aus" "$([ -z "$uebrig" ]; echo $?)"
  if [ -n "$uebrig" ]; then
    echo "--- Ausgabe des Programms ---"
    cat "$log"
  fi
}
# nahe A B: prints 0 when A is within one pixel of B (rounding of a scale).
nahe() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; echo $?; }

