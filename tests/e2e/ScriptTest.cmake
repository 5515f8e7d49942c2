# vhf_add_script_test(NAME SCRIPT file EXPECT file [EXIT_CODE n] [ERROR text] [LAUNCHER command args...])
#
# Runs `vhf-trainer --headless --script SCRIPT` under CTest and passes when the exit code is
# EXIT_CODE (0 unless given) and every line of EXPECT appears in the program's standard output,
# whole and in that order (other lines may come between). Blank lines and lines starting with '#'
# in EXPECT are skipped. With ERROR, the standard error must hold that text as well (a script
# error's "script:LINE: message"). SCRIPT and EXPECT are relative to the calling CMakeLists.txt.
# Each test gets its own empty data folder; the resource root is the build's copy of resources/.
# With LAUNCHER, the trainer runs as `command args... -- vhf-trainer --headless --script SCRIPT`
# and the launcher's standard output is checked (a stand-in service that runs the trainer).
include_guard(GLOBAL)

function(vhf_add_script_test name)
    cmake_parse_arguments(ARG "" "SCRIPT;EXPECT;EXIT_CODE;ERROR" "LAUNCHER" ${ARGN})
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
    set(data "${CMAKE_CURRENT_BINARY_DIR}/script-data/${name}")
    string(REPLACE ";" "|" launcher "${ARG_LAUNCHER}")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DTRAINER=$<TARGET_FILE:vhf-trainer>
            -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT}
            -DEXPECT=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPECT}
            -DEXIT_CODE=${ARG_EXIT_CODE}
            "-DERROR=${ARG_ERROR}"
            -DDATA=${data}
            "-DLAUNCHER=${launcher}"
            -P "${VHF_SCRIPT_TEST_CHECKER}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VHF_TRAINER_TEST=1" LABELS e2e TIMEOUT 120)
endfunction()

set(VHF_SCRIPT_TEST_CHECKER "${CMAKE_CURRENT_LIST_DIR}/CheckScript.cmake" CACHE INTERNAL "")
