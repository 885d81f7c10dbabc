# The one time stamp of a build, so that two builds of the same commit give the same bytes:
# SOURCE_DATE_EPOCH where the caller set it, else the commit time that `git archive` wrote into
# zeitstempel.txt, else the time of the last commit, else now (a tree with neither still builds,
# but then not reproducibly). Set but empty counts as unset: `SOURCE_DATE_EPOCH=$stempel` with
# nothing in it.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(MOGELPARTIE_ZEITSTEMPEL "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT MOGELPARTIE_ZEITSTEMPEL MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${MOGELPARTIE_ZEITSTEMPEL}\", not a number of seconds since 1970")
  endif()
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
endif()
# string(TIMESTAMP) reads it from here; only this configure run and its children see it.
set(ENV{SOURCE_DATE_EPOCH} "${MOGELPARTIE_ZEITSTEMPEL}")

# The release date is the version's own, that of its entry in the changelog, however late it is
# built: MOGELPARTIE_FREIGABEDATUM as YYYY-MM-DD, MOGELPARTIE_FREIGABEDATUM_RPM as an RPM
# changelog writes it.
set(MOGELPARTIE_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/pakete/debian/changelog)
file(READ ${MOGELPARTIE_CHANGELOG} changelog)
string(REPLACE "." "\\." version "${PROJECT_VERSION}")
set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(JOIN monate "|" monatsnamen)
if(NOT "\n${changelog}\n" MATCHES
   "\nmogelpartie \\(${version}\\)[^\n]*\n((  [^\n]*)?\n)* -- [^\n]+  (Mon|Tue|Wed|Thu|Fri|Sat|Sun), ([0-9][0-9]?) (${monatsnamen}) ([0-9][0-9][0-9][0-9]) [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9][0-9][0-9][0-9]\n")
  message(FATAL_ERROR "${MOGELPARTIE_CHANGELOG} has no entry for version ${PROJECT_VERSION} with a "
    "date as `date -R` writes it; its date is the version's release date.")
endif()
set(wochentag ${CMAKE_MATCH_3})
set(tag ${CMAKE_MATCH_4})
set(jahr ${CMAKE_MATCH_6})
list(FIND monate ${CMAKE_MATCH_5} monat)
math(EXPR monat "${monat} + 1")
foreach(zahl IN ITEMS tag monat)
  string(LENGTH "${${zahl}}" stellen)
  if(stellen EQUAL 1)
    set(${zahl} 0${${zahl}})
  endif()
endforeach()
set(MOGELPARTIE_FREIGABEDATUM ${jahr}-${monat}-${tag})
set(MOGELPARTIE_FREIGABEDATUM_RPM "${wochentag} ${CMAKE_MATCH_5} ${tag} ${jahr}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MOGELPARTIE_CHANGELOG})

# Who holds the copyright, as the licence says it; the packages and the Windows program quote it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE MOGELPARTIE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) ([0-9]+) (.*)$" "\\1" MOGELPARTIE_JAHR "${MOGELPARTIE_COPYRIGHT}")
string(REGEX REPLACE "^Copyright \\(c\\) ([0-9]+) (.*)$" "\\2" MOGELPARTIE_AUTOREN "${MOGELPARTIE_COPYRIGHT}")
