# Read by CPack for each generator: the zip unpacks into a folder of its own, and the
# installer says what it is in its name, learns which files each release installed and
# carries its version as Windows' version information wants it: four numbers, whatever
# the version has (1.0 is 1.0.0.0).
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
    include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFiles.cmake)
    string(REPLACE "." ";" parts "${CPACK_PACKAGE_VERSION}")
    list(APPEND parts 0 0 0)
    list(SUBLIST parts 0 4 parts)
    list(JOIN parts "." CPACK_SOLVARA_FILE_VERSION)
endif()
