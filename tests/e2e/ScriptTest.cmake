# vhf_add_script_test(NAME SCRIPT file EXPECT file [ERROR file] [EXIT_CODE n] [SETUP file]
#                     [LOG_FREE_OF regex] [LAUNCHER command args...])
#
# Runs `vhf-trainer --headless --script SCRIPT` under CTest and passes when the exit code is
# EXIT_CODE (0 unless given) and every line of EXPECT appears in the program's standard output,
# whole and in that order (other lines may come between); with ERROR, every line of ERROR appears
# so in its standard error. A test of a failing script (EXIT_CODE other than 0) names the error it
# expects with ERROR, so that a script failing for another reason does not pass. Blank lines and
# lines starting with '#' in EXPECT and ERROR are skipped. SCRIPT, EXPECT and ERROR are relative to
# the calling CMakeLists.txt.
# Each test gets its own empty data folder; the resource root is the build's copy of resources/.
# With LAUNCHER, the trainer runs as `command args... -- vhf-trainer --headless --script SCRIPT`
# and the launcher's standard output is checked (a stand-in service that runs the trainer).
# With SETUP, that script runs first in the same data folder (a trainee's earlier session: its
# output is not checked, it must exit 0). With LOG_FREE_OF, the test fails when a line of the
# checked run's standard error (the log) matches the regex.
include_guard(GLOBAL)

function(vhf_add_script_test name)
    cmake_parse_arguments(ARG "" "SCRIPT;EXPECT;ERROR;EXIT_CODE;SETUP;LOG_FREE_OF" "LAUNCHER" ${ARGN})
    if(NOT TARGET vhf-trainer)
        message(STATUS "script test ${name} skipped: no vhf-trainer target")
        return()
    endif()
    if(NOT ARG_SCRIPT OR NOT ARG_EXPECT)
        message(FATAL_ERROR "vhf_add_script_test(${name}) needs SCRIPT and EXPECT")
    endif()
    if(NOT DEFINED ARG_EXIT_CODE)
        set(ARG_EXIT_CODE 0)
    endif()
    if(NOT ARG_EXIT_CODE EQUAL 0 AND NOT ARG_ERROR)
        message(FATAL_ERROR "vhf_add_script_test(${name}) expects exit code ${ARG_EXIT_CODE}: name the error it expects with ERROR")
    endif()
    set(error "")
    if(ARG_ERROR)
        set(error "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_ERROR}")
    endif()
    set(data "${CMAKE_CURRENT_BINARY_DIR}/script-data/${name}")
    string(REPLACE ";" "|" launcher "${ARG_LAUNCHER}")
    set(setup)
    if(ARG_SETUP)
        set(setup "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SETUP}")
    endif()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DTRAINER=$<TARGET_FILE:vhf-trainer>
            -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT}
            -DEXPECT=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPECT}
            "-DERROR=${error}"
            -DEXIT_CODE=${ARG_EXIT_CODE}
            -DDATA=${data}
            "-DLAUNCHER=${launcher}"
            "-DSETUP=${setup}"
            "-DLOG_FREE_OF=${ARG_LOG_FREE_OF}"
            -P "${VHF_SCRIPT_TEST_CHECKER}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VHF_TRAINER_TEST=1" LABELS e2e TIMEOUT 120)
endfunction()

# vhf_add_script_tests(PREFIX test-prefix [FILES file-prefix] NAMES name...)
#
# The plain script tests of a folder (exit code 0, no other option), one a name: the test
# PREFIX + name with its '-' as '_', on FILES + name + ".script" and FILES + name + ".expected".
function(vhf_add_script_tests)
    cmake_parse_arguments(ARG "" "PREFIX;FILES" "NAMES" ${ARGN})
    foreach(base IN LISTS ARG_NAMES)
        string(REPLACE "-" "_" suffix "${base}")
        vhf_add_script_test(${ARG_PREFIX}${suffix} SCRIPT ${ARG_FILES}${base}.script EXPECT ${ARG_FILES}${base}.expected)
    endforeach()
endfunction()

set(VHF_SCRIPT_TEST_CHECKER "${CMAKE_CURRENT_LIST_DIR}/CheckScript.cmake" CACHE INTERNAL "")
