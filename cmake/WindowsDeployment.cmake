# The Windows program as users get it: solvara.exe with the Qt libraries and plugins it
# loads, the MinGW runtime, the licences of all of them and a short README; packed as a
# portable zip and as a per-user installer. Qt is the cross-built prefix that find_package
# found.

get_filename_component(SOLVARA_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

# The binaries ship stripped of debug information, staged once so that the zip and the
# installer carry the same bytes; each is signed as it is staged when a certificate is
# supplied, the Qt and MinGW libraries too (one publisher rule then covers the folder) (scripts/lib/sign-windows-binary). The copies in the build folder keep their
# symbols. SOURCE_DATE_EPOCH, set by scripts/build-windows, makes the strip write that
# time into each binary rather than the time of the build.
set(stage ${CMAKE_BINARY_DIR}/stage)
set(sign ${PROJECT_SOURCE_DIR}/scripts/lib/sign-windows-binary)
# What the staged bytes depend on besides their sources: the time written into them and the
# certificate and time-stamping server that sign them. Rewritten only when either changes, which restages everything.
set(certificate "$ENV{SOLVARA_SIGN_PKCS12}")
if(certificate AND EXISTS "${certificate}")
    file(SHA256 "${certificate}" certificate)
endif()
set(stage_inputs ${CMAKE_BINARY_DIR}/stage-inputs.txt)
file(CONFIGURE OUTPUT ${stage_inputs}
     CONTENT "SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}\ncertificate=${certificate}\ntimestamps=$ENV{SOLVARA_SIGN_TIMESTAMP_URL}\n")
set(staged)
# solvara_stage(SOURCE FOLDER NAME [DEPENDENCY...]): SOURCE, stripped, as FOLDER/NAME.
function(solvara_stage source folder name)
    set(target ${stage}/${folder}/${name})
    set(steps COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/${folder}
              COMMAND ${CMAKE_STRIP} --strip-all -o ${target} ${source})
    if(CMAKE_HOST_UNIX)
        list(APPEND steps COMMAND ${sign} ${target})
    endif()
    add_custom_command(OUTPUT ${target} ${steps} DEPENDS ${source} ${stage_inputs} ${ARGN} VERBATIM)
    set(staged ${staged} ${target} PARENT_SCOPE)
    install(FILES ${target} DESTINATION ${folder})
endfunction()
solvara_stage($<TARGET_FILE:solvara> . solvara.exe solvara)
foreach(library Qt6::Core|. Qt6::Gui|. Qt6::Widgets|. Qt6::QWindowsIntegrationPlugin|platforms
                Qt6::QModernWindowsStylePlugin|styles)
    string(REPLACE "|" ";" library ${library})
    list(GET library 0 target)
    list(GET library 1 folder)
    get_target_property(dll ${target} IMPORTED_LOCATION_RELEASE)
    list(APPEND SOLVARA_SHIPPED_QT_DLLS ${dll})
    cmake_path(GET dll FILENAME name)
    solvara_stage(${dll} ${folder} ${name})
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    solvara_stage(${SOLVARA_QT_PREFIX}/mingw-runtime/${dll} . ${dll})
endforeach()
add_custom_target(stage_windows_binaries ALL DEPENDS ${staged})
# The fields' menus in Persian where Windows' display language is Persian.
if(EXISTS ${SOLVARA_MENU_TRANSLATIONS})
    install(FILES ${SOLVARA_MENU_TRANSLATIONS} DESTINATION translations)
else()
    message(WARNING "${SOLVARA_MENU_TRANSLATIONS} is missing (scripts/install-deps installs it): "
                    "the fields' menus stay English")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

include(cmake/WindowsLicenses.cmake)

# Every file that ships carries the time of the commit, so that the zip is the same for every
# build of it.
install(CODE "
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        execute_process(COMMAND find \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" -exec
                                touch -h -d @\$ENV{SOURCE_DATE_EPOCH} {} +
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
")

set(CPACK_PACKAGE_VENDOR "The Solvara developers")
set(CPACK_SOLVARA_RELEASE_YEAR ${SOLVARA_RELEASE_YEAR})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Solvara)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Solvara)
# The installer's licence page wraps the text to its own width: each paragraph one line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" license_text "${license_text}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/installer-license.in "${license_text}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/installer-license.in
               ${CMAKE_CURRENT_BINARY_DIR}/installer-license.txt @ONLY NEWLINE_STYLE CRLF)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/installer-license.txt)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_GENERATOR ZIP NSIS)

# The installer: our own script (cmake/installer/NSIS.template.in) for a per-user install.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/installer)
set(CPACK_NSIS_PACKAGE_NAME Solvara)
set(CPACK_NSIS_DISPLAY_NAME Solvara)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/solvara.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/solvara.ico)
# The lists of the files each release installed (cmake/installer/ReleaseFiles.cmake).
set(CPACK_SOLVARA_RELEASE_FILES ${PROJECT_SOURCE_DIR}/cmake/installer)
include(cmake/installer/PersianTexts.cmake)
set(CPACK_SOLVARA_LANGUAGE_FILES ${SOLVARA_INSTALLER_LANGUAGES})
# makensis signs the uninstaller it packs and the installer it writes, as solvara.exe is.
set(CPACK_SOLVARA_SIGN_TOOL ${sign})
set(CPACK_SOLVARA_DESCRIBE_UNINSTALLER ${PROJECT_SOURCE_DIR}/scripts/lib/describe-uninstaller)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/installer/PackageNames.cmake)
