#!/usr/bin/env bash
# Makes a Qt for WebAssembly (qtbase: Core, Gui, Widgets, Test, the browser
# platform plugin; single-threaded, static) and prints the folder it is in.
#
# A ready copy is taken from WARTOLIN_QT_WASM (a .tar.xz archive holding
# qt6-wasm/, or such a folder) when its BUILT-WITH.txt names this very recipe
# (source, compiler, features, fonts). Otherwise it is built once from
# Debian's own source of the Qt the Linux build uses (Debian's patches
# applied), with Debian's emscripten and the Linux Qt as host tools, into the
# cache (about 20 minutes on two cores).
#   web/qt-wasm.sh            the folder, made or taken
#   web/qt-wasm.sh --rezept   only prints the recipe (what BUILT-WITH.txt holds)
set -euo pipefail
aufruf="Aufruf: web/qt-wasm.sh [--rezept]
Baut ein Qt für WebAssembly in den Cache-Ordner;
--rezept gibt nur das Rezept aus."
optionen=--rezept
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
hier=$(cd "$(dirname "$0")" && pwd)
cache=${WARTOLIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wartolin}
ziel=$cache/qt6-wasm
# emscripten runs node for its optimiser, which looks for Debian's modules only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
unset EMSDK

# --- the recipe: everything that decides what the Qt holds ------------------
# Features the program does not use; each one off makes the download smaller.
features_aus=(sql network dbus printsupport concurrent xml icu filedialog graphicsview textodfwriter
  textmarkdownreader textmarkdownwriter jpeg gif ico mdiarea calendarwidget datetimeedit fontdialog
  colordialog wizard undocommand undogroup undostack undoview splashscreen lcdnumber dial columnview
  harfbuzz style_stylesheet completer fontcombobox textbrowser syntaxhighlighter movie
  imageformat_bmp imageformat_ppm imageformat_xbm tabletevent gestures)
# Qt's own copies instead of the machine's (there are none for WebAssembly).
system_aus=(zlib pcre2 harfbuzz freetype libpng libjpeg doubleconversion)
# The two fonts built into the browser platform are cut to Latin with all its
# extensions, Greek, Cyrillic, punctuation, currency, arrows, mathematical
# operators and geometric shapes: without HarfBuzz scripts that need shaping
# would not be laid out right anyway.
schrift_bereiche=U+0020-007E,U+00A0-024F,U+0259,U+02B0-02FF,U+0300-036F,U+0370-03FF,U+0400-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FFFD
schriften=(src/3rdparty/wasm/DejaVuSans.ttf src/3rdparty/wasm/DejaVuSansMono.ttf)

paketversion() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "(nicht installiert)"; }
rezept() {
  local debian
  debian=$(. /etc/os-release && echo "Debian ${VERSION_ID:-$VERSION_CODENAME}")
  echo "source: qt6-base $(paketversion qt6-base-dev) ($debian), Debian's patches applied"
  echo "compiler: emscripten $(paketversion emscripten) ($debian)"
  echo "features off: ${features_aus[*]}"
  echo "system libraries off: ${system_aus[*]}"
  echo "fonts: ${schriften[0]} and $(basename "${schriften[1]}") subset to $schrift_bereiche"
  echo "after install: QtPublicWasmToolchainHelpers.cmake (emcc from PATH without EMSDK); QT_SKIP_AUTO_PLUGIN_INCLUSION defaults to OFF; bin/target_qt.conf host paths"
}
if [ "${1:-}" = --rezept ]; then rezept; exit 0; fi

# A Qt in the cache or a ready copy is used only when it was made with this
# recipe: another source, compiler or feature list gives another program.
pruefe_rezept() {
  local ordner=$1 woher=$2
  if ! diff <(rezept) "$ordner/BUILT-WITH.txt" >&2; then
    echo "$woher was not made with the recipe of web/qt-wasm.sh (lines above: < recipe, > its BUILT-WITH.txt)" >&2
    return 1
  fi
}
mkdir -p "$cache"
if [ -x "$ziel/bin/qt-cmake" ]; then
  if pruefe_rezept "$ziel" "$ziel"; then echo "$ziel"; exit 0; fi
  echo "$ziel is made anew" >&2
  rm -rf "$ziel"
fi
if [ -n "${WARTOLIN_QT_WASM:-}" ]; then
  probe=$cache/qt6-wasm-probe
  rm -rf "$probe" && mkdir -p "$probe"
  if [ -d "$WARTOLIN_QT_WASM" ]; then
    cp -a "$WARTOLIN_QT_WASM" "$probe/qt6-wasm"
  else
    tar -C "$probe" -xf "$WARTOLIN_QT_WASM"
  fi
  [ -x "$probe/qt6-wasm/bin/qt-cmake" ] || { echo "WARTOLIN_QT_WASM holds no qt6-wasm/bin/qt-cmake" >&2; exit 1; }
  pruefe_rezept "$probe/qt6-wasm" "WARTOLIN_QT_WASM ($WARTOLIN_QT_WASM)" || exit 1
  mv "$probe/qt6-wasm" "$ziel"
  rm -rf "$probe"
  echo "$ziel"
  exit 0
