# Run by cpack before it packs: gives every file the build's time stamp, as the other generators'
# archives do. rpm 4.18 can only clamp later times to it, so a file checked out earlier would
# carry its own time into the RPM.
if(CPACK_GENERATOR STREQUAL "RPM")
  execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @${CPACK_MOGELPARTIE_ZEITSTEMPEL} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
