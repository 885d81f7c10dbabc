# The packages: from Linux a Debian package for the game and one for the console helper, and a
# tarball of both; from the Windows build a zip and an installer of the game and a zip of the
# helper (windows/). Each family has its folder here; what cpack itself runs while it packs is in
# beimPacken/.
set(CPACK_PACKAGE_NAME mogelpartie)
set(CPACK_PACKAGE_VENDOR "mogelPartie")
set(CPACK_PACKAGE_CONTACT "Seed 97bc0aeb maintainers <maintainers@users.noreply.c-seed-97bc0aeb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game in German against a computer that cheats")
set(CPACK_STRIP_FILES ON)
# cpack reads these settings back as CMake code: escaped, so that a backslash of a Windows path or
# a $ of NSIS stays what it is.
set(CPACK_VERBATIM_VARIABLES ON)

# Every package is made with the build's one time stamp, so that it comes out the same each time.
set(CPACK_MOGELPARTIE_ZEITSTEMPEL ${MOGELPARTIE_ZEITSTEMPEL})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/beimPacken/Einstellungen.cmake)
# Strip leaves the compilers' version notes; they tell a user nothing.
set(CPACK_MOGELPARTIE_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/beimPacken/Saeubern.cmake
  ${CMAKE_CURRENT_LIST_DIR}/beimPacken/RpmZeiten.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/beimPacken/NeuPacken.cmake)

# The packages' names, by which the tests name their lists too.
set(CPACK_DEBIAN_SPIEL_PACKAGE_NAME mogelpartie)
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_NAME libeinundausgabe-dev)

set(MOGELPARTIE_PAKETSTIL debian CACHE STRING
  "Whose rules the installed files follow: debian (copyright, changelog, lintian overrides), rpm (the licence where %license puts it) or arch (none of them: the PKGBUILD installs the licence)")
set_property(CACHE MOGELPARTIE_PAKETSTIL PROPERTY STRINGS debian rpm arch)

set(CPACK_COMPONENTS_ALL spiel bibliothek)

if(MOGELPARTIE_ARCHITEKTUR)
  # Built for another machine: its packages say so, in Debian's name for it.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MOGELPARTIE_ARCHITEKTUR})
  set(CPACK_SYSTEM_NAME Linux-${MOGELPARTIE_ARCHITEKTUR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/debian/DebianPakete.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/rpm/RpmPakete.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/arch/ArchPaket.cmake)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/WindowsPakete.cmake)
endif()
include(CPack)
