# Installation on Linux, by the conventions of freedesktop.org and AppStream: the program,
# its menu entry, its icon in the hicolor theme and its metainfo; and the Debian package.

include(GNUInstallDirs)

set(SOLVARA_SCREENSHOT_URL "https://example.org/solvara/screenshots/main-window.png")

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
# The manual page, dated and numbered by the release, and, as Debian keeps them, the
# changelog: compressed reproducibly.
configure_file(${PROJECT_SOURCE_DIR}/resources/man/solvara.1.in solvara.1 @ONLY)
foreach(page ${CMAKE_CURRENT_BINARY_DIR}/solvara.1 ${PROJECT_SOURCE_DIR}/resources/debian/changelog)
    get_filename_component(name ${page} NAME)
    execute_process(COMMAND gzip -9nc ${page}
                    OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/solvara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvara)
# Debian keeps the licence as the package's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvara
        RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvara)
set(CPACK_PACKAGE_VENDOR "The Solvara developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "date converter for the Gregorian, Solar Hijri and lunar Hijri calendars")
# Debian's policy keeps each line of the extended description within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Solvara is a small Persian, right-to-left desktop utility. It converts a date\n\
between the Gregorian (Miladi), Solar Hijri (Shamsi) and tabular lunar Hijri\n\
(Ghamari) calendars, with offsets in years, months and days, the weekday and\n\
the distance from today, and counts the days between two dates.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Solvara developers <maintainers@solvara.invalid>")
# Libraries from the binary; the font that draws its Persian text; the toolkit's translations
# that the fields' menus speak the system's language with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-ui-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
