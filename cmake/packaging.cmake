# Installation and the Debian package.
#
#   cmake --install BUILD_DIR [--prefix /usr]    the program, its help, and
#                                                what a desktop needs to list it
#   cpack -G DEB   (in BUILD_DIR)                silmuri_VERSION_ARCH.deb
#
# One application id names the desktop entry, the AppStream metainfo and the
# icon, so that a menu and a software centre tie the three together.

include(GNUInstallDirs)

set(SILMURI_APP_ID io.github.silmuri.Silmuri)
set(SILMURI_PACKAGE_MAINTAINER "Silmuri developers <silmuri@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <email>")

install(TARGETS silmuri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program finds its help in ../share/silmuri/ from the folder it runs from.
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/silmuri.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/silmuri)

install(FILES ${PROJECT_SOURCE_DIR}/resources/art/silmuri.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${SILMURI_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${SILMURI_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${SILMURI_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every Debian package carries its copyright and licence.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY CONTENT [[
Silmuri @PROJECT_VERSION@, a dice game of the Yatzy family for one player

Copyright 2026 Silmuri developers

License: MIT

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
]])
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/silmuri)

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
in Finnish opens with F1.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SILMURI_PACKAGE_MAINTAINER}")
# The libraries the program links to come from dpkg-shlibdeps (dpkg-dev). Qt
# loads the SVG image and icon plugins, which draw all of the artwork, and the
# SQLite driver, which keeps the history of games, only at run time, so no
# linker can see those needs: they are stated here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite")
# Qt's own dialogs (printing, messages) in Finnish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
