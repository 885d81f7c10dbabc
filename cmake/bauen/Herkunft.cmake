# The one time stamp of a build, so that two builds of the same commit give the same bytes:
# SOURCE_DATE_EPOCH where the caller set it, else the commit time that `git archive` wrote into
# zeitstempel.txt, else the time of the last commit, else now (a tree with neither still builds,
# but then not reproducibly).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(MOGELPARTIE_ZEITSTEMPEL "$ENV{SOURCE_DATE_EPOCH}")
else()
  # Read before git: an exported tree may lie inside another project's checkout.
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/zeitstempel.txt MOGELPARTIE_ZEITSTEMPEL LIMIT_COUNT 1)
  if(NOT MOGELPARTIE_ZEITSTEMPEL MATCHES "^[0-9]+$")
    unset(MOGELPARTIE_ZEITSTEMPEL)
    find_package(Git QUIET)
    if(Git_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE MOGELPARTIE_ZEITSTEMPEL OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    endif()
  endif()
  if(NOT MOGELPARTIE_ZEITSTEMPEL MATCHES "^[0-9]+$")
    message(WARNING "Neither an exported time stamp nor git history: the build takes the time of now")
    string(TIMESTAMP MOGELPARTIE_ZEITSTEMPEL "%s" UTC)
  endif()
  # string(TIMESTAMP) below reads it from here; only this configure run and its children see it.
  set(ENV{SOURCE_DATE_EPOCH} "${MOGELPARTIE_ZEITSTEMPEL}")
endif()
string(TIMESTAMP MOGELPARTIE_DATUM "%Y-%m-%d" UTC)

# Who holds the copyright, as the licence says it; the packages and the Windows program quote it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE MOGELPARTIE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) ([0-9]+) (.*)$" "\\1" MOGELPARTIE_JAHR "${MOGELPARTIE_COPYRIGHT}")
string(REGEX REPLACE "^Copyright \\(c\\) ([0-9]+) (.*)$" "\\2" MOGELPARTIE_AUTOREN "${MOGELPARTIE_COPYRIGHT}")
