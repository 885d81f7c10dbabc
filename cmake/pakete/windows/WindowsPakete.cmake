# The Windows packages: the game as a zip and as an installer, each with the program, its README
# and its licence, and the console helper for MinGW-w64 programmers as a zip of its own.
# The program's width and the folder its installer offers, from its row in cmake/ziele.tsv.
set(CPACK_MOGELPARTIE_BITS ${MOGELPARTIE_ZIEL_bits})
set(CPACK_NSIS_INSTALL_ROOT "${MOGELPARTIE_ZIEL_programmordner}")
set(CPACK_SYSTEM_NAME win${CPACK_MOGELPARTIE_BITS})

set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_SPIEL_FILE_NAME mogelpartie-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_ARCHIVE_BIBLIOTHEK_FILE_NAME einundausgabe-dev-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})

# The installer holds the game alone (beimPacken/Einstellungen.cmake narrows it to that
# component), from our own template: CPack's own speaks every language but German first and adds
# pages and shortcuts the game has no use for.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME Mogelpartie)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Mogelpartie)
# One entry for every version, so that a newer one replaces it.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Mogelpartie)
set(CPACK_MOGELPARTIE_PROGRAMM mogelPartie.exe)
set(CPACK_NSIS_INSTALLED_ICON_NAME mogelPartie.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/mogelPartie/symbol/mogelPartie.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_MOGELPARTIE_HERAUSGEBER "${MOGELPARTIE_AUTOREN}")
set(CPACK_MOGELPARTIE_COPYRIGHT "${MOGELPARTIE_COPYRIGHT}")

# The program holds winpthreads and GCC's libstdc++ and libgcc: their licences go beside its own.
if(MOGELPARTIE_STATISCH)
  foreach(text IN ITEMS winpthreads GPL-3.0 GCC-exception-3.1)
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/pakete/lizenzen/LICENSE.${text}.txt DESTINATION . COMPONENT spiel)
  endforeach()
endif()

# The helper's licence beside its manual pages, which cmake/installieren/Bibliothek.cmake makes as HTML here.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/einundausgabe
  COMPONENT bibliothek)

# The installer's files one by one, in the order of ../inhalt.tsv, so that the order
# in which a file system lists them cannot change the installer; the uninstaller removes the same.
inhaltLesen(spielDateien spiel)
set(CPACK_MOGELPARTIE_NSIS_DATEIEN)
set(CPACK_MOGELPARTIE_NSIS_LOESCHEN)
foreach(datei IN LISTS spielDateien)
  if(datei MATCHES "[/@]")
    message(FATAL_ERROR "the installer knows only files at the top of its folder, not ${datei}")
  endif()
  string(APPEND CPACK_MOGELPARTIE_NSIS_DATEIEN "  File '\${INST_DIR}\\${datei}'\n")
  string(APPEND CPACK_MOGELPARTIE_NSIS_LOESCHEN "  Delete '\$INSTDIR\\${datei}'\n")
endforeach()
