# Runs one headless script and checks its output; see ScriptTest.cmake.
cmake_policy(VERSION 3.25)
# Inputs: TRAINER, SCRIPT, EXPECT, ERROR (may be empty), EXIT_CODE, DATA, LAUNCHER ("|"-separated,
# may be empty), SETUP and LOG_FREE_OF (may be empty).

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{VHF_TRAINER_DATA} "${DATA}")

if(SETUP)
    execute_process(COMMAND "${TRAINER}" --headless --script "${SETUP}" OUTPUT_VARIABLE setup_out ERROR_VARIABLE setup_err RESULT_VARIABLE setup_rc)
    if(NOT setup_rc STREQUAL "0")
        message(FATAL_ERROR "setup script ${SETUP} failed (exit code ${setup_rc}):\n${setup_out}${setup_err}")
    endif()
endif()

set(launch)
if(LAUNCHER)
    string(REPLACE "|" ";" launch "${LAUNCHER}")
    list(APPEND launch --)
endif()
execute_process(
    COMMAND ${launch} "${TRAINER}" --headless --script "${SCRIPT}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)

set(failed FALSE)
if(NOT "${rc}" STREQUAL "${EXIT_CODE}")
    message("exit code ${rc}, expected ${EXIT_CODE}")
    set(failed TRUE)
endif()
if(LOG_FREE_OF)
    string(REPLACE "\n" ";" err_lines "${err}")
    foreach(line IN LISTS err_lines)
        if(line MATCHES "${LOG_FREE_OF}")
            message("the log holds a line it should not ('${LOG_FREE_OF}'): '${line}'")
            set(failed TRUE)
        endif()
    endforeach()
endif()

# Lines of the output, kept whole: semicolons separate CMake list items and square brackets
# group them, so all three are masked while lines are compared.
macro(mask_list_characters var)
    string(REPLACE ";" "<semicolon>" ${var} "${${var}}")
    string(REPLACE "[" "<open>" ${var} "${${var}}")
    string(REPLACE "]" "<close>" ${var} "${${var}}")
endmacro()

# Every line of the file `expect_file` (but blank and '#' lines) is a line of `text`, whole and in
# that order; `what` names the stream in the failure.
function(expect_lines text expect_file what)
    mask_list_characters(text)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    # Expected lines are split the same way, so that a line holding a semicolon stays whole.
    file(READ "${expect_file}" expected_text)
    mask_list_characters(expected_text)
    string(REPLACE "\r" "" expected_text "${expected_text}")
    string(REPLACE "\n" ";" expected_lines "${expected_text}")
    list(LENGTH lines count)
    set(position 0)
    foreach(expected IN LISTS expected_lines)
        if(expected STREQUAL "" OR expected MATCHES "^#")
            continue()
        endif()
        set(found FALSE)
        while(position LESS count)
            list(GET lines ${position} line)
            math(EXPR position "${position} + 1")
            if(line STREQUAL expected)
                set(found TRUE)
                break()
            endif()
        endwhile()
        if(NOT found)
            string(REPLACE "<semicolon>" ";" expected "${expected}")
            string(REPLACE "<open>" "[" expected "${expected}")
            string(REPLACE "<close>" "]" expected "${expected}")
            # Unwrapped, so that the line reads as written.
            message("expected line not found on ${what} (in order): '${expected}'")
            set(failed TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

expect_lines("${out}" "${EXPECT}" "standard output")
if(ERROR)
    expect_lines("${err}" "${ERROR}" "standard error")
endif()

if(failed)
    message("---- standard output ----\n${out}---- standard error ----\n${err}-------------------------")
    message(FATAL_ERROR "script ${SCRIPT} failed")
endif()
