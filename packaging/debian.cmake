# The Debian package for Linux rooms (`cpack -G DEB` in the build folder, see
# scripts/test-deb.sh): what `cmake --install` puts under /usr, its manual page
# and the files Debian asks of every package; the dependencies are worked out
# from the binary by dpkg-shlibdeps.
set(WARTOLIN_DEB_VERSION "${WARTOLIN_VERSION}")
set(WARTOLIN_DEB_MAINTAINER "${WARTOLIN_HERSTELLER} <wartolin@example.org>")

set(paket "${CMAKE_CURRENT_BINARY_DIR}/debian")
file(MAKE_DIRECTORY "${paket}")
configure_file(resources/debian/changelog.in "${paket}/changelog" @ONLY)
# groff writes the umlaut of "März" as an escape, as the page does its own.
string(REPLACE "ä" "\\[:a]" WARTOLIN_DATUM_MAN "${WARTOLIN_DATUM_MONAT}")
configure_file(resources/wartolin.1 "${paket}/wartolin.1" @ONLY)
# The terms of use have one home, NUTZUNGSBEDINGUNGEN.txt; the copyright file
# carries their text below its title, as Debian's format wants it.
file(STRINGS NUTZUNGSBEDINGUNGEN.txt _bedingungen ENCODING UTF-8)
list(REMOVE_AT _bedingungen 0)
set(WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5 "")
foreach(_zeile IN LISTS _bedingungen)
  if(_zeile STREQUAL "" AND WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5 STREQUAL "")
    continue()
  elseif(_zeile STREQUAL "")
    string(APPEND WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5 " .\n")
  else()
    string(APPEND WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5 " ${_zeile}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5 "${WARTOLIN_NUTZUNGSBEDINGUNGEN_DEP5}")
configure_file(resources/debian/copyright "${paket}/copyright" @ONLY)
find_program(WARTOLIN_GZIP gzip REQUIRED)
foreach(datei changelog wartolin.1)
  # As Debian wants them: maximum compression, no time stamp.
  execute_process(COMMAND ${WARTOLIN_GZIP} -9nf "${paket}/${datei}" RESULT_VARIABLE ergebnis)
  if(ergebnis)
    message(FATAL_ERROR "gzip failed on ${paket}/${datei}")
  endif()
endforeach()
# The same page for the program's own name.
file(CREATE_LINK wartolin.1.gz "${paket}/Wartolin.1.gz" SYMBOLIC)
install(FILES "${paket}/wartolin.1.gz" "${paket}/Wartolin.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${paket}/copyright" "${paket}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wartolin)
# The teachers' guide, once scripts/anleitung.sh has put it together in the
# build folder from the tests' pictures (./test.sh --all does before packaging).
install(DIRECTORY "${CMAKE_BINARY_DIR}/anleitung/" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wartolin OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wartolin)
set(CPACK_PACKAGE_VENDOR "${WARTOLIN_HERSTELLER}")
set(CPACK_PACKAGE_VERSION "${WARTOLIN_DEB_VERSION}")
set(CPACK_PACKAGE_CONTACT "${WARTOLIN_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WARTOLIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${WARTOLIN_BESCHREIBUNG}\n${WARTOLIN_BESCHREIBUNG_LANG}")
include(CPack)
