# The browser edition: the same program as a folder of static files.
# Included from the top-level CMakeLists.txt when building with emscripten.

# The browser has no Qt installation to take the German texts from, so the
# catalogue is built into the program. It comes from the machine's own Qt,
# which the build needs anyway for its tools.
set(WARTOLIN_QT_TRANSLATIONS "" CACHE PATH "Folder holding qtbase_de.qm (empty: ask qtpaths6)")
if(NOT WARTOLIN_QT_TRANSLATIONS)
  find_program(WARTOLIN_QTPATHS NAMES qtpaths6 qtpaths REQUIRED)
  execute_process(COMMAND ${WARTOLIN_QTPATHS} --query QT_INSTALL_TRANSLATIONS
                  OUTPUT_VARIABLE WARTOLIN_QT_TRANSLATIONS OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS "${WARTOLIN_QT_TRANSLATIONS}/qtbase_de.qm")
  message(FATAL_ERROR "qtbase_de.qm not found in '${WARTOLIN_QT_TRANSLATIONS}' (Debian package qt6-translations-l10n)")
endif()
# Only the parts of it that this Qt can show (web/qt-uebersetzung.py): about a
# sixth of it, 50 KB less to fetch.
find_program(WARTOLIN_PYTHON NAMES python3 REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${WARTOLIN_QT_TRANSLATIONS}/qtbase_de.qm" "${CMAKE_SOURCE_DIR}/web/qt-uebersetzung.py")
execute_process(COMMAND ${WARTOLIN_PYTHON} "${CMAKE_SOURCE_DIR}/web/qt-uebersetzung.py"
                        "${WARTOLIN_QT_TRANSLATIONS}/qtbase_de.qm" "${CMAKE_CURRENT_BINARY_DIR}/qtbase_de.qm"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
qt_add_resources(Wartolin "uebersetzungen" PREFIX "/translations" BASE "${CMAKE_CURRENT_BINARY_DIR}"
                 FILES "${CMAKE_CURRENT_BINARY_DIR}/qtbase_de.qm")

# Qt links each of its resources whole. Widgets' common style alone brings
# 370 KB of PNG icons (the file dialog's drives and folders, standard buttons
# at 128 pixels), hardly smaller in gzip, of which the program's windows can
# ask for a few: the message boxes' symbols, the menu bar's overflow arrow,
# the title bars', the players' and the arrows' symbols. The program links
# its own copy of that resource under Qt's name with only those, taken from
# Qt's library (web/qt-bilder.py), so Qt's stays out of the link; the macOS
# style's icons are not linked at all (web/ohne-mac-bilder.cpp).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/qt-bilder.py")
get_target_property(_widgets_archiv Qt6::Widgets LOCATION)
execute_process(
  COMMAND ${WARTOLIN_PYTHON} "${CMAKE_SOURCE_DIR}/web/qt-bilder.py" "${_widgets_archiv}" qrc_qstyle.cpp.o
          "${CMAKE_BINARY_DIR}/qt-bilder"
          "^(information|warning|critical|question)-" "^toolbar-ext-" "^media-" "^(left|right)-"
          "^(titlebar-|closedock-|normalizedockup-|cleartext-|fusion_groupbox)"
  OUTPUT_VARIABLE _qt_bilder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" _qt_bilder "${_qt_bilder}")
list(TRANSFORM _qt_bilder PREPEND "${CMAKE_BINARY_DIR}/qt-bilder/")
qt_add_resources(Wartolin "qstyle" PREFIX "/" BASE "${CMAKE_BINARY_DIR}/qt-bilder" FILES ${_qt_bilder})
target_sources(Wartolin PRIVATE web/ohne-mac-bilder.cpp)

# Small to fetch: optimised for size (-Oz takes 28 KB more off the gzip
# download than -Os, which brings a first visit under 4 MB), no debug names,
# no source map.
target_link_options(Wartolin PRIVATE -Oz -g0)

# The page, the manifest and the service worker carry the program's name and
# version; the page and its script the main window's width with its frame
# (the client area from the form, cmake/Werte.cmake, and Qt for WebAssembly's
# frame of 4 pixels on each side).
math(EXPR WARTOLIN_FENSTERBREITE "${WERT_KLIENT_BREITE} + 2 * 4")
configure_file(web/index.html.in "${CMAKE_BINARY_DIR}/web/index.html" @ONLY)
configure_file(web/wartolin-seite.js.in "${CMAKE_BINARY_DIR}/web/wartolin-seite.js" @ONLY)
configure_file(web/manifest.webmanifest.in "${CMAKE_BINARY_DIR}/web/manifest.webmanifest" @ONLY)

# The page hands settings to the program as environment variables, which the
# loader writes into the runtime's ENV.
set_target_properties(Wartolin PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "ENV")