fi

# --- building it -------------------------------------------------------------
for befehl in emcc dpkg-source; do
  command -v "$befehl" >/dev/null || { echo "$befehl is missing (Debian packages emscripten, dpkg-dev)" >&2; exit 1; }
done
python3 -c 'import fontTools' 2>/dev/null || { echo "fontTools is missing (Debian package python3-fonttools)" >&2; exit 1; }
orig=$("$hier/../scripts/qt-source.sh" "$cache")
dsc=$(compgen -G "$(dirname "$orig")/qt6-base_*.dsc" | head -n 1)
baum=$cache/qtbase-src-wasm
rm -rf "$baum"
# Debian's patches are part of the Qt the Linux build uses.
dpkg-source --no-check -x "$dsc" "$baum" >&2
for schrift in "${schriften[@]}"; do
  python3 -m fontTools.subset "$baum/$schrift" --unicodes="$schrift_bereiche" --layout-features='*' \
    --glyph-names --notdef-outline --name-IDs='*' --output-file="$baum/$schrift.teil" >&2
  mv "$baum/$schrift.teil" "$baum/$schrift"
done

# Qt's configure wants an SDK folder whose .emscripten names the compiler's
# root; Debian's package has none, so a stand-in points at its emcc.
sdk=$cache/emsdk-stand-in
rm -rf "$sdk" && mkdir -p "$sdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$sdk/.emscripten"
ln -s "$(command -v emcc)" "$sdk/upstream/emscripten/emcc"

bau=$cache/qtbase-build-wasm
rm -rf "$bau"
schalter=()
for f in "${features_aus[@]}"; do schalter+=("-DFEATURE_$f=OFF"); done
for s in "${system_aus[@]}"; do schalter+=("-DFEATURE_system_$s=OFF"); done
EMSDK=$sdk cmake -S "$baum" -B "$bau" -G Ninja >&2 \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_INSTALL_PREFIX="$ziel" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_openssl=no "${schalter[@]}"
EMSDK=$sdk nice -n 10 cmake --build "$bau" -j"$(nproc)" >&2
cmake --install "$bau" >&2
python3 - "$ziel" <<'PY'
import re, sys
ziel = sys.argv[1]
def aendere(pfad, f):
    s = open(pfad).read()
    n = f(s)
    open(pfad, "w").write(n)
# A project using this copy needs no SDK folder: without EMSDK the helpers
# take emcc from PATH (Debian's toolchain file is found on its own).
def helfer(s):
    anfang = "function(__qt_internal_get_emroot_path_suffix_from_emsdk_env out_var)\n"
    zusatz = ('    # Without an SDK folder (Debian\'s emscripten package) emcc is on PATH.\n'
              '    if(NOT DEFINED ENV{EMSDK} OR "$ENV{EMSDK}" STREQUAL "")\n'
              '        set(${out_var} "" PARENT_SCOPE)\n'
              '        return()\n'
              '    endif()\n')
    alt = '    if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Windows")\n        set(EXECUTE_COMMANDPATH "$ENV{EMSDK}/${emroot_path}/emcc.bat")'
    neu = ('    if(NOT DEFINED ENV{EMSDK} OR "$ENV{EMSDK}" STREQUAL "")\n        set(EXECUTE_COMMANDPATH "emcc")\n'
           '    elseif(CMAKE_HOST_SYSTEM_NAME STREQUAL "Windows")\n        set(EXECUTE_COMMANDPATH "$ENV{EMSDK}/${emroot_path}/emcc.bat")')
    if zusatz in s:
        return s
    assert anfang in s and alt in s, "Qt's wasm helpers have changed; see web/qt-wasm.sh"
    return s.replace(anfang, anfang + zusatz).replace(alt, neu)
aendere(ziel + "/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake", helfer)
# Debian skips the automatic import of static plugins by default (right for
# its shared Qt, whose plugins come in other packages); here it would leave
# the browser platform plugin out of every program.
def plugins(s):
    n = re.sub(r"(if\(NOT DEFINED QT_SKIP_AUTO_PLUGIN_INCLUSION\)\n\s*set\(QT_SKIP_AUTO_PLUGIN_INCLUSION )ON\)", r"\1OFF)", s)
    assert "set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)" in n, "Debian's plugin default has changed; see web/qt-wasm.sh"
    return n
for datei in ("Qt6/QtPlugins.cmake.in", "Qt6Gui/Qt6GuiPlugins.cmake", "Qt6Widgets/Qt6WidgetsPlugins.cmake"):
    aendere(ziel + "/lib/cmake/" + datei, plugins)
# The host tools are the Linux Qt's, where Debian puts them.
def conf(s):
    s = re.sub(r"(?m)^HostPrefix=.*$", "HostPrefix=/usr", s)
    return re.sub(r"(?m)^HostData=.*$", "HostData=lib/x86_64-linux-gnu/qt6", s)
aendere(ziel + "/bin/target_qt.conf", conf)
PY
rezept >"$ziel/BUILT-WITH.txt"
rm -rf "$bau" "$baum" "$sdk"
echo "$ziel"
