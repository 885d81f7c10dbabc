# The tree configured again as builders do, in one folder, one run after the other: with
# SOURCE_DATE_EPOCH unset, set but empty, and 400 days after this build's time stamp. Every file
# that carries the release date comes out as in this build; the packages' time stamp follows
# SOURCE_DATE_EPOCH, and empty is the same as unset.
# QUELLE the tree, BAUBAUM this build, ORDNER the new build, ZEITSTEMPEL this build's stamp.
set(datiert spiel/mogelPartie.6 rpm/changelog debian/changelog.gz)
file(GLOB andere RELATIVE ${BAUBAUM} ${BAUBAUM}/spiel/*.metainfo.xml ${BAUBAUM}/handbuch/*.3)
list(APPEND datiert ${andere})
math(EXPR spaeterGebaut "${ZEITSTEMPEL} + 400 * 86400")

set(faelle ohne leer spaeter)
set(umgebungen --unset=SOURCE_DATE_EPOCH SOURCE_DATE_EPOCH= SOURCE_DATE_EPOCH=${spaeterGebaut})
file(REMOVE_RECURSE ${ORDNER})
foreach(fall umgebung IN ZIP_LISTS faelle umgebungen)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${umgebung}
      ${CMAKE_COMMAND} -S ${QUELLE} -B ${ORDNER} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
      -DBUILD_TESTING=OFF -DMOGELPARTIE_PAKETSTIL=${PAKETSTIL}
    OUTPUT_QUIET ERROR_VARIABLE meldungen RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configured with ${umgebung}, the tree fails:\n${meldungen}")
  endif()
  foreach(datei IN LISTS datiert)
    if(NOT EXISTS ${BAUBAUM}/${datei} AND NOT EXISTS ${ORDNER}/${datei})
      continue()  # not made in this layout
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BAUBAUM}/${datei} ${ORDNER}/${datei}
      RESULT_VARIABLE verschieden)
    if(verschieden)
      message(SEND_ERROR "configured with ${umgebung}, ${datei} is not this build's")
    endif()
  endforeach()
  file(STRINGS ${ORDNER}/CPackConfig.cmake zeile REGEX "^set\\(CPACK_MOGELPARTIE_ZEITSTEMPEL ")
  string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ${fall} "${zeile}")
endforeach()

if(NOT leer STREQUAL ohne)
  message(SEND_ERROR "with SOURCE_DATE_EPOCH empty the packages' stamp is \"${leer}\", unset ${ohne}")
endif()
if(NOT spaeter STREQUAL spaeterGebaut)
  message(SEND_ERROR "with SOURCE_DATE_EPOCH=${spaeterGebaut} the packages' stamp is \"${spaeter}\"")
endif()
