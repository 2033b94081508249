# The manual page against kelvadra-cli itself: every command the usage lists has its own subsection under
# COMMANDS, every option of a command is described there, and groff reads the page without a warning.
#   cmake -DCLI=kelvadra-cli -DMANPAGE=kelvadra-cli.1 -P CheckManPage.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CliUsage.cmake)

file(READ "${MANPAGE}" page)
# Read with plain hyphens; the page writes them as roff minus signs.
string(REPLACE "\\-" "-" plain "${page}")
set(faults "")

kelvadra_cli_usage_lines("${CLI}" lines)
set(commands "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[a-z]+" command "${line}")
    list(APPEND commands ${command})
endforeach()
list(REMOVE_DUPLICATES commands)
if(NOT commands)
    list(APPEND faults "the usage lists no command")
endif()

foreach(command IN LISTS commands)
    # The subsection: from ".SS command" to the next heading.
    string(FIND "${plain}" "\n.SS ${command}\n" start)
    if(start EQUAL -1)
        list(APPEND faults "no subsection .SS ${command}")
        continue()
    endif()
    string(SUBSTRING "${plain}" ${start} -1 section)
    string(REGEX MATCH "^\n.SS ${command}\n([^\n]|\n[^.]|\n\\.[^S])*" section "${section}")

    # Its options: those of the command's lines in the usage and in the command's own usage.
    kelvadra_cli_usage("${CLI}" own ${command} --help)
    string(REGEX MATCHALL "(^|\n)(usage:)? +kelvadra-cli ${command}[^\n]*" own "${own}")
    set(text "${own}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^${command}( |$)")
            string(APPEND text "\n${line}")
        endif()
    endforeach()
    string(REGEX MATCHALL "--[a-z0-9-]+" options "${text}")
    list(REMOVE_DUPLICATES options)
    foreach(option IN LISTS options)
        if(NOT section MATCHES "\n\\.BI? ${option}( |\n)")
            list(APPEND faults "${command} ${option} is not described under .SS ${command}")
        endif()
    endforeach()
endforeach()

find_program(GROFF groff REQUIRED)
execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 "${MANPAGE}" ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR warnings)
    list(APPEND faults "groff: ${warnings}")
endif()

if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${MANPAGE} does not match kelvadra-cli:\n  ${faults}")
endif()
message(STATUS "${MANPAGE}: ${commands} and their options are described")
