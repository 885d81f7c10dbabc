# rpmlint with the project's settings (EINSTELLUNGEN) on the RPMs that cpack made in BAUBAUM, one of
# each of PAKETE (comma-separated). It fails only on errors, so its verdict must say none of anything.
include(${CMAKE_CURRENT_LIST_DIR}/Gepackt.cmake)
werkzeug(rpmlint)
gepackt(rpms "<paket>-[0-9]*.rpm")
execute_process(COMMAND ${rpmlint} -c ${EINSTELLUNGEN} ${rpms} OUTPUT_VARIABLE urteil ERROR_VARIABLE urteil)
message("${urteil}")
string(FIND "${urteil}" " 0 errors, 0 warnings, 0 badness;" ohne)
if(ohne EQUAL -1)
  message(FATAL_ERROR "rpmlint: not 0 errors, 0 warnings, 0 badness")
endif()
