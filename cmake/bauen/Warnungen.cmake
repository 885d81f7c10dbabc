# The warnings every C++ target of this tree is built with, linked PRIVATE; -Werror behind the
# option CI turns on.
add_library(einUndAusgabe_warnungen INTERFACE)
target_compile_options(einUndAusgabe_warnungen INTERFACE
  -Wall -Wextra -Wpedantic
  -Wconversion -Wsign-conversion  # byte counts and numbers narrowed without a word
  -Wshadow                        # a local hiding a member or another local
  -Wold-style-cast                # casts that say nothing about what they may do
  -Wnon-virtual-dtor              # a seam deleted through its interface
  -Wcast-qual                     # const lost on the way to a system call
  -Wimplicit-fallthrough
  $<$<BOOL:${MOGELPARTIE_WARNUNGEN_ALS_FEHLER}>:-Werror>)
