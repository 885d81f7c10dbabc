# Debian's own checker on the packages that cpack made in BAUBAUM, one of each of PAKETE (comma-separated).
include(${CMAKE_CURRENT_LIST_DIR}/Gepackt.cmake)
werkzeug(lintian)
gepackt(debs "<paket>_*.deb")
execute_process(COMMAND ${lintian} --pedantic -I --fail-on error,warning ${debs} RESULT_VARIABLE urteil)
if(NOT urteil EQUAL 0)
  message(FATAL_ERROR "lintian: errors or warnings")
endif()
message("lintian: no error, no warning")
