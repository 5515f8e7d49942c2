# Runs one headless script and checks its output; see ScriptTest.cmake.
# Inputs: TRAINER, SCRIPT, EXPECT, EXIT_CODE, ERROR (text standard error must hold, may be empty),
# DATA, and LAUNCHER ("|"-separated, may be empty).

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{VHF_TRAINER_DATA} "${DATA}")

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
    message(SEND_ERROR "exit code ${rc}, expected ${EXIT_CODE}")
    set(failed TRUE)
endif()

if(NOT "${ERROR}" STREQUAL "")
    string(FIND "${err}" "${ERROR}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "standard error does not hold '${ERROR}'")
        set(failed TRUE)
    endif()
endif()

# Lines of the output, kept whole: semicolons separate CMake list items and square brackets
# group them, so all three are masked while lines are compared.
macro(mask_list_characters var)
    string(REPLACE ";" "<semicolon>" ${var} "${${var}}")
    string(REPLACE "[" "<open>" ${var} "${${var}}")
    string(REPLACE "]" "<close>" ${var} "${${var}}")
endmacro()
set(out_masked "${out}")
mask_list_characters(out_masked)
string(REPLACE "\r" "" out_masked "${out_masked}")
string(REPLACE "\n" ";" out_lines "${out_masked}")

# Expected lines are split the same way, so that a line holding a semicolon stays whole.
file(READ "${EXPECT}" expected_text)
mask_list_characters(expected_text)
string(REPLACE "\r" "" expected_text "${expected_text}")
string(REPLACE "\n" ";" expected_lines "${expected_text}")
list(LENGTH out_lines out_count)
set(position 0)
foreach(expected IN LISTS expected_lines)
    if(expected STREQUAL "" OR expected MATCHES "^#")
        continue()
    endif()
    set(found FALSE)
    while(position LESS out_count)
        list(GET out_lines ${position} line)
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
        message(SEND_ERROR "expected line not found (in order): '${expected}'")
        set(failed TRUE)
        break()
    endif()
endforeach()

if(failed)
    message("---- standard output ----\n${out}---- standard error ----\n${err}-------------------------")
    message(FATAL_ERROR "script ${SCRIPT} failed")
endif()
