# Builds the consumer with nothing but the compiler and the flags pkg-config gives for the helper
# installed below PREFIX, as a program without CMake would, then compares what it writes.
# Without pkg-config this way is untested, which is a failure, not a test to skip.
find_program(pkgConfig pkg-config)
if(NOT pkgConfig)
  message(FATAL_ERROR "pkg-config is not installed (Debian: apt-get install pkg-config), so the consumer cannot be built by its flags")
endif()
file(GLOB pcOrdner LIST_DIRECTORIES true ${PREFIX}/lib*/pkgconfig ${PREFIX}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} "${pcOrdner}")
execute_process(COMMAND ${pkgConfig} --cflags --libs einUndAusgabe OUTPUT_VARIABLE flaggen
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flaggen UNIX_COMMAND "${flaggen}")
separate_arguments(eigene UNIX_COMMAND "${FLAGGEN}")
file(MAKE_DIRECTORY ${ZIEL})
execute_process(COMMAND ${COMPILER} ${eigene} -std=c++20 -o ${ZIEL}/verbraucher ${ORDNER}/verbraucher.cpp ${flaggen}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAMM=${ZIEL}/verbraucher -DORDNER=${ORDNER}
  -P ${ORDNER}/vergleichen.cmake COMMAND_ERROR_IS_FATAL ANY)
