# The Windows program as users get it: solvara.exe with the Qt libraries and plugins it
# loads, the MinGW runtime, the licences of all of them and a short README; packed as a
# portable zip and as a per-user installer. Qt is the cross-built prefix that find_package
# found.

get_filename_component(SOLVARA_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

install(TARGETS solvara RUNTIME DESTINATION .)
foreach(module Core Gui Widgets)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${module} RUNTIME DESTINATION .)
endforeach()
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
install(FILES
    ${SOLVARA_QT_PREFIX}/mingw-runtime/libstdc++-6.dll
    ${SOLVARA_QT_PREFIX}/mingw-runtime/libgcc_s_seh-1.dll
    ${SOLVARA_QT_PREFIX}/mingw-runtime/libwinpthread-1.dll
    DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

include(cmake/WindowsLicenses.cmake)

# What ships carries no debug information: the shipped binaries lose their symbols as
# they are staged, the copies in the build folder keep them.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\"
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")

set(CPACK_PACKAGE_VENDOR "The Solvara developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Solvara)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Solvara)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_GENERATOR ZIP NSIS)

# The installer: our own script (cmake/installer/NSIS.template.in) for a per-user install.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/installer)
set(CPACK_NSIS_PACKAGE_NAME Solvara)
set(CPACK_NSIS_DISPLAY_NAME Solvara)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/solvara.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/solvara.ico)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/installer/PackageNames.cmake)
