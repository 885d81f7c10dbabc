# Runs PROGRAMM on the answers in ORDNER/eingabe and compares every byte it writes with ORDNER/erwartet.
get_filename_component(ausgabe ${PROGRAMM} DIRECTORY)
set(ausgabe ${ausgabe}/ausgabe)
execute_process(COMMAND ${PROGRAMM} INPUT_FILE ${ORDNER}/eingabe OUTPUT_FILE ${ausgabe} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ausgabe} ${ORDNER}/erwartet RESULT_VARIABLE anders)
if(anders)
  message(FATAL_ERROR "${PROGRAMM} wrote other bytes than ${ORDNER}/erwartet: see ${ausgabe}")
endif()
