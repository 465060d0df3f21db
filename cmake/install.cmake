# Installing Tarnello, the Debian way, under any prefix:
#   games/tarnello                       the game
#   share/games/tarnello/                its data (Tex/, Level/, Sound/)
#   share/applications, share/icons/hicolor, share/metainfo
#                                        the menu entry, its icon, AppStream metadata
#   share/man/man6/tarnello.6.gz         the manual page
#   share/doc/tarnello/                  copyright and changelog
# and the Debian package of all that (cpack, or scripts/package).
include(GNUInstallDirs)

set(TARNELLO_INSTALL_GAMEDIR "games" CACHE STRING "Where the game goes, under the prefix")
set(TARNELLO_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/games/tarnello"
    CACHE STRING "Where the game's data goes, under the prefix")
set(TARNELLO_APP_ID io.github.tarnello.Tarnello)

# The game finds its installed data from its own folder, so an install under
# any prefix works: only this relative path is compiled in.
cmake_path(ABSOLUTE_PATH TARNELLO_INSTALL_GAMEDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE _tarnello_gamedir)
cmake_path(ABSOLUTE_PATH TARNELLO_INSTALL_GAMEDATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE _tarnello_datadir)
file(RELATIVE_PATH _tarnello_data_from_exe "${_tarnello_gamedir}" "${_tarnello_datadir}")
target_compile_definitions(tarnello_platform PRIVATE
  TARNELLO_DATA_FROM_EXECUTABLE="${_tarnello_data_from_exe}")
target_compile_definitions(tarnello PRIVATE TARNELLO_VERSION="${PROJECT_VERSION}")

install(TARGETS tarnello RUNTIME DESTINATION "${TARNELLO_INSTALL_GAMEDIR}")
install(DIRECTORY data/ DESTINATION "${TARNELLO_INSTALL_GAMEDATADIR}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)

# The menu starts the game by its full path: /usr/games is not on every PATH.
set(TARNELLO_EXEC "${_tarnello_gamedir}/tarnello")
configure_file(packaging/${TARNELLO_APP_ID}.desktop.in ${TARNELLO_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARNELLO_APP_ID}.desktop
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY packaging/icons/hicolor DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES packaging/${TARNELLO_APP_ID}.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page and the changelog, compressed without a time stamp, so that
# every build gives the same bytes.
set(_tarnello_gzipped)
foreach(_file tarnello.6 changelog.Debian)
  add_custom_command(OUTPUT ${_file}.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${_file} > ${_file}.gz
    DEPENDS packaging/${_file} VERBATIM)
  list(APPEND _tarnello_gzipped ${CMAKE_CURRENT_BINARY_DIR}/${_file}.gz)
endforeach()
add_custom_target(tarnello_docs ALL DEPENDS ${_tarnello_gzipped})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarnello.6.gz DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The Debian package. Its dependencies come from the binary (dpkg-shlibdeps);
# it holds no compiler and no test library.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnello)
set(CPACK_PACKAGE_VENDOR "The Tarnello developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draughts for two players at one mouse")
set(CPACK_PACKAGE_DESCRIPTION
  "Blue and Green take turns at the same mouse on an 8 x 8 board, full screen.
Men move one square diagonally forward and capture by jumping; a capture
lets the same player move again. There are no kings and no compulsory
captures. F9 saves a picture of the screen in the pictures folder, never
replacing an earlier one.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarnello developers <tarnello@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
