# Run by cpack on the files it is about to pack: a Debian package keeps the
# program of a game in /usr/games, not in /usr/bin.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
  file(MAKE_DIRECTORY ${root}/games)
  file(RENAME ${root}/bin/bloom ${root}/games/bloom)
  file(REMOVE_RECURSE ${root}/bin)
endif()
