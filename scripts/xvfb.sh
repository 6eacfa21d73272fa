# Sourced by the scripts that need a private X server: starte_xvfb starts
# Xvfb on a display number it picks itself (-displayfd: no two servers can
# race for one number, and the number arrives only once the server accepts
# connections), and sets DISPLAY and XVFB_PID. The caller stops it by its PID.
starte_xvfb() {
  local nummer_datei
  nummer_datei=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$nummer_datei" >/dev/null 2>&1 &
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
  echo "Xvfb did not start" >&2
  return 1
}
