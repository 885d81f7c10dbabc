# Installs one component of the build to a folder of its own, as cpack does before packing, and
# compares the files it holds, by their paths below the folder, with the package's list.
file(REMOVE_RECURSE ${ORDNER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BAUBAUM} --component ${KOMPONENTE} --prefix ${ORDNER}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE ${ORDNER} ${ORDNER}/*)
list(SORT dateien)
file(STRINGS ${LISTE} erwartet)
list(SORT erwartet)
if(NOT dateien STREQUAL erwartet)
  list(JOIN dateien "\n  " gefunden)
  list(JOIN erwartet "\n  " gesucht)
  message(FATAL_ERROR "${KOMPONENTE} holds\n  ${gefunden}\nbut its list says\n  ${gesucht}")
endif()
