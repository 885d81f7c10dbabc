# Removes the counts of earlier runs, so that the check sees only this run's tests.
cmake_minimum_required(VERSION 3.25)  # symbolic links, such as a wine prefix's drives, not followed
file(GLOB_RECURSE zaehler "${VERZEICHNIS}/*.gcda")
if(zaehler)
  file(REMOVE ${zaehler})
endif()
