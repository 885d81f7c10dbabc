# The PKGBUILD for Arch Linux, with this version and the summaries the RPMs carry; .ci/paketProbe
# pacman builds it from the source archive.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PKGBUILD.in arch/PKGBUILD @ONLY)
