# What the package checkers share: the checker itself, and the packages that cpack made.

# werkzeug(NAME): the checker NAME, which Debian's package of that name holds, in ${NAME}.
function(werkzeug name)
  find_program(${name} ${name})
  if(NOT ${name})
    message(FATAL_ERROR "${name} is not installed (Debian: apt-get install ${name}), so the packages go unchecked")
  endif()
endfunction()

# gepackt(ERGEBNIS MUSTER): the packages in BAUBAUM, exactly one for each of PAKETE
# (comma-separated), <paket> in MUSTER standing for its name: a second one lying about would be
# checked in place of, or beside, the one just made.
function(gepackt ergebnis muster)
  set(gefunden)
  string(REPLACE "," ";" pakete "${PAKETE}")
  foreach(paket IN LISTS pakete)
    string(REPLACE "<paket>" "${paket}" glob "${muster}")
    file(GLOB datei ${BAUBAUM}/${glob})
    list(LENGTH datei anzahl)
    if(NOT anzahl EQUAL 1)
      message(FATAL_ERROR "not one ${glob} in ${BAUBAUM}, but ${anzahl}: packed yet?")
    endif()
    list(APPEND gefunden ${datei})
  endforeach()
  set(${ergebnis} ${gefunden} PARENT_SCOPE)
endfunction()
