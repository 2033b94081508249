# Writes the manual page of kelvadra-cli from its template, with the synopsis made of the usage lines that
# the program prints for --help, so that a new command or option shows up without editing the page.
#   cmake -DCLI=kelvadra-cli -DTEMPLATE=kelvadra-cli.1.in -DVERSION=1.2.3 -DOUTPUT=kelvadra-cli.1 -P ManPage.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CliUsage.cmake)

kelvadra_cli_usage_lines("${CLI}" lines)
set(SYNOPSIS "")
foreach(line IN LISTS lines)
    # roff: a backslash is written \e, an option's hyphens are minus signs (so a copied command works).
    string(REPLACE "\\" "\\e" line "${line}")
    string(REGEX REPLACE "^([a-z]+)" "\\\\fB\\1\\\\fR" line "${line}")
    string(REGEX REPLACE "--([a-z0-9-]+)" "\\\\fB--\\1\\\\fR" line "${line}")
    string(REGEX REPLACE "([A-Z][A-Z]+(\\.[A-Z]+)?)" "\\\\fI\\1\\\\fR" line "${line}")
    string(REPLACE "-" "\\-" line "${line}")
    string(APPEND SYNOPSIS ".SY kelvadra\\-cli\n${line}\n.YS\n")
endforeach()
string(STRIP "${SYNOPSIS}" SYNOPSIS)

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
