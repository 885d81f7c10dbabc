# Removes the counts of earlier runs, so that the check sees only this run's tests.
file(GLOB_RECURSE zaehler "${VERZEICHNIS}/*.gcda")
if(zaehler)
  file(REMOVE ${zaehler})
endif()
