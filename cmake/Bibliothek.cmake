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
configure_file(${CMAKE_CURRENT_LIST_DIR}/einUndAusgabe.pc.in einUndAusgabe.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/einUndAusgabe.pc DESTINATION ${pcOrdner} COMPONENT bibliothek)
