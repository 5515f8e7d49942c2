# Builds the shipped database from its SQL sources with the sqlite3 shell.
#   cmake -DSQLITE3=... -DOUTPUT=... -DVERSION=... -DSOURCES="a.sql|b.sql" -P BuildShippedDatabase.cmake
# The file is built beside its final name and renamed into place only when every source has run,
# so an interrupted or failed build never leaves a half-filled database among the resources.
foreach(var SQLITE3 OUTPUT VERSION SOURCES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "BuildShippedDatabase: ${var} is not set")
    endif()
endforeach()

string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(partial "${OUTPUT}.building")
file(REMOVE "${partial}" "${partial}-journal")
get_filename_component(outdir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outdir}")

foreach(source IN LISTS SOURCES)
    execute_process(COMMAND "${SQLITE3}" -bail "${partial}"
        INPUT_FILE "${source}"
        RESULT_VARIABLE rc
        ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
        file(REMOVE "${partial}")
        message(FATAL_ERROR "BuildShippedDatabase: ${source}: ${err}")
    endif()
endforeach()

execute_process(COMMAND "${SQLITE3}" -bail "${partial}"
    "INSERT INTO DBVersion (Version) VALUES (${VERSION});"
    "PRAGMA foreign_keys = ON;"
    "PRAGMA foreign_key_check;"
    "VACUUM;"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "")
    file(REMOVE "${partial}")
    message(FATAL_ERROR "BuildShippedDatabase: finishing ${OUTPUT}: ${err}${out}")
endif()

file(RENAME "${partial}" "${OUTPUT}")
