#!/usr/bin/env bash
# Makes a Qt for WebAssembly (qtbase: Core, Gui, Widgets, Test, the browser
# platform plugin; single-threaded, static) and prints the folder it is in.
#
# A ready copy is taken from WARTOLIN_QT_WASM (a .tar.xz archive holding
# qt6-wasm/, or such a folder). Otherwise it is built once from Debian's own
# source of the Qt the Linux build uses, with Debian's emscripten and the
# Linux Qt as host tools, into the cache (about half an hour on two cores).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
cache=${WARTOLIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wartolin}
ziel=$cache/qt6-wasm
mkdir -p "$cache"
# emscripten runs node for its optimiser, which looks for Debian's modules only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
unset EMSDK

# shellcheck source=../scripts/qt-fertig.sh
. "$hier/../scripts/qt-fertig.sh"
nimm_fertiges_qt "$ziel" WARTOLIN_QT_WASM

baum=$cache/qtbase-src-wasm
rm -rf "$baum" && mkdir -p "$baum"
tar -C "$baum" --strip-components=1 -xf "$("$hier/../scripts/qt-source.sh" "$cache")"

# Qt's configure wants an SDK folder whose .emscripten names the compiler's
# root; Debian's package has none, so a stand-in points at its emcc.
sdk=$cache/emsdk-stand-in
rm -rf "$sdk" && mkdir -p "$sdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$sdk/.emscripten"
ln -s "$(command -v emcc)" "$sdk/upstream/emscripten/emcc"

bau=$cache/qtbase-build-wasm
rm -rf "$bau"
aus=(sql network dbus printsupport concurrent xml icu)
schalter=()
for f in "${aus[@]}"; do schalter+=("-DFEATURE_$f=OFF"); done
for s in zlib pcre2 harfbuzz freetype libpng libjpeg doubleconversion; do schalter+=("-DFEATURE_system_$s=OFF"); done
EMSDK=$sdk cmake -S "$baum" -B "$bau" -G Ninja >&2 \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_INSTALL_PREFIX="$ziel" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_openssl=no "${schalter[@]}"
EMSDK=$sdk cmake --build "$bau" -j"$(nproc)" >&2
cmake --install "$bau" >&2
# A project using this copy needs no SDK folder: without EMSDK the helpers
# take emcc from PATH (Debian's toolchain file is found on its own).
python3 - "$ziel/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake" <<'PY'
import sys
p = sys.argv[1]
s = open(p).read()
anfang = "function(__qt_internal_get_emroot_path_suffix_from_emsdk_env out_var)\n"
zusatz = ('    # Without an SDK folder (Debian\'s emscripten package) emcc is on PATH.\n'
          '    if(NOT DEFINED ENV{EMSDK} OR "$ENV{EMSDK}" STREQUAL "")\n'
          '        set(${out_var} "" PARENT_SCOPE)\n'
          '        return()\n'
          '    endif()\n')
alt = '    if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Windows")\n        set(EXECUTE_COMMANDPATH "$ENV{EMSDK}/${emroot_path}/emcc.bat")'
neu = ('    if(NOT DEFINED ENV{EMSDK} OR "$ENV{EMSDK}" STREQUAL "")\n        set(EXECUTE_COMMANDPATH "emcc")\n'
       '    elseif(CMAKE_HOST_SYSTEM_NAME STREQUAL "Windows")\n        set(EXECUTE_COMMANDPATH "$ENV{EMSDK}/${emroot_path}/emcc.bat")')
if zusatz not in s:
    assert anfang in s and alt in s, "Qt's wasm helpers have changed; see web/qt-wasm.sh"
    s = s.replace(anfang, anfang + zusatz).replace(alt, neu)
    open(p, "w").write(s)
PY
rm -rf "$bau" "$baum" "$sdk"
echo "$ziel"
