# What shows the version derives from the project's version and release date:
#   SOLVARA_FILE_VERSION     four numbers, as Windows' version resources want them (1.0.0.0)
#   SOLVARA_FILE_VERSION_COMMAS  the same with commas (1,0,0,0)
#   SOLVARA_RELEASE_YEAR     the year of the copyright notices
#   SOLVARA_RELEASE_MONTH    the manual page's date ("December 2026")

set(_parts ${PROJECT_VERSION_MAJOR})
foreach(part MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND _parts 0)
    else()
        list(APPEND _parts ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN _parts "." SOLVARA_FILE_VERSION)
list(JOIN _parts "," SOLVARA_FILE_VERSION_COMMAS)

if(NOT SOLVARA_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$")
    message(FATAL_ERROR "SOLVARA_RELEASE_DATE is not YYYY-MM-DD: ${SOLVARA_RELEASE_DATE}")
endif()
set(SOLVARA_RELEASE_YEAR ${CMAKE_MATCH_1})
math(EXPR _month "${CMAKE_MATCH_2} - 1")
set(_months January February March April May June July August September October November
    December)
list(GET _months ${_month} _month_name)
set(SOLVARA_RELEASE_MONTH "${_month_name} ${SOLVARA_RELEASE_YEAR}")

# The icon's sizes, also read by the scripts that render and check them.
file(READ ${PROJECT_SOURCE_DIR}/resources/icons/sizes _sizes)
string(STRIP "${_sizes}" _sizes)
string(REPLACE " " ";" SOLVARA_ICON_SIZES "${_sizes}")
