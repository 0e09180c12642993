# Read by CPack for each generator: the zip unpacks into a folder of its own, and the
# installer says what it is in its name and learns which files each release installed.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
    include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFiles.cmake)
endif()
