# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package.
#
#   cmake --install BUILD_DIR [--prefix /usr]    the program (in games/), its
#                                                help and manual pages, and
#                                                what a desktop needs to list it
#   cpack -G DEB   (in BUILD_DIR)                silmuri_VERSION_ARCH.deb
#
# Both need the default build, or at least its targets silmuri and
# silmuri_install_files.
#
# One application id names the desktop entry, the AppStream metainfo and the
# icons, so that a menu and a software centre tie the three together. It is
# all lowercase, as AppStream asks of a component's id.

include(GNUInstallDirs)

set(SILMURI_APP_ID io.github.silmuri.silmuri)
set(SILMURI_PACKAGE_MAINTAINER "Silmuri developers <silmuri@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <email>")

# Debian keeps its games in /usr/games. The program finds its help in
# ../share/silmuri/ from the folder it runs from, from games/ as from bin/.
install(TARGETS silmuri RUNTIME DESTINATION games)
# A stripped program still holds the compiler's .comment and a .note section,
# which Debian's packages leave out, as dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/$<TARGET_FILE_NAME:silmuri>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
")

install(FILES ${CMAKE_BINARY_DIR}/silmuri.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/silmuri)

install(FILES ${PROJECT_SOURCE_DIR}/resources/art/silmuri.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${SILMURI_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${SILMURI_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${SILMURI_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What is made for installation at build time (target silmuri_install_files,
# part of the default build): the icons in pixel sizes, the manual pages and
# the changelog, compressed.
set(made ${CMAKE_BINARY_DIR}/packaging)
set(made_files)

# The icon in the sizes that menus and panels look for before the scalable
# one. rsvg-convert (Debian: librsvg2-bin) draws them from the SVG in one
# command; a Qt tool would need Qt's SVG development files, which nothing else
# here uses.
find_program(SILMURI_RSVG_CONVERT rsvg-convert)
if(NOT SILMURI_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is missing; it draws the icons")
endif()
foreach(size 16 22 24 32 48 64 128 256)
    set(folder ${made}/icons/${size}x${size})
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${folder}/${SILMURI_APP_ID}.png
        COMMAND ${SILMURI_RSVG_CONVERT} --width ${size} --height ${size}
            --output ${folder}/${SILMURI_APP_ID}.png ${PROJECT_SOURCE_DIR}/resources/art/silmuri.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/art/silmuri.svg
        VERBATIM)
    list(APPEND made_files ${folder}/${SILMURI_APP_ID}.png)
    install(FILES ${folder}/${SILMURI_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# silmuri_gzip(SOURCE FILE.gz): FILE.gz made from SOURCE with gzip -9n, as
# Debian compresses manual pages and changelogs: without the file's name and
# time, so that the same source always gives the same package.
find_program(SILMURI_GZIP gzip REQUIRED)
function(silmuri_gzip source output)
    string(REGEX REPLACE "[.]gz$" "" plain ${output})
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${SILMURI_GZIP} -9nf ${plain}
        DEPENDS ${source}
        VERBATIM)
    set(made_files ${made_files} ${output} PARENT_SCOPE)
endfunction()

# The manual page, in English and in Finnish.
silmuri_gzip(${PROJECT_SOURCE_DIR}/resources/man/silmuri.6 ${made}/man/man6/silmuri.6.gz)
silmuri_gzip(${PROJECT_SOURCE_DIR}/resources/man/fi/silmuri.6 ${made}/man/fi/man6/silmuri.6.gz)
install(FILES ${made}/man/man6/silmuri.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${made}/man/fi/man6/silmuri.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fi/man6)

# Every Debian package carries its copyright and licence, and a native one
# its changelog as changelog.gz; the changelog's entries are signed by the
# package's maintainer.
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${made}/changelog.in @ONLY)
silmuri_gzip(${made}/changelog.in ${made}/doc/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${made}/doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/silmuri)
# What lintian is to accept, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/silmuri.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME silmuri)

add_custom_target(silmuri_install_files ALL DEPENDS ${made_files})

# --- the Debian package -------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME silmuri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Silmuri developers")
set(CPACK_PACKAGE_CONTACT "${SILMURI_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Yatzy-style dice game for one player")
set(CPACK_PACKAGE_DESCRIPTION [[
Silmuri is a dice game of the Yatzy family for one player, with a Finnish
user interface. Throw five dice up to three times a turn, hold the ones you
want to keep, and record each throw in one of fifteen categories of the score
sheet; an upper section of 63 or more earns a bonus of 50.
A finished game that beats a stored result enters the list of the hundred
best results, which is kept between runs and can be printed. A help document
in Finnish opens with F1, an optimal-play advisor with F2, and the statistics
of every game played with F3.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SILMURI_PACKAGE_MAINTAINER}")
# The libraries the program links to come from dpkg-shlibdeps (dpkg-dev). Qt
# loads the SVG image and icon plugins, which draw all of the artwork, and the
# SQLite driver, which keeps the history of games, only at run time, and finds
# the window's face, DejaVu Sans, through fontconfig; no linker can see those
# needs, so they are stated here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, fonts-dejavu-core")
# Qt's own dialogs (printing, messages) in Finnish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
