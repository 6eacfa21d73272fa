#!/usr/bin/env bash
# Makes a Qt for 64-bit Windows (qtbase: Core, Gui, Widgets, Test, the
# Windows platform and style plugins) and prints the folder it is in.
#
# A ready copy is taken from WARTOLIN_QT_MINGW (a .tar.xz archive holding
# qt6-mingw64/, or such a folder). Otherwise it is cross-built once from
# Debian's own source of the Qt the Linux build uses (Debian's patches
# applied), with the Linux Qt as host tools and Debian's MinGW-w64, into the
# cache (about 40 minutes on two cores). The copy's BUILT-WITH.txt names
# the recipe; a ready copy made with another one is refused.
#   qt-mingw.sh            prints the Qt's folder (made or taken first)
#   qt-mingw.sh --rezept   prints only the recipe a copy's BUILT-WITH.txt must
#                          state on this machine (for a copy made elsewhere)
set -euo pipefail
aufruf="Aufruf: windows/qt-mingw.sh [--rezept]
Baut ein Qt für 64-Bit-Windows in den Cache-Ordner;
--rezept gibt nur das Rezept dieser Maschine aus."
optionen=--rezept
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
hier=$(cd "$(dirname "$0")" && pwd)
cache=${WARTOLIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wartolin}
ziel=$cache/qt6-mingw64
mkdir -p "$cache"

aus=(sql network dbus opengl printsupport concurrent xml vulkan icu tabletevent)
systembibliotheken=(zlib pcre2 harfbuzz freetype libpng libjpeg doubleconversion)
# The recipe, as BUILT-WITH.txt states it: the Qt source is the one the host
# Qt (the build's tools) comes from, the compiler this system's MinGW-w64.
rezept() { # Debian source version
  local debian gcc
  debian=$(. /etc/os-release && echo "$VERSION_ID")
  gcc=$(x86_64-w64-mingw32-g++-posix -dumpversion)
  echo "source: qt6-base $1 (Debian $debian), Debian's patches applied"
  echo "compiler: MinGW-w64 GCC ${gcc%%[.-]*} (posix threads), g++-mingw-w64-x86-64-posix (Debian $debian)"
  echo "features off: ${aus[*]}"
  echo "system libraries off: ${systembibliotheken[*]}"
  echo "source change: src/plugins/platforms/windows/qwindowswindow.cpp QT_CONFIG(dynamicgl) -> (QT_CONFIG(dynamicgl) && QT_CONFIG(opengl))"
  echo "after install: DLLs stripped; toolchain file in lib/cmake/Qt6; qt.toolchain.cmake points at it; bin/target_qt.conf host paths"
}
host_qt=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
  { echo "The Linux Qt is missing (qt6-base-dev): it supplies the build's tools" >&2; exit 1; }
if [ "${1:-}" = --rezept ]; then
  rezept "$host_qt"
  exit 0
fi

# shellcheck source=../scripts/qt-fertig.sh
. "$hier/../scripts/qt-fertig.sh"
nimm_fertiges_qt "$ziel" WARTOLIN_QT_MINGW "$(rezept "$host_qt")"

baum=$cache/qtbase-src
rm -rf "$baum" && mkdir -p "$baum"
orig=$("$hier/../scripts/qt-source.sh" "$cache")
tar -C "$baum" --strip-components=1 -xf "$orig"
# Debian's patches, in Debian's order.
debian=$(compgen -G "$(dirname "$orig")/qt6-base_*.debian.tar.xz" | sort -V | tail -n 1)
quelle_version=$(basename "$debian" .debian.tar.xz); quelle_version=${quelle_version#qt6-base_}
tar -C "$baum" -xf "$debian"
if [ -f "$baum/debian/patches/series" ]; then
  grep -v -e '^#' -e '^[[:space:]]*$' "$baum/debian/patches/series" | while read -r patch _; do
    patch -d "$baum" -p1 --quiet --forward <"$baum/debian/patches/$patch" >&2
  done
fi
# With OpenGL off, the Windows platform plugin still reaches for the dynamic
# GL classes; Debian's tree drops wintab.h, so tablet events stay off too.
sed -i 's/QT_CONFIG(dynamicgl)/(QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl))/' \
  "$baum/src/plugins/platforms/windows/qwindowswindow.cpp"

bau=$cache/qtbase-build
rm -rf "$bau"
schalter=()
for f in "${aus[@]}"; do schalter+=("-DFEATURE_$f=OFF"); done
for s in "${systembibliotheken[@]}"; do schalter+=("-DFEATURE_system_$s=OFF"); done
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
# The host tools are the system's, wherever the copy is unpacked.
sed -i -e 's|^HostPrefix=.*|HostPrefix=/usr|' -e 's|^HostData=.*|HostData=lib/x86_64-linux-gnu/qt6|' \
  "$ziel/bin/target_qt.conf"
rezept "$quelle_version" >"$ziel/BUILT-WITH.txt"
rm -rf "$bau" "$baum"
echo "$ziel"
