#!/usr/bin/env bash
# Makes a Qt for 64-bit Windows (qtbase: Core, Gui, Widgets, Test, the
# Windows platform and style plugins) and prints the folder it is in.
#
# A ready copy is taken from WARTOLIN_QT_MINGW (a .tar.xz archive holding
# qt6-mingw64/, or such a folder). Otherwise it is cross-built once from
# Debian's own source of the Qt the Linux build uses, with the Linux Qt as
# host tools, into the cache (about half an hour on two cores).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
cache=${WARTOLIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wartolin}
ziel=$cache/qt6-mingw64
mkdir -p "$cache"

# shellcheck source=../scripts/qt-fertig.sh
. "$hier/../scripts/qt-fertig.sh"
nimm_fertiges_qt "$ziel" WARTOLIN_QT_MINGW

baum=$cache/qtbase-src
rm -rf "$baum" && mkdir -p "$baum"
tar -C "$baum" --strip-components=1 -xf "$("$hier/../scripts/qt-source.sh" "$cache")"
# With OpenGL off, the Windows platform plugin still reaches for the dynamic
# GL classes; Debian's tree drops wintab.h, so tablet events stay off too.
sed -i 's/QT_CONFIG(dynamicgl)/(QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl))/' \
  "$baum/src/plugins/platforms/windows/qwindowswindow.cpp"

bau=$cache/qtbase-build
rm -rf "$bau"
aus=(sql network dbus opengl printsupport concurrent xml vulkan icu tabletevent)
schalter=()
for f in "${aus[@]}"; do schalter+=("-DFEATURE_$f=OFF"); done
for s in zlib pcre2 harfbuzz freetype libpng libjpeg doubleconversion; do schalter+=("-DFEATURE_system_$s=OFF"); done
cmake -S "$baum" -B "$bau" -G Ninja >&2 \
  -DCMAKE_TOOLCHAIN_FILE="$hier/mingw64-toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$ziel" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_openssl=no "${schalter[@]}"
cmake --build "$bau" -j"$(nproc)" >&2
cmake --install "$bau" >&2
find "$ziel" \( -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} + >&2
# The copy is relocatable: its toolchain file comes with it.
cp "$hier/mingw64-toolchain.cmake" "$ziel/lib/cmake/Qt6/mingw64-toolchain.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file "[^"]*")|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw64-toolchain.cmake")|' \
  "$ziel/lib/cmake/Qt6/qt.toolchain.cmake"
rm -rf "$bau" "$baum"
echo "$ziel"
