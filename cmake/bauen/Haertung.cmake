# What Debian builds every program with: faults that overrun memory end the program instead of
# steering it. Each flag only where the compiler has it for this target.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection MOGELPARTIE_HAT_STACK_CLASH)
check_cxx_compiler_flag(-fcf-protection MOGELPARTIE_HAT_CF_PROTECTION)
add_library(einUndAusgabe_haertung INTERFACE)
target_compile_options(einUndAusgabe_haertung INTERFACE
  -fstack-protector-strong          # a canary before the return address of each function with arrays or address-taken locals
  -Wformat -Werror=format-security  # a format string that is not a literal and has no arguments
  $<$<BOOL:${MOGELPARTIE_HAT_STACK_CLASH}>:-fstack-clash-protection>  # a large frame jumping over the guard page
  $<$<BOOL:${MOGELPARTIE_HAT_CF_PROTECTION}>:-fcf-protection>)        # jumps and returns to other than their marked targets (x86)
# Checks the C library's copying and formatting against the sizes the compiler knows; it needs
# optimisation, and the builder's own setting of it, if any, stands.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  target_compile_definitions(einUndAusgabe_haertung INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
# The relocated data made read-only, with every symbol bound, before the program starts. Windows'
# linker has no such thing; MinGW's sets ASLR and no-execute data by default.
if(NOT WIN32)
  target_link_options(einUndAusgabe_haertung INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
# MinGW's compiler links its stack protector's library (libssp) only when linking is told too.
target_link_options(einUndAusgabe_haertung INTERFACE -fstack-protector-strong)
