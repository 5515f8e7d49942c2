# What the data-folder scripts (DamagedData.cmake, TwoTrainers.cmake) share: a failure noted while
# the script goes on, the database shell, a database holding the trainee's progress, and a byte of
# a file set in place. Included at their start; SQLITE3 and RESOURCES are their inputs.

set(failed FALSE)
# Notes that `case` failed; the script goes on with the next case and fails at its end.
function(fail case message)
    message(SEND_ERROR "${case}: ${message}")
    set(failed TRUE PARENT_SCOPE)
endfunction()

# Runs `statements` on `database`; the output, stripped, in sql_result.
function(sql database statements)
    execute_process(COMMAND "${SQLITE3}" "${database}" "${statements}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "sqlite3 ${database} '${statements}': ${err}")
    endif()
    string(STRIP "${out}" out)
    set(sql_result "${out}" PARENT_SCOPE)
endfunction()

# A database with the trainee's progress at `database`: forty runs, exercises 0 and 3 passed.
function(make_progress database)
    file(COPY_FILE "${RESOURCES}/BRIMDATA" "${database}")
    sql("${database}" "UPDATE User SET RunQty = 40; UPDATE Scenarios SET Resolved = 1 WHERE IdScenario IN (0, 3);")
endfunction()

# Sets the byte at `offset` of `file` to the octal `value`, in place.
function(set_byte file offset value)
    execute_process(COMMAND sh -c "printf '\\${value}' | dd of='${file}' bs=1 seek=${offset} count=1 conv=notrunc status=none" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cannot patch ${file}")
    endif()
endfunction()
