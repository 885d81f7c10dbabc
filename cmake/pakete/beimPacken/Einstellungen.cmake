# Read by cpack before each kind of package.

# Its archives take their times from SOURCE_DATE_EPOCH; a zip stores them in the local time of
# whoever packs, so it packs in UTC.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_MOGELPARTIE_ZEITSTEMPEL}")
set(ENV{TZ} UTC)

# The Debian packages would otherwise all begin their descriptions with the game's summary;
# this value is the one cpack knows to leave out.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
endif()

# rpm's scripts run in LANG=C, where `file` writes a letter beyond ASCII in a path as octal
# escapes: brp-strip-static-archive would then not find the library in a build path such as
# Mögel/. LC_ALL outranks LANG.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(ENV{LC_ALL} C.UTF-8)
endif()

# The installer is for players: the game alone, installed as a whole.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_MONOLITHIC_INSTALL ON)
  list(TRANSFORM CPACK_INSTALL_CMAKE_PROJECTS REPLACE "^ALL$" spiel)
endif()

# The source package from a git checkout holds what git tracks at HEAD, as `git archive` writes
# it: with the commit's time in cmake/bauen/zeitstempel.txt, which a tree without history reads.
# Only the source package's settings name directories to copy.
if(CPACK_INSTALLED_DIRECTORIES)
  list(GET CPACK_BUILD_SOURCE_DIRS 0 quelle)
  file(REAL_PATH "${quelle}" quelle)
  # A tree unpacked from this package may lie inside another project's checkout.
  execute_process(COMMAND git rev-parse --show-toplevel WORKING_DIRECTORY "${quelle}"
    OUTPUT_VARIABLE wurzel OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE keinGit ERROR_QUIET)
  if(NOT keinGit AND wurzel STREQUAL quelle)
    execute_process(COMMAND git status --porcelain --untracked-files=no WORKING_DIRECTORY "${quelle}"
      OUTPUT_VARIABLE geaendert COMMAND_ERROR_IS_FATAL ANY)
    if(geaendert)
      message(WARNING "The source package holds HEAD, without the changes not committed:\n${geaendert}")
    endif()
    set(exportiert "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/HEAD")
    file(REMOVE_RECURSE "${exportiert}")
    file(MAKE_DIRECTORY "${exportiert}")
    execute_process(COMMAND git archive HEAD WORKING_DIRECTORY "${quelle}"
      COMMAND tar -x -C "${exportiert}" COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_INSTALLED_DIRECTORIES "${exportiert};/")
    set(CPACK_IGNORE_FILES "")
  endif()
endif()
