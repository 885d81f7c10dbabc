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

# The source package, mogelpartie-VERSION.tar.gz as distributions fetch it: from a git checkout
# what HEAD holds (beimPacken/Einstellungen.cmake), else this tree without its build trees.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git(/|$)")
foreach(baum IN ITEMS ${PROJECT_SOURCE_DIR}/build ${PROJECT_BINARY_DIR})
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" baum "${baum}")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "^${baum}/")
endforeach()

# The packages' names, by which the tests name their lists too.
set(CPACK_DEBIAN_SPIEL_PACKAGE_NAME mogelpartie)
set(CPACK_DEBIAN_BIBLIOTHEK_PACKAGE_NAME libeinundausgabe-dev)

include(${CMAKE_CURRENT_LIST_DIR}/Inhalt.cmake)

set(CPACK_COMPONENTS_ALL spiel bibliothek)

# Each package's list, which the package tests compare with what the build installs; NAME-paket.txt
# adds what the packaging tool adds itself, for the package probe (.ci/paketProbe).
string(TOLOWER "${CMAKE_BUILD_TYPE}" bauart)  # the name of one of the CMake package's files
if(NOT bauart)
  set(bauart noconfig)
endif()
foreach(komponente IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${komponente} name)
  foreach(art IN ITEMS "" MIT_ZUSAETZEN)
    inhaltLesen(pfade ${komponente} ${art})
    list(JOIN pfade "\n" liste)
    set(datei pakete/${CPACK_DEBIAN_${name}_PACKAGE_NAME}.txt)
    if(art)
      set(datei pakete/${CPACK_DEBIAN_${name}_PACKAGE_NAME}-paket.txt)
    endif()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${datei} CONTENT "${liste}\n" @ONLY)
  endforeach()
endforeach()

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
