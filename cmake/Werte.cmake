# The values the test scripts, the Orca driver and the browser test need from
# the program (its title, version, addresses, maker and description, the main window's client area
# and where its controls lie, the width option's limits), written into the
# build folder as werte.sh (sourced by shell) and werte.json (Python,
# JavaScript). Each value keeps its one home: the forms for places and limits,
# this project's CMake settings for the rest; nothing here is typed twice.

set(_werte_main "${CMAKE_CURRENT_SOURCE_DIR}/src/forms/main.ui")
set(_werte_opt "${CMAKE_CURRENT_SOURCE_DIR}/src/forms/Opt.ui")
set(_werte_innen "${CMAKE_CURRENT_SOURCE_DIR}/src/forms/Innenansichtsfenster.ui")
set(_werte_info "${CMAKE_CURRENT_SOURCE_DIR}/src/forms/Info.ui")
set(_werte_aufgaben "${CMAKE_CURRENT_SOURCE_DIR}/src/forms/Aufgabenfenster.ui")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_werte_main}" "${_werte_opt}" "${_werte_innen}"
                                                               "${_werte_info}" "${_werte_aufgaben}")

# The forms keep each geometry on one line after its widget's opening tag; a
# child's place is relative to its parent, so the parents' offsets are added
# up to give places in the client area.
file(STRINGS "${_werte_main}" _zeilen REGEX "<widget |</widget>|name=\"geometry\"")
set(_stapel_x 0)
set(_stapel_y 0)
set(_namen "")
set(_ebene 0)
foreach(_z IN LISTS _zeilen)
  if(_z MATCHES "<widget class=\"[^\"]*\" name=\"([^\"]*)\"")
    math(EXPR _ebene "${_ebene} + 1")
    set(_name_${_ebene} "${CMAKE_MATCH_1}")
    list(GET _stapel_x -1 _px)
    list(GET _stapel_y -1 _py)
    list(APPEND _stapel_x ${_px})
    list(APPEND _stapel_y ${_py})
  elseif(_z MATCHES "</widget>")
    math(EXPR _ebene "${_ebene} - 1")
    list(REMOVE_AT _stapel_x -1)
    list(REMOVE_AT _stapel_y -1)
  elseif(_z MATCHES "<x>(-?[0-9]+)</x><y>(-?[0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height>")
    set(_x ${CMAKE_MATCH_1})
    set(_y ${CMAKE_MATCH_2})
    set(_b ${CMAKE_MATCH_3})
    set(_h ${CMAKE_MATCH_4})
    set(_n "${_name_${_ebene}}")
    if(_ebene EQUAL 1)
      # The window's own geometry is its client area.
      set(WERT_KLIENT_BREITE ${_b})
      set(WERT_KLIENT_HOEHE ${_h})
    else()
      list(LENGTH _stapel_x _tiefe)
      math(EXPR _eltern "${_tiefe} - 2")
      list(GET _stapel_x ${_eltern} _px)
      list(GET _stapel_y ${_eltern} _py)
      math(EXPR _ax "${_px} + ${_x}")
      math(EXPR _ay "${_py} + ${_y}")
      list(REMOVE_AT _stapel_x -1)
      list(REMOVE_AT _stapel_y -1)
      list(APPEND _stapel_x ${_ax})
      list(APPEND _stapel_y ${_ay})
      list(APPEND _namen "${_n}")
      set(_ort_${_n} "${_ax} ${_ay} ${_b} ${_h}")
    endif()
  endif()
endforeach()
if(NOT WERT_KLIENT_BREITE OR NOT _namen)
  message(FATAL_ERROR "Werte.cmake: no geometry found in ${_werte_main}")
endif()

file(STRINGS "${_werte_opt}" _grenzen REGEX "name=\"(minimum|maximum|value)\"")
foreach(_z IN LISTS _grenzen)
  if(_z MATCHES "name=\"minimum\"><number>([0-9]+)</number>")
    set(WERT_FELDBREITE_MIN ${CMAKE_MATCH_1})
  elseif(_z MATCHES "name=\"maximum\"><number>([0-9]+)</number>")
    set(WERT_FELDBREITE_MAX ${CMAKE_MATCH_1})
  elseif(_z MATCHES "name=\"value\"><number>([0-9]+)</number>")
    # The width field is the dialog's only field with a number.
    set(WERT_FELDBREITE ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT WERT_FELDBREITE_MIN OR NOT WERT_FELDBREITE_MAX OR NOT WERT_FELDBREITE)
  message(FATAL_ERROR "Werte.cmake: the width field's limits and value not found in ${_werte_opt}")
