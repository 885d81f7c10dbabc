# The packages: a Debian package and a tarball from Linux, a zip from the Windows build.
set(CPACK_PACKAGE_NAME mogelpartie)
set(CPACK_PACKAGE_VENDOR "mogelPartie")
set(CPACK_PACKAGE_CONTACT "Seed 97bc0aeb maintainers <maintainers@users.noreply.c-seed-97bc0aeb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game in German against a computer that cheats")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# Every package is made with the build's one time stamp, so that it comes out the same each time.
set(CPACK_MOGELPARTIE_ZEITSTEMPEL ${MOGELPARTIE_ZEITSTEMPEL})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PaketZeit.cmake)
# Strip leaves the compilers' version notes; they tell a player nothing.
set(CPACK_MOGELPARTIE_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaketProgrammeSaeubern.cmake)

if(NOT WIN32)
  # What Debian asks of every package: the licence in its machine-readable form, a changelog of
  # the one version, both in the package's documentation folder, and the checker's overrides.
  set(dokumente ${CMAKE_INSTALL_DATAROOTDIR}/doc/mogelpartie)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE lizenztext)
  string(STRIP "${lizenztext}" lizenztext)
  string(REPLACE "\n\n" "\n.\n" lizenztext "${lizenztext}")
  string(REPLACE "\n" "\n " lizenztext " ${lizenztext}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in debian/copyright @ONLY)
  string(TIMESTAMP changelogDatum "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in debian/changelog @ONLY)
  execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${dokumente} COMPONENT spiel)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME mogelpartie COMPONENT spiel)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The program is linked statically and needs nothing else.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# The synopsis comes from the summary above; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The computer never picks a secret number: it keeps only the range of numbers
still consistent with its earlier answers and answers every guess with zu tief
or zu hoch, whichever leaves the larger part standing. The player wins by
narrowing the range down to one number and naming it, which takes seven
attempts with best play. All texts are in German; the game reads its standard
input line by line, so it can be played in a terminal or through pipes.")

include(CPack)
