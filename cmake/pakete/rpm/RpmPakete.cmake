# The RPMs for Fedora and openSUSE, one per component and named as their packagers name them: the
# game as mogelpartie, the helper, which has no "lib" in its name, as einundausgabe-devel.
set(CPACK_RPM_COMPONENT_INSTALL ON)
# CPack's RPM recipe moves the build root by its path unquoted, and so refuses a path with a space; said
# here, before anything is built, where the files are laid out for RPMs.
if(MOGELPARTIE_PAKETSTIL STREQUAL "rpm" AND CMAKE_BINARY_DIR MATCHES " ")
  message(FATAL_ERROR "RPMs cannot be built in a path with a space, such as ${CMAKE_BINARY_DIR}: "
    "CPack's RPM generator refuses it. Build them from a path without one.")
endif()
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_SPIEL_PACKAGE_NAME mogelpartie)
set(CPACK_RPM_BIBLIOTHEK_PACKAGE_NAME einundausgabe-devel)
# The program linked statically holds the C library and GCC's libstdc++ and libgcc; the helper's
# package holds only its own code. The PKGBUILD names the same.
set(spielLizenz MIT)
if(MOGELPARTIE_STATISCH)
  set(spielLizenz "MIT AND LGPL-2.1-or-later AND GPL-3.0-or-later WITH GCC-exception-3.1")
endif()
# CPack gives all its RPMs one licence: rpm picks the game's by the package's name.
set(CPACK_RPM_PACKAGE_LICENSE "%[\"%{name}\" == \"${CPACK_RPM_SPIEL_PACKAGE_NAME}\" ? \"${spielLizenz}\" : \"MIT\"]")
# Both name the source RPM of mogelpartie.spec (below), which builds them: the game's does so
# by its name, the helper's by being the game's subpackage.
set(CPACK_RPM_BIBLIOTHEK_USER_BINARY_SPECFILE ${CMAKE_CURRENT_LIST_DIR}/bibliothek.spec.in)
# There %{name} is the game's throughout: the helper's licence is the rule above read for its name.
string(REPLACE "%{name}" "${CPACK_RPM_BIBLIOTHEK_PACKAGE_NAME}" CPACK_MOGELPARTIE_BIBLIOTHEK_LIZENZ
  "${CPACK_RPM_PACKAGE_LICENSE}")
if(MOGELPARTIE_ARCHITEKTUR)
  # Built for another machine: RPM's name for it, from its row in cmake/ziele.tsv.
  set(CPACK_RPM_PACKAGE_ARCHITECTURE ${MOGELPARTIE_ZIEL_rpmArchitektur})
  if(MOGELPARTIE_PAKETSTIL STREQUAL "rpm" AND NOT CPACK_RPM_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "No RPM distribution for ${MOGELPARTIE_ARCHITEKTUR}")
  endif()
endif()
# Fedora reads no group any more; openSUSE still sorts by these.
set(CPACK_RPM_SPIEL_PACKAGE_GROUP "Amusements/Games/Logic")
set(CPACK_RPM_BIBLIOTHEK_PACKAGE_GROUP "Development/Libraries/C and C++")
# Installed where the distribution's own packages are, not moved elsewhere at install time.
set(CPACK_PACKAGE_RELOCATABLE OFF)

# The Debian descriptions are the one source: RPM wants the synopsis capitalised and apart.
foreach(komponente IN ITEMS SPIEL BIBLIOTHEK)
  string(FIND "${CPACK_DEBIAN_${komponente}_DESCRIPTION}" "\n" zeilenende)
  string(SUBSTRING "${CPACK_DEBIAN_${komponente}_DESCRIPTION}" 0 ${zeilenende} zusammenfassung)
  math(EXPR zeilenende "${zeilenende} + 1")
  string(SUBSTRING "${CPACK_DEBIAN_${komponente}_DESCRIPTION}" ${zeilenende} -1
    CPACK_RPM_${komponente}_PACKAGE_DESCRIPTION)
  string(SUBSTRING "${zusammenfassung}" 0 1 anfang)
  string(SUBSTRING "${zusammenfassung}" 1 -1 rest)
  string(TOUPPER "${anfang}" anfang)
  set(CPACK_RPM_${komponente}_PACKAGE_SUMMARY "${anfang}${rest}")
endforeach()
# What Fedora's guidelines ask of a package with only a static library, and what its CMake
# macros would add (Debian's rpm adds only the pkg-config name).
set(CPACK_RPM_BIBLIOTHEK_PACKAGE_PROVIDES
  "einundausgabe-static = ${PROJECT_VERSION}, cmake(einUndAusgabe) = ${PROJECT_VERSION}")

# The folders the system's own packages (filesystem, hicolor-icon-theme, cmake, pkgconf) own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  ${CMAKE_INSTALL_FULL_MANDIR} ${CMAKE_INSTALL_FULL_MANDIR}/man3 ${CMAKE_INSTALL_FULL_MANDIR}/man6
  ${CMAKE_INSTALL_FULL_DATAROOTDIR}/applications ${CMAKE_INSTALL_FULL_DATAROOTDIR}/metainfo
  ${CMAKE_INSTALL_FULL_DATAROOTDIR}/licenses ${CMAKE_INSTALL_FULL_DATAROOTDIR}/icons
  ${CMAKE_INSTALL_FULL_DATAROOTDIR}/icons/hicolor
  ${CMAKE_INSTALL_FULL_LIBDIR}/cmake ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
