# The licences of what the Windows program ships besides itself, in licenses/: Qt (LGPL 3,
# which builds on the GPL 3), the GCC runtime (GPL 3 with the GCC Runtime Library
# Exception) and winpthreads. The Qt for Windows is built without FreeType (its Windows
# platform draws text through the system), so no FreeType licence is needed. The texts are
# taken from the Debian packages of the build machine, never retyped; a build elsewhere
# (natively on Windows) warns and leaves them out.

set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
file(MAKE_DIRECTORY ${licenses})

set(gcc_copyright /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
foreach(source /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3
               /usr/share/doc/mingw-w64-x86-64-dev/copyright ${gcc_copyright})
    if(NOT EXISTS ${source})
        message(WARNING "${source} is missing (scripts/install-deps windows installs it): "
                        "the third-party licences are left out")
        return()
    endif()
endforeach()

function(solvara_take_license source target)
    configure_file(${source} ${licenses}/${target} COPYONLY)
endfunction()

solvara_take_license(/usr/share/common-licenses/LGPL-3 LGPL-3.txt)
solvara_take_license(/usr/share/common-licenses/GPL-3 GPL-3.txt)
# Debian's copyright file of the MinGW-w64 headers and libraries covers winpthreads.
solvara_take_license(/usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-copyright.txt)

# The exception is one section of the copyright file of Debian's MinGW GCC runtime.
file(READ ${gcc_copyright} text)
string(FIND "${text}" "GCC RUNTIME LIBRARY EXCEPTION" first)
set(last_sentence "requirements of the license of GCC.")
string(FIND "${text}" "${last_sentence}" last)
if(first LESS 0 OR last LESS first)
    message(FATAL_ERROR "no GCC Runtime Library Exception found in ${gcc_copyright}")
endif()
string(LENGTH "${last_sentence}" tail)
math(EXPR length "${last} + ${tail} - ${first}")
string(SUBSTRING "${text}" ${first} ${length} exception)
file(WRITE ${licenses}/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "${exception}\n")

# What the Qt DLLs hold of other projects, with its licences in licenses/qt/, as Qt's own
# attribution data names it for the DLLs that ship (scripts/lib/qt-notices).
set(qt_dlls)
foreach(dll IN LISTS SOLVARA_SHIPPED_QT_DLLS)
    cmake_path(RELATIVE_PATH dll BASE_DIRECTORY ${SOLVARA_QT_PREFIX})
    list(APPEND qt_dlls ${dll})
endforeach()
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/qt-notices ${SOLVARA_QT_PREFIX}
                        ${licenses}/qt ${qt_dlls}
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${licenses}/qt/list.txt SOLVARA_QT_BUNDLED_NOTICES)
file(REMOVE ${licenses}/qt/list.txt)
string(REGEX REPLACE "\r?\n$" "" SOLVARA_QT_BUNDLED_NOTICES "${SOLVARA_QT_BUNDLED_NOTICES}")
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/THIRD-PARTY.txt.in
               ${licenses}/README.txt @ONLY NEWLINE_STYLE CRLF)
# The style converts the template's line ends, not those of the list put into it.
file(READ ${licenses}/README.txt readme)
string(REPLACE "\r\n" "\n" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${licenses}/README.txt "${readme}")
install(DIRECTORY ${licenses}/ DESTINATION licenses)
