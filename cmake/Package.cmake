# A Debian package of the installed files: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does all of it).
set(ORVANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ORVANE_DEB_RELEASE 1)

# The package's own documents: the copyright in Debian's machine-readable form, and the
# changelog, whose newest entry must name the version being packaged.
file(STRINGS ${ORVANE_PACKAGING_DIR}/changelog.Debian ORVANE_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ORVANE_CHANGELOG_TOP MATCHES "^orvane-player \\(${PROJECT_VERSION}-${ORVANE_DEB_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian does not start with version "
                      "${PROJECT_VERSION}-${ORVANE_DEB_RELEASE}: add an entry for it")
endif()
set(ORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvane-player)
# gzip -n: no name or time stamp in the header, so the same input gives the same file.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                   COMMAND gzip -9nc ${ORVANE_PACKAGING_DIR}/changelog.Debian
                           > ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                   DEPENDS ${ORVANE_PACKAGING_DIR}/changelog.Debian)
# The manual page names the version being built.
configure_file(${ORVANE_DATA_DIR}/orvane-player.1 ${CMAKE_BINARY_DIR}/orvane-player.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/orvane-player.1.gz
                   COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/orvane-player.1
                           > ${CMAKE_BINARY_DIR}/orvane-player.1.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/orvane-player.1)
add_custom_target(orvane-docs ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                                          ${CMAKE_BINARY_DIR}/orvane-player.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/orvane-player.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORVANE_PACKAGING_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${ORVANE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane-player)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Orvane team <team@orvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for Video CDs, disc images and media files")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVANE_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.example.org)
# The long description under the summary (CPack indents it, and marks the empty line);
# lines of at most 79 characters, for 80 with the indent.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvane Player is a small desktop player for Video CDs and single media files.
It finds the CD-ROM drives and Video CD images (CUE/BIN, TOC, NRG, ISO), lists
a disc's tracks in a strip of numbered slots above the picture and plays them
one after another or in a loop, with the disc's menus, without a pause between
tracks.

It also plays MPEG, AVI, MP4, MOV, Matroska, WebM, Ogg, FLAC, MP3 and WAV
files, fits its window to the picture at half, default, double or full-screen
size, and offers itself to the desktop as an MPRIS media player.")
# The libraries the program links are found by dpkg-shlibdeps. libmpv is not among them:
# the player opens it itself with dlopen() at start (src/engine/mpv/MpvLibrary.cpp), so
# dpkg-shlibdeps cannot see it, and it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmpv2")
# dpkg keeps a file in /etc that the user changed over an upgrade and removes it on purge.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${ORVANE_PACKAGING_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
