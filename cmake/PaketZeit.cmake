# Read by cpack before each package: its archives take their times from SOURCE_DATE_EPOCH.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_MOGELPARTIE_ZEITSTEMPEL}")
