# The static program carries the C library, the C++ library and the compiler's runtime. Debian
# wants the source packages of such code named, at the versions linked, in Built-Using: those of
# the archives this compiler links, as dpkg knows them. A cross library names in its own
# Built-Using what it was built from; of that, the C library's and the compiler's sources are
# carried over, not the assembler's nor the kernel headers', which put no code in a program.
set(MOGELPARTIE_EINGEBAUT "")
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY AND MOGELPARTIE_STATISCH AND NOT WIN32)
  foreach(archiv IN ITEMS libc.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archiv}
      OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH "${pfad}" pfad)
    execute_process(COMMAND ${DPKG_QUERY} -S ${pfad}
      OUTPUT_VARIABLE besitzer OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE fehler ERROR_QUIET)
    if(fehler)
      message(WARNING "No package holds ${pfad}; the game's package will not name it in Built-Using")
      continue()
    endif()
    # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a", with the architecture where several are installed.
    string(REGEX REPLACE ": /.*$" "" besitzer "${besitzer}")
    execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" ${besitzer}
      OUTPUT_VARIABLE quelle OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Built-Using}" ${besitzer}
      OUTPUT_VARIABLE herkunft OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ", *" ";" herkunft "${herkunft}")
    list(FILTER herkunft INCLUDE REGEX "^(glibc|gcc-[0-9]+) ")
    list(APPEND MOGELPARTIE_EINGEBAUT "${quelle}" ${herkunft})
  endforeach()
  list(REMOVE_ITEM MOGELPARTIE_EINGEBAUT "")
  list(REMOVE_DUPLICATES MOGELPARTIE_EINGEBAUT)
  list(JOIN MOGELPARTIE_EINGEBAUT ", " MOGELPARTIE_EINGEBAUT)
  message(STATUS "Built into the game: ${MOGELPARTIE_EINGEBAUT}")
endif()