endif()

# _werte_fenster(FORM PREFIX): a window's title and size, its form's first
# title and geometry, as WERT_<PREFIX>_TITEL, _BREITE and _HOEHE.
function(_werte_fenster form prefix)
  file(STRINGS "${form}" _zeilen REGEX "name=\"(geometry|windowTitle)\"")
  foreach(_z IN LISTS _zeilen)
    if(NOT _breite AND _z MATCHES "<width>([0-9]+)</width><height>([0-9]+)</height>")
      set(_breite ${CMAKE_MATCH_1})
      set(_hoehe ${CMAKE_MATCH_2})
    elseif(_z MATCHES "name=\"windowTitle\"><string>([^<]+)</string>")
      set(_titel "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT _breite OR NOT _titel)
    message(FATAL_ERROR "Werte.cmake: a window's title and size not found in ${form}")
  endif()
  set(WERT_${prefix}_BREITE ${_breite} PARENT_SCOPE)
  set(WERT_${prefix}_HOEHE ${_hoehe} PARENT_SCOPE)
  set(WERT_${prefix}_TITEL "${_titel}" PARENT_SCOPE)
endfunction()
_werte_fenster("${_werte_innen}" INNENANSICHT)

# What must stay whole on the screen at the projector's scale: the main
# window (its client area and a menu bar) and its dialogs, each at 100 %, as
# the largest width and the largest height among them; and what a window
# system adds around a window (title bar and borders), which does not grow
# with the program's scale.
set(_menueleiste 24)
math(EXPR WERT_GANZ_BREITE "${WERT_KLIENT_BREITE}")
math(EXPR WERT_GANZ_HOEHE "${WERT_KLIENT_HOEHE} + ${_menueleiste}")
foreach(_form IN ITEMS "${_werte_opt}" "${_werte_info}")
  file(STRINGS "${_form}" _geo REGEX "name=\"geometry\"" LIMIT_COUNT 1)
  if(NOT _geo MATCHES "<width>([0-9]+)</width><height>([0-9]+)</height>")
    message(FATAL_ERROR "Werte.cmake: no size found in ${_form}")
  endif()
  if(CMAKE_MATCH_1 GREATER WERT_GANZ_BREITE)
    set(WERT_GANZ_BREITE ${CMAKE_MATCH_1})
  endif()
  if(CMAKE_MATCH_2 GREATER WERT_GANZ_HOEHE)
    set(WERT_GANZ_HOEHE ${CMAKE_MATCH_2})
  endif()
endforeach()
set(WERT_RAHMEN_BREITE 16)
set(WERT_RAHMEN_HOEHE 40)
_werte_fenster("${_werte_aufgaben}" AUFGABEN)

function(_werte_sh name wert)
  string(REPLACE "'" "'\\''" wert "${wert}")
  string(APPEND _sh "${name}='${wert}'\n")
  set(_sh "${_sh}" PARENT_SCOPE)
endfunction()
function(_werte_json wert ergebnis)
  string(REPLACE "\\" "\\\\" wert "${wert}")
  string(REPLACE "\"" "\\\"" wert "${wert}")
  set(${ergebnis} "\"${wert}\"" PARENT_SCOPE)
endfunction()

set(WERT_VERSION "${WARTOLIN_VERSION}")
set(_sh "# Written by CMake (cmake/Werte.cmake) at configuration; do not edit.\n")
_werte_sh(WERT_VERSION "${WERT_VERSION}")
# Windows' version record carries all four parts.
_werte_sh(WERT_DATEIVERSION "${PROJECT_VERSION}")
_werte_sh(WERT_TITEL "${WARTOLIN_TITEL}")
_werte_sh(WERT_WEBADRESSE "${WARTOLIN_WEBADRESSE}")
_werte_sh(WERT_HOMEPAGE "${WARTOLIN_HOMEPAGE}")
_werte_sh(WERT_HERSTELLER "${WARTOLIN_HERSTELLER}")
_werte_sh(WERT_BESCHREIBUNG "${WARTOLIN_BESCHREIBUNG}")
_werte_sh(WERT_DATEIBESCHREIBUNG "${WARTOLIN_DATEIBESCHREIBUNG}")
_werte_sh(WERT_KENNUNG "${WARTOLIN_KENNUNG}")
_werte_sh(WERT_KLIENT_BREITE "${WERT_KLIENT_BREITE}")
_werte_sh(WERT_KLIENT_HOEHE "${WERT_KLIENT_HOEHE}")
_werte_sh(WERT_FELDBREITE "${WERT_FELDBREITE}")
_werte_sh(WERT_FELDBREITE_MIN "${WERT_FELDBREITE_MIN}")
_werte_sh(WERT_FELDBREITE_MAX "${WERT_FELDBREITE_MAX}")
_werte_sh(WERT_INNENANSICHT_TITEL "${WERT_INNENANSICHT_TITEL}")
_werte_sh(WERT_INNENANSICHT_BREITE "${WERT_INNENANSICHT_BREITE}")
_werte_sh(WERT_INNENANSICHT_HOEHE "${WERT_INNENANSICHT_HOEHE}")
_werte_sh(WERT_GANZ_BREITE "${WERT_GANZ_BREITE}")
_werte_sh(WERT_GANZ_HOEHE "${WERT_GANZ_HOEHE}")
_werte_sh(WERT_RAHMEN_BREITE "${WERT_RAHMEN_BREITE}")
_werte_sh(WERT_RAHMEN_HOEHE "${WERT_RAHMEN_HOEHE}")
_werte_sh(WERT_AUFGABEN_TITEL "${WERT_AUFGABEN_TITEL}")
_werte_sh(WERT_AUFGABEN_BREITE "${WERT_AUFGABEN_BREITE}")
_werte_sh(WERT_AUFGABEN_HOEHE "${WERT_AUFGABEN_HOEHE}")
set(_json_orte "")
foreach(_n IN LISTS _namen)
  _werte_sh(WERT_${_n} "${_ort_${_n}}")
  string(REPLACE " " ";" _teile "${_ort_${_n}}")
  list(GET _teile 0 _x)
  list(GET _teile 1 _y)
  list(GET _teile 2 _b)
  list(GET _teile 3 _h)
  if(_json_orte)
    string(APPEND _json_orte ",\n")
  endif()
  string(APPEND _json_orte "    \"${_n}\": {\"x\": ${_x}, \"y\": ${_y}, \"breite\": ${_b}, \"hoehe\": ${_h}}")
endforeach()

_werte_json("${PROJECT_VERSION}" _j_DATEIVERSION)
foreach(_v VERSION TITEL WEBADRESSE HOMEPAGE HERSTELLER BESCHREIBUNG DATEIBESCHREIBUNG KENNUNG)
  if(_v STREQUAL "VERSION")
    _werte_json("${WERT_VERSION}" _j_${_v})
  else()
    _werte_json("${WARTOLIN_${_v}}" _j_${_v})
  endif()
endforeach()
set(_json "{
  \"version\": ${_j_VERSION},
  \"dateiversion\": ${_j_DATEIVERSION},
  \"titel\": ${_j_TITEL},
  \"webadresse\": ${_j_WEBADRESSE},
  \"homepage\": ${_j_HOMEPAGE},
  \"hersteller\": ${_j_HERSTELLER},
  \"beschreibung\": ${_j_BESCHREIBUNG},
  \"dateibeschreibung\": ${_j_DATEIBESCHREIBUNG},
  \"kennung\": ${_j_KENNUNG},
  \"klient\": {\"breite\": ${WERT_KLIENT_BREITE}, \"hoehe\": ${WERT_KLIENT_HOEHE}},
  \"innenansicht\": {\"titel\": \"${WERT_INNENANSICHT_TITEL}\", \"breite\": ${WERT_INNENANSICHT_BREITE}, \"hoehe\": ${WERT_INNENANSICHT_HOEHE}},
  \"aufgaben\": {\"titel\": \"${WERT_AUFGABEN_TITEL}\", \"breite\": ${WERT_AUFGABEN_BREITE}, \"hoehe\": ${WERT_AUFGABEN_HOEHE}},
  \"steuerelemente\": {
${_json_orte}
  },
  \"feldbreite\": {\"wert\": ${WERT_FELDBREITE}, \"min\": ${WERT_FELDBREITE_MIN}, \"max\": ${WERT_FELDBREITE_MAX}}
}
")
# Written only when changed, so that nothing that reads them is rebuilt for nothing.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/werte.sh.neu" "${_sh}")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/werte.json.neu" "${_json}")
configure_file("${CMAKE_CURRENT_BINARY_DIR}/werte.sh.neu" "${CMAKE_CURRENT_BINARY_DIR}/werte.sh" COPYONLY)
configure_file("${CMAKE_CURRENT_BINARY_DIR}/werte.json.neu" "${CMAKE_CURRENT_BINARY_DIR}/werte.json" COPYONLY)