foreach(groesse IN ITEMS 16x16 32x32 48x48 128x128 256x256 scalable)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    ${CMAKE_INSTALL_FULL_DATAROOTDIR}/icons/hicolor/${groesse}
    ${CMAKE_INSTALL_FULL_DATAROOTDIR}/icons/hicolor/${groesse}/apps)
endforeach()

# Stamped with the build's time and no host name, so that two builds give the same bytes: every
# file before rpmbuild runs (beimPacken/RpmZeiten.cmake), and what its own scripts then touch.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define packager ${CPACK_PACKAGE_CONTACT}")
file(WRITE ${PROJECT_BINARY_DIR}/rpm/changelog
  "* ${MOGELPARTIE_FREIGABEDATUM_RPM} ${CPACK_PACKAGE_CONTACT} - ${PROJECT_VERSION}-1\n- Release ${PROJECT_VERSION}.\n")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm/changelog)

# The RPM recipe, mogelpartie.spec, from which distributions build both packages with rpmbuild, from the source
# package; each package's files the rows of ../inhalt.tsv for this layout, in rpm's folders.
function(rpmDateien dateien komponente paket)
  # As the recipe builds it: the distribution preset, in rpm's layout.
  set(inhaltStil rpm)
  set(MOGELPARTIE_STATISCH OFF)
  set(MOGELPARTIE_VERTEILUNG ON)
  inhaltLesen(pfade ${komponente})
  set(CMAKE_INSTALL_BINDIR bin)
  set(CMAKE_INSTALL_LIBDIR "%{_lib}")
  set(CMAKE_INSTALL_INCLUDEDIR include)
  set(CMAKE_INSTALL_DATAROOTDIR share)
  set(CMAKE_INSTALL_MANDIR share/man)
  set(bauart none)
  set(zeilen)
  set(ordner)
  foreach(pfad IN LISTS pfade)
    string(CONFIGURE "%{_prefix}/${pfad}" pfad @ONLY)
    # The folders named after the package or the helper are the package's own; the others the
    # system's packages own.
    get_filename_component(oben "${pfad}" DIRECTORY)
    if(oben MATCHES "/(${paket}|einUndAusgabe)$")
      list(APPEND ordner "%dir ${oben}")
    endif()
    if(pfad MATCHES "/licenses/")
      set(pfad "%license ${pfad}")
    elseif(pfad MATCHES "/doc/")
      set(pfad "%doc ${pfad}")
    endif()
    list(APPEND zeilen "${pfad}")
  endforeach()
  list(REMOVE_DUPLICATES ordner)
  list(APPEND ordner ${zeilen})
  list(JOIN ordner "\n" ordner)
  set(${dateien} "${ordner}" PARENT_SCOPE)
endfunction()
rpmDateien(spielDateien spiel ${CPACK_RPM_SPIEL_PACKAGE_NAME})
rpmDateien(bibliothekDateien bibliothek ${CPACK_RPM_BIBLIOTHEK_PACKAGE_NAME})
file(READ ${PROJECT_BINARY_DIR}/rpm/changelog rpmAenderungen)
string(STRIP "${rpmAenderungen}" rpmAenderungen)
# The source RPM holds it with these, whatever the builder's umask.
configure_file(${CMAKE_CURRENT_LIST_DIR}/mogelpartie.spec.in rpm/mogelpartie.spec @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(MOGELPARTIE_PAKETSTIL STREQUAL "rpm")
  foreach(komponente IN ITEMS spiel bibliothek)
    string(TOUPPER ${komponente} name)
    set(lizenzOrdner ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${CPACK_RPM_${name}_PACKAGE_NAME})
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${lizenzOrdner} COMPONENT ${komponente})
    set(CPACK_RPM_${name}_USER_FILELIST "%license ${CMAKE_INSTALL_PREFIX}/${lizenzOrdner}/LICENSE")
  endforeach()
  # Beside the game's own, the texts of the licences it names for the static program's libraries.
  if(MOGELPARTIE_STATISCH)
    set(lizenzOrdner ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${CPACK_RPM_SPIEL_PACKAGE_NAME})
    foreach(text IN ITEMS LGPL-2.1 GPL-3.0 GCC-exception-3.1)
      install(FILES ${PROJECT_SOURCE_DIR}/cmake/pakete/lizenzen/LICENSE.${text}.txt DESTINATION ${lizenzOrdner} COMPONENT spiel)
      list(APPEND CPACK_RPM_SPIEL_USER_FILELIST "%license ${CMAKE_INSTALL_PREFIX}/${lizenzOrdner}/LICENSE.${text}.txt")
    endforeach()
  endif()
  # The helper's package carries the README too, whose paragraph on it points to its manual pages.
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_RPM_BIBLIOTHEK_PACKAGE_NAME} COMPONENT bibliothek)
  foreach(name IN ITEMS SPIEL BIBLIOTHEK)
    list(APPEND CPACK_RPM_${name}_USER_FILELIST
      "%doc ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/${CPACK_RPM_${name}_PACKAGE_NAME}/README.md")
  endforeach()
endif()
