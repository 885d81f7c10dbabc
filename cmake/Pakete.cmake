# The packages: from Linux a Debian package for the game and one for the console helper, and a
# tarball of both; from the Windows build a zip of the game.
set(CPACK_PACKAGE_NAME mogelpartie)
set(CPACK_PACKAGE_VENDOR "mogelPartie")
set(CPACK_PACKAGE_CONTACT "Seed 97bc0aeb maintainers <maintainers@users.noreply.c-seed-97bc0aeb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game in German against a computer that cheats")
set(CPACK_STRIP_FILES ON)

# Every package is made with the build's one time stamp, so that it comes out the same each time.
set(CPACK_MOGELPARTIE_ZEITSTEMPEL ${MOGELPARTIE_ZEITSTEMPEL})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PaketEinstellungen.cmake)
# Strip leaves the compilers' version notes; they tell a user nothing.
set(CPACK_MOGELPARTIE_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaketSaeubern.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaketeNeuPacken.cmake)

set(CPACK_DEBIAN_SPIEL_PACKAGE_NAME mogelpartie)
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_NAME libeinundausgabe-dev)

if(WIN32)
  set(CPACK_COMPONENTS_ALL spiel)
else()
  set(CPACK_COMPONENTS_ALL spiel bibliothek)
  # What Debian asks of every package: the licence in its machine-readable form and a changelog
  # of the one version, in the package's documentation folder.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE lizenztext)
  string(STRIP "${lizenztext}" lizenztext)
  string(REPLACE "\n\n" "\n.\n" lizenztext "${lizenztext}")
  string(REPLACE "\n" "\n " lizenztext " ${lizenztext}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in debian/copyright @ONLY)
  string(TIMESTAMP changelogDatum "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in debian/changelog @ONLY)
  execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  foreach(komponente IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${komponente} name)
    install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${name}_PACKAGE_NAME}
      COMPONENT ${komponente})
  endforeach()
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME mogelpartie COMPONENT spiel)
endif()

if(MOGELPARTIE_ARCHITEKTUR)
  # Built for another machine: its packages say so, in Debian's name for it.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MOGELPARTIE_ARCHITEKTUR})
  set(CPACK_SYSTEM_NAME Linux-${MOGELPARTIE_ARCHITEKTUR})
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE mogelpartie)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The program is linked statically and needs nothing else; the helper is a static library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)

set(CPACK_DEBIAN_SPIEL_PACKAGE_SECTION games)
# Each description's first line is its package's synopsis.
set(CPACK_DEBIAN_SPIEL_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
The computer never picks a secret number: it keeps only the range of numbers
still consistent with its earlier answers and answers every guess with zu tief
or zu hoch, whichever leaves the larger part standing. The player wins by
narrowing the range down to one number and naming it, which takes seven
attempts with best play. All texts are in German; the game reads its standard
input line by line, so it can be played in a terminal or through pipes.")

set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_BIBLIOTHEK_DESCRIPTION "${einUndAusgabeBeschreibung}
A static C++20 library for small console programs, such as those written when
learning to program: it writes texts to standard output unchanged, reads lines
of standard input as texts, whole numbers, truth values or decimal numbers
(with a comma or a full stop), formats like printf, draws random numbers and
ends a program with a notice that keeps its console window open until Return.
No exception and no message crosses its interface. With a CMake package and a
pkg-config file.")

include(CPack)
