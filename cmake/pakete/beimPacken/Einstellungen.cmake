# Read by cpack before each kind of package.

# Its archives take their times from SOURCE_DATE_EPOCH; a zip stores them in the local time of
# whoever packs, so it packs in UTC.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_MOGELPARTIE_ZEITSTEMPEL}")
set(ENV{TZ} UTC)

# The Debian packages would otherwise all begin their descriptions with the game's summary;
# this value is the one cpack knows to leave out.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
endif()

# rpm's scripts run in LANG=C, where `file` writes a letter beyond ASCII in a path as octal
# escapes: brp-strip-static-archive would then not find the library in a build path such as
# Mögel/. LC_ALL outranks LANG.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(ENV{LC_ALL} C.UTF-8)
endif()

# The installer is for players: the game alone, installed as a whole.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_MONOLITHIC_INSTALL ON)
  list(TRANSFORM CPACK_INSTALL_CMAKE_PROJECTS REPLACE "^ALL$" spiel)
endif()
