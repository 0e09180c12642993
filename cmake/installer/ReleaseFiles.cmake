# The files each release of Solvara installed, for the installer script: the uninstaller
# removes the files of every release and nothing else, so that a file of the user's in the
# folder neither goes nor stops the uninstall; an upgrade removes the files of earlier
# releases that this one no longer ships. CPACK_SOLVARA_RELEASE_FILES is the folder of the
# lists, files-<version>.txt, one path a line, relative to the installation folder; the one
# of this version must name exactly what ships (scripts/build-windows checks it).

file(GLOB lists "${CPACK_SOLVARA_RELEASE_FILES}/files-*.txt")
set(this_release "${CPACK_SOLVARA_RELEASE_FILES}/files-${CPACK_PACKAGE_VERSION}.txt")
if(NOT EXISTS "${this_release}")
    message(FATAL_ERROR "No list of the files release ${CPACK_PACKAGE_VERSION} ships: "
                        "write ${this_release}")
endif()
set(every_file)
foreach(list IN LISTS lists)
    file(STRINGS "${list}" files)
    list(APPEND every_file ${files})
endforeach()
list(REMOVE_DUPLICATES every_file)
list(SORT every_file)
file(STRINGS "${this_release}" shipped)
set(no_longer_shipped ${every_file})
list(REMOVE_ITEM no_longer_shipped ${shipped})

# Every folder that holds one of the files, the deepest first, so that each is empty, unless
# something of the user's is in it, by the time it is removed.
set(folders)
foreach(file IN LISTS every_file)
    cmake_path(GET file PARENT_PATH folder)
    while(folder)
        list(APPEND folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)

# solvara_nsis_lines(VARIABLE PATH...): a line "!insertmacro ${ACTION} "PATH"" for each.
function(solvara_nsis_lines variable)
    set(lines "")
    foreach(path IN LISTS ARGN)
        string(REPLACE "/" "\\" path "${path}")
        string(APPEND lines "    !insertmacro \${ACTION} \"${path}\"\n")
    endforeach()
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
solvara_nsis_lines(CPACK_SOLVARA_FILES_OF_EVERY_RELEASE ${every_file})
solvara_nsis_lines(CPACK_SOLVARA_FILES_NO_LONGER_SHIPPED ${no_longer_shipped})
solvara_nsis_lines(CPACK_SOLVARA_FILES_SHIPPED ${shipped})
solvara_nsis_lines(CPACK_SOLVARA_FOLDERS_OF_EVERY_RELEASE ${folders})
