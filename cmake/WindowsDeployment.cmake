# The Windows zip: solvara.exe with the Qt libraries and plugins it loads, the MinGW
# runtime, the licence and a short README. Qt is the cross-built prefix that
# find_package found.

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

set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
