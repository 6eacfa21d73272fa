# Sourced by the scripts that need a private X server: starte_xvfb FIRST LAST
# picks a free display number in that range, starts Xvfb there, waits until it
# answers, and sets DISPLAY and XVFB_PID. The caller stops it by its PID.
starte_xvfb() {
  local nummer=""
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { nummer=$n; break; }
  done
  [ -n "$nummer" ] || { echo "no free X display between $1 and $2" >&2; return 1; }
  export DISPLAY=":$nummer"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}
