# Run by cpack on the packages it has made. cpack takes owners and the order of entries from the
# file system, and a .deb's ar members' modes from the umask; so each package is unpacked and
# packed again in one form, whoever builds it and wherever: entries sorted by name, owned by
# root, directories and programs 0755, the rest 0644, every time the build's time stamp.
set(zeitstempel "$ENV{SOURCE_DATE_EPOCH}")

# auspacken(ROH BAUM): ROH a package as cpack made it, PAKET.roh.
function(auspacken roh baum)
  file(REMOVE_RECURSE "${baum}")
  if(roh MATCHES "\\.deb\\.roh$")
    execute_process(COMMAND dpkg-deb --raw-extract "${roh}" "${baum}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(MAKE_DIRECTORY "${baum}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${roh}" WORKING_DIRECTORY "${baum}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  execute_process(COMMAND chmod -R u=rwX,go=rX "${baum}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${baum}" -exec touch -h -d "@${zeitstempel}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Installed-Size as dpkg-gencontrol counts it: each file in whole KiB, each directory (the root
# too) as one; not from the sizes that directories happen to have on this file system.
function(installiertGross baum)
  set(kib 1)
  file(GLOB_RECURSE eintraege LIST_DIRECTORIES true RELATIVE "${baum}" "${baum}/*")
  foreach(eintrag IN LISTS eintraege)
    set(pfad "${baum}/${eintrag}")
    if(eintrag MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK "${pfad}")
      file(READ_SYMLINK "${pfad}" ziel)
      string(LENGTH "${ziel}" groesse)
    elseif(IS_DIRECTORY "${pfad}")
      set(groesse 1)
    else()
      file(SIZE "${pfad}" groesse)
    endif()
    math(EXPR kib "${kib} + (${groesse} + 1023) / 1024")
  endforeach()
  file(READ "${baum}/DEBIAN/control" steuerung)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" steuerung "${steuerung}")
  file(WRITE "${baum}/DEBIAN/control" "${steuerung}")
endfunction()

foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "\\.(deb|tar\\.gz|zip)$")
    continue()
  endif()
  # Under its name only once it is packed again: where a step fails, what cpack made is left as
  # PAKET.roh, and no package that looks finished.
  set(roh "${paket}.roh")
  set(neu "${paket}.neu")
  set(baum "${paket}.baum")
  file(RENAME "${paket}" "${roh}")
  auspacken("${roh}" "${baum}")
  if(paket MATCHES "\\.deb$")
    installiertGross("${baum}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${baum}" "${neu}"
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  elseif(paket MATCHES "\\.tar\\.gz$")
    file(GLOB oben RELATIVE "${baum}" "${baum}/*")
    execute_process(COMMAND tar -C "${baum}" --sort=name --owner=root:0 --group=root:0 "--mtime=@${zeitstempel}" --format=gnu
      -cf - ${oben}
      COMMAND gzip -9 -n OUTPUT_FILE "${neu}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    # Without extra fields, which would carry the owner; times in UTC, which cpack's settings set.
    file(GLOB_RECURSE dateien LIST_DIRECTORIES true RELATIVE "${baum}" "${baum}/*")
    list(SORT dateien)
    list(JOIN dateien "\n" liste)
    file(WRITE "${paket}.liste" "${liste}\n")
    execute_process(COMMAND zip -q -X -9 -@ "${neu}" INPUT_FILE "${paket}.liste"
      WORKING_DIRECTORY "${baum}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${paket}.liste")
  endif()
  file(RENAME "${neu}" "${paket}")
  file(REMOVE_RECURSE "${baum}" "${roh}")
endforeach()
