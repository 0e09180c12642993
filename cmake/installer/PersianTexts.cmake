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
# Wine also lays out each line of a wrapped paragraph on its own, from the left: in the
# paragraphs that wrap, every word opens an embedding too, so that each line starts with
# one wherever the paragraph wraps (not one of a Latin name's later words, which would then
# read back to front). Windows lays out a paragraph whole: the nested right-to-left
# embeddings read there as the one.
string(ASCII 1 word)
set(paragraphs "Click[A-Za-z]*|LicenseText[A-Z]*|UnLicenseText[A-Z]*|ComponentsText|UnComponentsText|DirText|UnDirText|UninstallingText")
set(previous "")
while(NOT previous STREQUAL strings)
    set(previous "${strings}")
    string(REGEX REPLACE "(\n# \\^(${paragraphs})\n[^\n]*[^ \n]) ([^ \n\"A-Za-z${word}])"
           "\\1 ${word}\\3" strings "${strings}")
endwhile()
string(REPLACE "${word}" "${rtl}" strings "${strings}")
# A path that follows a label in the list of details ("Output folder: C:\...") reads left to
# right, in an embedding of its own, or its separators take the paragraph's direction.
string(ASCII 226 128 170 ltr) # U+202A in UTF-8
set(labels "CantWrite|CopyTo|CreateFolder|CreateShortcut|CreatedUninstaller|Delete|DeleteOnReboot|ErrorCreatingShortcut|ErrorCreating|ExecShell|Exec|Extract|OutputFolder|RemoveFolder|RenameOnReboot|Rename|Skipped|UninstallingSubText")
set(previous "")
while(NOT previous STREQUAL strings) # each match takes the line break the next one starts with
    set(previous "${strings}")
    string(REGEX REPLACE "(\n# \\^(${labels})\n[^\n\"]*: )\n" "\\1${ltr}\n" strings "${strings}")
    string(REGEX REPLACE "(\n# \\^(${labels})\n\"[^\n]*: )\"\n" "\\1${ltr}\"\n" strings "${strings}")
endwhile()
# Except the units that follow a size ("15.0 MB"): a piece appended within the sentence,
# where an embedding of its own would move the number to the unit's other side.
string(REGEX REPLACE "(\n# \\^(Byte|Kilo|Mega|Giga)\n)${rtl}" "\\1" strings "${strings}")
string(REGEX REPLACE "(\n# \\^(Byte|Kilo|Mega|Giga)\n) ${rtl}" "\\1 " strings "${strings}")
file(WRITE ${SOLVARA_INSTALLER_LANGUAGES}/Farsi.nlf "${header}${strings}")

# Modern UI's strings: ${LangFileString} NAME "TEXT", lines within TEXT written $\r$\n.
file(READ "${SOLVARA_NSIS_LANGUAGE_FILES}/Farsi.nsh" text)
string(REGEX REPLACE "(\\\${LangFileString} [A-Z_0-9]+ \")([^\"])" "\\1${rtl}\\2" text "${text}")
string(REPLACE "$\\n" "$\\n${rtl}" text "${text}")
# Every word of the paragraphs that wrap, as in the language file above.
set(previous "")
while(NOT previous STREQUAL text)
    set(previous "${text}")
    string(REGEX REPLACE "(\n[ \t]*\\\${LangFileString} MUI_[A-Z_]*(INFO_TEXT|LICENSE_BOTTOM[A-Z_]*) \"[^\"\n]*[^ \"\n]) ([^ \"\nA-Za-z${word}])"
           "\\1 ${word}\\3" text "${text}")
endwhile()
string(REPLACE "${word}" "${rtl}" text "${text}")
# Wine draws the focus frame of the finish page's check box as wide as the text it measured,
# which leaves out the overhang of its first letter: a space before the text widens it there.
string(REPLACE "MUI_TEXT_FINISH_RUN \"${rtl}" "MUI_TEXT_FINISH_RUN \"${rtl} " text "${text}")
file(WRITE ${SOLVARA_INSTALLER_LANGUAGES}/Farsi.nsh "${text}")
