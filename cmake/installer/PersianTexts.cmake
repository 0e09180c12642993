# NSIS's Persian texts for the installer, each paragraph opened by a right-to-left embedding
# (U+202B). Windows lays out the text of a right-to-left page from the right; Wine lays out
# every paragraph from the left, so a sentence that mixes in a Latin name, a path or a
# number read back to front there. Copied from NSIS's language files into
# SOLVARA_INSTALLER_LANGUAGES with the mark added where each string and each line starts.

find_path(SOLVARA_NSIS_LANGUAGE_FILES Farsi.nlf
          PATHS /usr/share/nsis/Contrib "C:/Program Files (x86)/NSIS/Contrib"
          PATH_SUFFIXES "Language files" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SOLVARA_NSIS_LANGUAGE_FILES)
    message(FATAL_ERROR "NSIS's language files (Farsi.nlf) were not found: install NSIS")
endif()
set(SOLVARA_INSTALLER_LANGUAGES ${CMAKE_BINARY_DIR}/installer-languages)
string(ASCII 226 128 171 rtl) # U+202B in UTF-8

# The strings of the language file: a line each after its header, which ends with the
# layout's line; a quoted string keeps its spaces, "" is an empty one.
file(READ "${SOLVARA_NSIS_LANGUAGE_FILES}/Farsi.nlf" text)
string(FIND "${text}" "\nRTL\n" end)
if(end EQUAL -1)
    message(FATAL_ERROR "Farsi.nlf: no right-to-left line in its header")
endif()
math(EXPR end "${end} + 4") # the strings start with the header's last line break
string(SUBSTRING "${text}" 0 ${end} header)
string(SUBSTRING "${text}" ${end} -1 strings)
string(REGEX REPLACE "\n([^#\n\"])" "\n${rtl}\\1" strings "${strings}")
string(REGEX REPLACE "\n\"([^\"\n])" "\n\"${rtl}\\1" strings "${strings}")
string(REPLACE "\\n" "\\n${rtl}" strings "${strings}")
# Except the units that follow a size ("15.0 MB"): a piece appended within the sentence,
# where an embedding of its own would move the number to the unit's other side.
string(REGEX REPLACE "(\n# \\^(Byte|Kilo|Mega|Giga)\n)${rtl}" "\\1" strings "${strings}")
file(WRITE ${SOLVARA_INSTALLER_LANGUAGES}/Farsi.nlf "${header}${strings}")

# Modern UI's strings: ${LangFileString} NAME "TEXT", lines within TEXT written $\r$\n.
file(READ "${SOLVARA_NSIS_LANGUAGE_FILES}/Farsi.nsh" text)
string(REGEX REPLACE "(\\\${LangFileString} [A-Z_0-9]+ \")([^\"])" "\\1${rtl}\\2" text "${text}")
string(REPLACE "$\\n" "$\\n${rtl}" text "${text}")
file(WRITE ${SOLVARA_INSTALLER_LANGUAGES}/Farsi.nsh "${text}")
