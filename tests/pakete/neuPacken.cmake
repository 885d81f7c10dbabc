# What cpack runs on its packages (cmake/pakete/beimPacken/NeuPacken.cmake), on a small .deb in
# ORDNER: with a time stamp it packs it again under its name; where it fails, with an empty one,
# no package is left under that name.
file(REMOVE_RECURSE ${ORDNER})
file(WRITE ${ORDNER}/baum/DEBIAN/control "Package: probe\nVersion: 1\nArchitecture: all\n"
  "Maintainer: Probe <probe@example.org>\nInstalled-Size: 1\nDescription: probe\n")
file(WRITE ${ORDNER}/baum/usr/share/doc/probe/liesmich "probe\n")
set(paket ${ORDNER}/probe_1_all.deb)

foreach(stempel IN ITEMS 0 "")
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${ORDNER}/baum ${paket} OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${stempel}
      ${CMAKE_COMMAND} -DCPACK_PACKAGE_FILES=${paket} -P ${SKRIPT}
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
  file(GLOB uebrig RELATIVE ${ORDNER} ${ORDNER}/probe_1_all.deb?*)
  if(stempel STREQUAL "")
    if(status EQUAL 0 OR EXISTS ${paket})
      message(SEND_ERROR "with an empty time stamp it ended with ${status} and left ${paket}")
    endif()
  elseif(NOT status EQUAL 0 OR NOT EXISTS ${paket} OR uebrig)
    message(SEND_ERROR "with time stamp ${stempel} it ended with ${status}, left ${uebrig} beside the package")
  endif()
endforeach()
