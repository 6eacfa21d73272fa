# Sourced by the scripts that make a Qt for another platform.
# nimm_fertiges_qt FOLDER VARIABLE [RECIPE]: when FOLDER holds a Qt already,
# or when the environment VARIABLE names a ready copy (an archive holding a
# folder of FOLDER's name, or such a folder) that is put there, prints FOLDER
# and ends the calling script; otherwise returns, and the caller builds one.
# With RECIPE (the text of the BUILT-WITH.txt the caller's own build would
# write), a copy whose BUILT-WITH.txt says otherwise is not taken: a cached
# one (also one from before the recipes, without the file) is removed and
# built again, a ready one stops the script with the differing lines. A ready
# copy without BUILT-WITH.txt cannot be compared and is taken as it is.
nimm_fertiges_qt() {
  local ziel=$1 variable=$2 rezept=${3:-}
  local quelle=${!variable:-}
  if [ -x "$ziel/bin/qt-cmake" ]; then
    if [ -z "$rezept" ] || [ "$(cat "$ziel/BUILT-WITH.txt" 2>/dev/null)" = "$rezept" ]; then
      echo "$ziel"
      exit 0
    fi
    echo "Das Qt in $ziel wurde nach einem anderen Rezept gemacht; es wird neu gemacht." >&2
    rm -rf "$ziel"
  fi
  [ -n "$quelle" ] || return 0
  if [ -d "$quelle" ]; then
    cp -a "$quelle" "$ziel"
  else
    tar -C "$(dirname "$ziel")" -xf "$quelle"
  fi
  [ -x "$ziel/bin/qt-cmake" ] || { echo "$variable holds no $(basename "$ziel")/bin/qt-cmake" >&2; exit 1; }
  if [ -n "$rezept" ]; then
    if [ ! -f "$ziel/BUILT-WITH.txt" ]; then
      echo "$variable: no BUILT-WITH.txt, the copy is taken unchecked" >&2
    elif [ "$(cat "$ziel/BUILT-WITH.txt")" != "$rezept" ]; then
      echo "$variable was made with another recipe than this machine's (< the copy, > here):" >&2
      diff <(cat "$ziel/BUILT-WITH.txt") <(echo "$rezept") >&2 || true
      rm -rf "$ziel"
      exit 1
    fi
  fi
  echo "$ziel"
  exit 0
}
