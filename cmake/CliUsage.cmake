# What kelvadra-cli says about its own command line, for the manual page and its test.

# The usage printed for `kelvadra-cli ARGS...` (on standard error, exit status 2).
function(kelvadra_cli_usage cli out)
    execute_process(COMMAND "${cli}" ${ARGN} OUTPUT_QUIET ERROR_VARIABLE usage RESULT_VARIABLE status)
    if(NOT status EQUAL 2 OR NOT usage MATCHES "usage: kelvadra-cli")
        message(FATAL_ERROR "`kelvadra-cli ${ARGN}` printed no usage (exit status ${status}):\n${usage}")
    endif()
    set(${out} "${usage}" PARENT_SCOPE)
endfunction()

# The lines of the synopsis: "estimate [--pump] [--json]", one a list entry, in the order printed.
function(kelvadra_cli_usage_lines cli out)
    kelvadra_cli_usage("${cli}" usage --help)
    string(REGEX MATCHALL "(^|\n)(usage:)? +kelvadra-cli [^\n]*" found "${usage}")
    set(lines "")
    foreach(line IN LISTS found)
        string(REGEX REPLACE "^\n?(usage:)? +kelvadra-cli +" "" line "${line}")
        string(STRIP "${line}" line)
        list(APPEND lines "${line}")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()
