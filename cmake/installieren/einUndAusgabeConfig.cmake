include(${CMAKE_CURRENT_LIST_DIR}/einUndAusgabeTargets.cmake)
