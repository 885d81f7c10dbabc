# Run by cpack on what it is about to pack, after stripping: drops the .comment section, the
# compilers' version notes, from every program and from every object of the library.
file(GLOB_RECURSE programme LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/mogelPartie"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/mogelPartie.exe" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.a")
# Written beside the tree and moved back: objcopy unpacks an archive into a temporary folder
# beside its output, and on disorderfs (a FUSE file system) it once left that folder behind, empty,
# in the package.
get_filename_component(daneben "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/../ohneKommentar" ABSOLUTE)
foreach(programm IN LISTS programme)
  execute_process(COMMAND ${CPACK_MOGELPARTIE_OBJCOPY} --remove-section=.comment ${programm} ${daneben}
    COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${daneben} ${programm})
endforeach()

# The builder's umask must not reach the packages: directories and programs 0755, the rest 0644.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
