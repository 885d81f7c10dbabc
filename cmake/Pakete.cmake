# The packages: a Debian package and a tarball from Linux, a zip from the Windows build.
set(CPACK_PACKAGE_NAME mogelpartie)
set(CPACK_PACKAGE_VENDOR "mogelPartie")
set(CPACK_PACKAGE_CONTACT "Seed 97bc0aeb maintainers <maintainers@users.noreply.c-seed-97bc0aeb.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game in German against a computer that cheats")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The program is linked statically and needs nothing else.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# The synopsis comes from the summary above; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The computer never picks a secret number: it keeps only the range of numbers
still consistent with its earlier answers and answers every guess with zu tief
or zu hoch, whichever leaves the larger part standing. The player wins by
narrowing the range down to one number and naming it, which takes seven
attempts with best play. All texts are in German; the game reads its standard
input line by line, so it can be played in a terminal or through pipes.")

include(CPack)
