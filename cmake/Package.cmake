# `make package`: a Debian package of what `cmake --install` puts in place, built from this build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenboard)
set(CPACK_PACKAGE_VENDOR "Orvex")
set(CPACK_PACKAGE_CONTACT "Lumenboard developers <lumenboard@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drives the LED scoreboard sign of a diving competition")
# Lines of at most 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Lumenboard listens to the competition's recording programs over UDP, fetches"
    "their update files and sends the page that fits the moment to an LED text"
    "sign over TCP. With a display it opens a main window with the options, test"
    "pages and errors, and a preview window per page; it can serve the board live"
    "to browsers on the venue network, with a QR code for phones. Without a"
    "display it runs as a service or from a terminal, driven by console commands."
    "English and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver is a Qt plugin: nothing links it, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The windows draw with them (the previews' Courier New stand-in, the toolbar pictures); a service without a
# display does without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-materialdesignicons-webfont")

# What Debian asks of every package: the copyright and the changelog beside each other, compressed changelog
# and manual page.
if(NOT EXISTS "${PROJECT_SOURCE_DIR}/dist/changelog")
    message(FATAL_ERROR "dist/changelog is missing")
endif()
file(STRINGS "${PROJECT_SOURCE_DIR}/dist/changelog" lumenboard_changelog_top LIMIT_COUNT 1)
if(NOT lumenboard_changelog_top MATCHES "^lumenboard \\(${PROJECT_VERSION}\\) ")
    message(WARNING "dist/changelog has no entry for ${PROJECT_VERSION} at its top: ${lumenboard_changelog_top}")
endif()
set(lumenboard_docdir ${CMAKE_INSTALL_DATADIR}/doc/lumenboard)
foreach(page changelog lumenboard.1)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
        # -n: no name nor time inside, so the same text packs to the same bytes
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/${page} > ${CMAKE_BINARY_DIR}/dist/${page}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/dist/${page}
        VERBATIM)
endforeach()
add_custom_target(lumenboard_dist_pages ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz
    ${CMAKE_BINARY_DIR}/dist/lumenboard.1.gz)
add_dependencies(lumenboard lumenboard_dist_pages)
install(FILES ${CMAKE_BINARY_DIR}/dist/lumenboard.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
    DESTINATION ${lumenboard_docdir})
include(CPack)
