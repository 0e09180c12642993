# Installation on Linux, by the conventions of freedesktop.org and AppStream: the program,
# its menu entry, its icon in the hicolor theme, its metainfo, its manual page and the
# licence. The Debian package is built from debian/ by dpkg-buildpackage.

include(GNUInstallDirs)

# The project's pages; AppStream 1.0 (Debian 13) requires the homepage.
set(SOLVARA_HOMEPAGE_URL "https://example.org/solvara/")
set(SOLVARA_SCREENSHOT_URL "${SOLVARA_HOMEPAGE_URL}screenshots/main-window.png")

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
configure_file(${desktop}/solvara.desktop.in ${SOLVARA_APP_ID}.desktop @ONLY)
configure_file(${desktop}/solvara.metainfo.xml.in ${SOLVARA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS solvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${SOLVARA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${SOLVARA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icons}/solvara.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SOLVARA_APP_ID}.svg)
foreach(size IN LISTS SOLVARA_ICON_SIZES)
    install(FILES ${icons}/solvara-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SOLVARA_APP_ID}.png)
endforeach()
# The manual page, dated and numbered by the release, compressed reproducibly.
configure_file(${PROJECT_SOURCE_DIR}/resources/man/solvara.1.in solvara.1 @ONLY)
execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/solvara.1
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/solvara.1.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/solvara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvara
        RENAME copyright)
