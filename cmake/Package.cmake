# `make package`: a Debian package of what `cmake --install` puts in place, built from this build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenboard)
set(CPACK_PACKAGE_VENDOR "Orvex")
set(CPACK_PACKAGE_CONTACT "Lumenboard developers <lumenboard@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drives the LED scoreboard sign of a diving competition")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumenboard listens to the competition's recording programs over UDP, fetches their update files and sends \
the page that fits the moment to an LED text sign over TCP. With a display it opens a main window with the \
options, test pages and errors, and a preview window per page; it can serve the board live to browsers on the \
venue network, with a QR code for phones. Without a display it runs as a service or from a terminal, driven by \
console commands. English and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver is a Qt plugin: nothing links it, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
include(CPack)
