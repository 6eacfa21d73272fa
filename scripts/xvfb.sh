# Sourced by the scripts that need a private X server: starte_xvfb starts
# Xvfb on a display number it picks itself (-displayfd: no two servers can
# race for one number, and the number arrives only once the server accepts
# connections), and sets DISPLAY and XVFB_PID. The caller stops it by its PID.
# An optional argument gives the screen's size (default 1024x768).
starte_xvfb() {
  local nummer_datei
  nummer_datei=$(mktemp)
  # -noreset: the server does not reset whenever its last client leaves, which
  # would refuse a program that connects at that moment.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$nummer_datei" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$nummer_datei" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$nummer_datei")"
      rm -f "$nummer_datei"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$nummer_datei"
  # A server that never answered is not left behind.
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  echo "Xvfb did not start" >&2
  return 1
}

# starte_atspi_bus: starts the accessibility bus for the D-Bus session of
# DBUS_SESSION_BUS_ADDRESS, sets ATSPI_PID and waits until the bus answers.
# The caller stops it by its PID.
starte_atspi_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  ATSPI_PID=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
      return 0
    sleep 0.05
  done
  echo "the AT-SPI bus did not start" >&2
  return 1
}

# raeume_auf_am_ende FOLDER: however the script ends, stops the program whose
# PID is in `apid`, the X server started here, and removes FOLDER. A script
# with more to undo calls raeume_auf itself from its own trap.
raeume_auf() {
  [ -n "${apid:-}" ] && kill "$apid" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$_wartolin_ordner"
}
raeume_auf_am_ende() {
  _wartolin_ordner=$1
  trap raeume_auf EXIT
  trap 'exit 130' INT TERM
}

# Pixels of the main window, for the scripts that check what the program
# draws (Linux and Wine alike); the caller sets `arbeit` to its work folder.
# miss_hauptfenster ID: sets X, Y, WIDTH, HEIGHT and menuehoehe (the client
# area is 136 layout pixels high under the menu bar, at 100 %).
miss_hauptfenster() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  menuehoehe=$((HEIGHT - 136))
}
# Client coordinates to screen coordinates.
sx() { echo $((X + $1)); }
sy() { echo $((Y + menuehoehe + $1)); }
# aufnahme [SECONDS]: a screenshot into $arbeit/shot.png once the program has drawn.
aufnahme() {
  sleep "${1:-0.4}"
  import -window root "$arbeit/shot.png"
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
wird() { _warte_auf_pixel ist "$@"; }
wird_nicht() { _warte_auf_pixel nicht "$@"; }
_warte_auf_pixel() {
  for _ in $(seq 25); do
    aufnahme 0.2
    [ "$("$1" "$2" "$3" "$4")" = 0 ] && { echo 0; return; }
  done
  echo 1
}

# Shared by the scripts that drive a program with real X input.
# pruefe NAME RESULT: prints ok or FAIL (RESULT 0 is ok) and remembers a failure in `fehler`.
fehler=0
pruefe() {
  if [ "$2" = 0 ]; then echo "ok   $1"; else echo "FAIL $1"; fehler=1; fi
}
# warte_bis_zu TITLE: prints 0 once no visible window has this title (any
# more), 1 when one is still there after 5 seconds.
warte_bis_zu() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || { echo 0; return; }
    sleep 0.1
  done
  echo 1
}
# warte_auf_fenster TITLE [SECONDS]: prints the id of the first visible window
# with exactly this title, waiting up to SECONDS (default 10).
warte_auf_fenster() {
  local id
  for _ in $(seq $((${2:-10} * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
