# The release date in the forms its files want, from WARTOLIN_DATUM
# (YYYY-MM-DD): WARTOLIN_DATUM_RFC2822 for the Debian changelog,
# WARTOLIN_DATUM_MONAT ("Dezember 2026") for the manual page and
# WARTOLIN_DATUM_JAHR for the copyright. Worked out here rather than by
# `date`, so that a build gives the same files on every machine.

if(NOT WARTOLIN_DATUM MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "WARTOLIN_DATUM '${WARTOLIN_DATUM}' is no date of the form YYYY-MM-DD")
endif()
set(_jahr ${CMAKE_MATCH_1})
set(_monat ${CMAKE_MATCH_2})
set(_tag ${CMAKE_MATCH_3})
string(REGEX REPLACE "^0" "" _monat "${_monat}")
string(REGEX REPLACE "^0" "" _tag "${_tag}")
if(_monat LESS 1 OR _monat GREATER 12 OR _tag LESS 1 OR _tag GREATER 31)
  message(FATAL_ERROR "WARTOLIN_DATUM '${WARTOLIN_DATUM}' is no date of the form YYYY-MM-DD")
endif()

# Days since 1970-01-01 of the Gregorian calendar, by counting years from
# March, so that the leap day comes last.
if(_monat LESS_EQUAL 2)
  math(EXPR _j "${_jahr} - 1")
  math(EXPR _m "${_monat} + 9")
else()
  set(_j ${_jahr})
  math(EXPR _m "${_monat} - 3")
endif()
math(EXPR _era "${_j} / 400")
math(EXPR _yoe "${_j} - ${_era} * 400")
math(EXPR _doy "(153 * ${_m} + 2) / 5 + ${_tag} - 1")
math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
math(EXPR _tage "${_era} * 146097 + ${_doe} - 719468")
# 1970-01-01 was a Thursday.
math(EXPR _wochentag "(${_tage} + 4) % 7")

set(_wochentage Sun Mon Tue Wed Thu Fri Sat)
set(_monate_en Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(_monate_de Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
list(GET _wochentage ${_wochentag} _wt)
math(EXPR _mi "${_monat} - 1")
list(GET _monate_en ${_mi} _men)
list(GET _monate_de ${_mi} _mde)
if(_tag LESS 10)
  set(_tag "0${_tag}")
endif()
set(WARTOLIN_DATUM_RFC2822 "${_wt}, ${_tag} ${_men} ${_jahr} 12:00:00 +0000")
set(WARTOLIN_DATUM_MONAT "${_mde} ${_jahr}")
set(WARTOLIN_DATUM_JAHR "${_jahr}")
