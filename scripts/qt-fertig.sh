# Sourced by the scripts that make a Qt for another platform.
# nimm_fertiges_qt FOLDER VARIABLE: when FOLDER holds a Qt already, or when
# the environment VARIABLE names a ready copy (an archive holding a folder of
# FOLDER's name, or such a folder) that is put there, prints FOLDER and ends
# the calling script; otherwise returns, and the caller builds one.
nimm_fertiges_qt() {
  local ziel=$1 variable=$2
  local quelle=${!variable:-}
  if [ -x "$ziel/bin/qt-cmake" ]; then
    echo "$ziel"
    exit 0
  fi
  [ -n "$quelle" ] || return 0
  if [ -d "$quelle" ]; then
    cp -a "$quelle" "$ziel"
  else
    tar -C "$(dirname "$ziel")" -xf "$quelle"
  fi
  [ -x "$ziel/bin/qt-cmake" ] || { echo "$variable holds no $(basename "$ziel")/bin/qt-cmake" >&2; exit 1; }
  echo "$ziel"
  exit 0
}
