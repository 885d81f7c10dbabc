# The one reader of inhalt.tsv, what every package holds.
include_guard(GLOBAL)
set(MOGELPARTIE_PAKETSTIL debian CACHE STRING
  "Whose rules the installed files follow: debian (copyright, changelog, lintian overrides), rpm (the licence where %license puts it) or arch (none of them: the PKGBUILD installs the licence)")
set_property(CACHE MOGELPARTIE_PAKETSTIL PROPERTY STRINGS debian rpm arch)
set(inhaltStil ${MOGELPARTIE_PAKETSTIL})
if(WIN32)
  set(inhaltStil windows)
endif()

# inhaltLesen(PFADE KOMPONENTE [MIT_ZUSAETZEN]): the paths that this layout's package of the
# component holds, in the table's order, as the table writes them; with MIT_ZUSAETZEN also those
# that the packaging tool adds. PFADEVerweise gets, for each, the page that it links to, or -.
function(inhaltLesen pfade komponente)
  # The columns by the names in the table's last comment line.
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/inhalt.tsv kopf REGEX "^# path\t")
  string(REPLACE "\t" ";" kopf "${kopf}")
  list(FIND kopf ${inhaltStil} spalte)
  list(FIND kopf "link to" verweisSpalte)
  if(spalte LESS 2)
    message(FATAL_ERROR "cmake/pakete/inhalt.tsv has no column for the layout ${inhaltStil}")
  endif()
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/inhalt.tsv zeilen REGEX "^[^#]")
  set(gefunden)
  set(verweise)
  foreach(zeile IN LISTS zeilen)
    string(REPLACE "\t" ";" spalten "${zeile}")
    list(GET spalten 0 pfad)
    list(GET spalten 1 teil)
    list(GET spalten ${spalte} marke)
    list(GET spalten ${verweisSpalte} verweis)
    if(teil STREQUAL komponente AND (marke STREQUAL "x" OR (marke STREQUAL "+" AND ARGN STREQUAL "MIT_ZUSAETZEN")))
      list(APPEND gefunden "${pfad}")
      list(APPEND verweise "${verweis}")
    endif()
  endforeach()
  set(${pfade} "${gefunden}" PARENT_SCOPE)
  set(${pfade}Verweise "${verweise}" PARENT_SCOPE)
endfunction()
