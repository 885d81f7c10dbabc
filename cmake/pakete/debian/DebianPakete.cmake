# The Debian packages' fields, whose descriptions the RPMs take too; and, where the files are laid
# out as Debian wants, what it asks of every package: the licence in its machine-readable form
# and the changelog, in the package's documentation folder.
if(NOT WIN32 AND MOGELPARTIE_PAKETSTIL STREQUAL "debian")
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE lizenztext)
  string(STRIP "${lizenztext}" lizenztext)
  string(REPLACE "\n\n" "\n.\n" lizenztext "${lizenztext}")
  string(REPLACE "\n" "\n " lizenztext " ${lizenztext}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in debian/copyright @ONLY)
  # The game's copyright also names the licences of the libraries its static program holds.
  include(${CMAKE_CURRENT_LIST_DIR}/Eingebaut.cmake)
  set(copyrightSpiel debian/copyright)
  if(MOGELPARTIE_EINGEBAUT)
    # Its paragraph names the program by its path in the package, below the root.
    string(REGEX REPLACE "^/" "" spielPfad "${CMAKE_INSTALL_FULL_BINDIR}/mogelPartie")
    file(READ ${CMAKE_CURRENT_LIST_DIR}/copyright-eingebaut.in eingebautLizenzen)
    string(CONFIGURE "${eingebautLizenzen}" eingebautLizenzen @ONLY)
    string(STRIP "${eingebautLizenzen}" eingebautLizenzen)
    set(eingebautLizenzen "\n\n${eingebautLizenzen}")
    set(copyrightSpiel debian/spiel/copyright)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${copyrightSpiel} @ONLY)
  endif()
  execute_process(COMMAND gzip -9 -n -c ${MOGELPARTIE_CHANGELOG}
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  foreach(komponente IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${komponente} name)
    set(copyright debian/copyright)
    if(komponente STREQUAL spiel)
      set(copyright ${copyrightSpiel})
    endif()
    # A distribution's package has its own changelog (u in ../inhalt.tsv).
    set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
    if(MOGELPARTIE_VERTEILUNG)
      set(changelog)
    endif()
    install(FILES ${PROJECT_BINARY_DIR}/${copyright} ${changelog}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${name}_PACKAGE_NAME}
      COMPONENT ${komponente})
  endforeach()
  # What a programmer starts from: a small program that uses every operation of the helper.
  install(FILES ${PROJECT_SOURCE_DIR}/tests/verbraucher/verbraucher.cpp
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_NAME}/examples
    COMPONENT bibliothek)
  # Only for the upstream package's static program.
  if(NOT MOGELPARTIE_VERTEILUNG)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME mogelpartie COMPONENT spiel)
  endif()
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

# CPack writes neither Multi-Arch nor Built-Using: each goes on a line of its own after a field
# it does write. The helper's package holds its library in the multiarch folder and otherwise
# only files that are the same on every machine, so that its packages install side by side.
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
if(MOGELPARTIE_EINGEBAUT)
  set(CPACK_DEBIAN_SPIEL_PACKAGE_SOURCE "${CPACK_DEBIAN_PACKAGE_SOURCE}\nBuilt-Using: ${MOGELPARTIE_EINGEBAUT}")
endif()
set(CPACK_DEBIAN_BIBLIOTHEK_DESCRIPTION "${einUndAusgabeBeschreibung}
A static C++20 library for small console programs, such as those written when
learning to program: it writes texts to standard output unchanged, reads lines
of standard input as texts, whole numbers, truth values or decimal numbers
(with a comma or a full stop), formats like printf, draws random numbers and
ends a program with a notice that keeps its console window open until Return.
No exception and no message crosses its interface. With a CMake package and a
pkg-config file.")

