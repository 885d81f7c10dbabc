# Builds for another Linux machine with Debian's cross compiler for MOGELPARTIE_TRIPLET (such as
# aarch64-linux-gnu), links every program statically, and runs what it builds under qemu's
# user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
# The compiler checks run in projects of their own, which must see the triplet too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MOGELPARTIE_TRIPLET)
if(NOT MOGELPARTIE_TRIPLET)
  message(FATAL_ERROR "MOGELPARTIE_TRIPLET names the target, such as aarch64-linux-gnu")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../Ziel.cmake)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${MOGELPARTIE_TRIPLET})
set(CMAKE_C_COMPILER ${MOGELPARTIE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MOGELPARTIE_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${MOGELPARTIE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static like the game, so that the tests too run without the target's libraries at hand.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's name for the machine, which its packages carry, and its multiarch folder name, where
# they put its libraries (GNUInstallDirs derives that only for the machine it runs on).
execute_process(COMMAND dpkg-architecture -t${MOGELPARTIE_TRIPLET} -qDEB_HOST_ARCH
  OUTPUT_VARIABLE MOGELPARTIE_ARCHITEKTUR OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-architecture -t${MOGELPARTIE_TRIPLET} -qDEB_HOST_MULTIARCH
  OUTPUT_VARIABLE CMAKE_LIBRARY_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries")
find_program(QEMU qemu-${MOGELPARTIE_ZIEL_qemu}-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU})
