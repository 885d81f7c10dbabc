# Installs the console helper for other programs: its headers, the static library, a CMake
# package (find_package(einUndAusgabe) gives einUndAusgabe::einUndAusgabe) and a pkg-config file.
include(CMakePackageConfigHelpers)
set(einUndAusgabeBeschreibung "console helper for small programs: lines in, texts out, numbers read")

install(TARGETS einUndAusgabe EXPORT einUndAusgabeZiele
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT bibliothek
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/einUndAusgabe COMPONENT bibliothek)

set(cmakeOrdner ${CMAKE_INSTALL_LIBDIR}/cmake/einUndAusgabe)
install(EXPORT einUndAusgabeZiele NAMESPACE einUndAusgabe:: FILE einUndAusgabeTargets.cmake
  DESTINATION ${cmakeOrdner} COMPONENT bibliothek)
write_basic_package_version_file(einUndAusgabeConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/einUndAusgabeConfig.cmake
  ${PROJECT_BINARY_DIR}/einUndAusgabeConfigVersion.cmake
  DESTINATION ${cmakeOrdner} COMPONENT bibliothek)

# Relative to the file itself, so that it holds wherever the tree is installed or unpacked.
set(pcOrdner ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH zurueckZurWurzel /wurzel/${pcOrdner} /wurzel)
# What the library needs besides itself: MinGW-w64's stack protector (see einUndAusgabe/).
set(einUndAusgabeZusatz)
if(MINGW)
  set(einUndAusgabeZusatz " -lssp")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/einUndAusgabe.pc.in einUndAusgabe.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/einUndAusgabe.pc DESTINATION ${pcOrdner} COMPONENT bibliothek)

# The manual pages in section 3, as cmake/pakete/inhalt.tsv names them: each page, and the
# names that lead to one, as links, which man follows and Debian prefers. Windows has no man:
# there each page is HTML, in the helper's documentation folder.
include(${PROJECT_SOURCE_DIR}/cmake/pakete/Inhalt.cmake)
inhaltLesen(handbuch bibliothek)
set(handbuchOrdner ${PROJECT_BINARY_DIR}/handbuch)
set(htmlSeiten)
foreach(pfad verweis IN ZIP_LISTS handbuch handbuchVerweise)
  if(NOT pfad MATCHES "/([^/]+)\\.3\\.(gz|html)$")
    continue()
  endif()
  set(seite ${CMAKE_MATCH_1})
  string(CONFIGURE "${pfad}" ziel @ONLY)
  get_filename_component(ziel ${ziel} DIRECTORY)
  if(NOT verweis STREQUAL "-")
    file(CREATE_LINK ${verweis} ${handbuchOrdner}/${seite}.3.gz SYMBOLIC)
    install(FILES ${handbuchOrdner}/${seite}.3.gz DESTINATION ${ziel} COMPONENT bibliothek)
    continue()
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/einUndAusgabe/handbuch/${seite}.3.in ${handbuchOrdner}/${seite}.3 @ONLY)
  if(CMAKE_MATCH_2 STREQUAL "html")
    find_program(MANDOC mandoc REQUIRED)
    add_custom_command(OUTPUT ${handbuchOrdner}/${seite}.3.html
      COMMAND ${MANDOC} -T html -W warning,stop ${handbuchOrdner}/${seite}.3 > ${handbuchOrdner}/${seite}.3.html
      DEPENDS ${handbuchOrdner}/${seite}.3 VERBATIM)
    list(APPEND htmlSeiten ${handbuchOrdner}/${seite}.3.html)
    install(FILES ${handbuchOrdner}/${seite}.3.html DESTINATION ${ziel} COMPONENT bibliothek)
    continue()
  endif()
  # Kept compressed, without a name or time in the header, as the game's page is.
  execute_process(COMMAND gzip -9 -n -c ${handbuchOrdner}/${seite}.3
    OUTPUT_FILE ${handbuchOrdner}/${seite}.3.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${handbuchOrdner}/${seite}.3.gz DESTINATION ${ziel} COMPONENT bibliothek)
endforeach()
if(htmlSeiten)
  add_custom_target(handbuchHtml ALL DEPENDS ${htmlSeiten})
endif()
