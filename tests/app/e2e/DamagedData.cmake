# Odd and damaged files in the data folder, as a trainee's folder may hold them after a crash, a
# full disk or another program's doing: each start reaches the main menu twice in a row with the
# trainee's progress (forty runs, two exercises passed), and nothing outside the folder is written.
# Inputs: TRAINER, SQLITE3 (the database shell), RESOURCES (the build's resource root), WORK (a
# scratch folder of this test).

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/menu.script" "scene MainMenu\nwait 0.1\ninspect GameManager\n")

include("${CMAKE_CURRENT_LIST_DIR}/DataFolderSteps.cmake")

# Flips the bits `mask` (a number) of the byte at `offset` of `file`, in place.
function(flip file offset mask)
    file(READ "${file}" byte OFFSET ${offset} LIMIT 1 HEX)
    math(EXPR n "0x${byte} ^ ${mask}")
    # set_byte takes the byte's octal digits.
    set(octal "")
    foreach(i RANGE 2)
        math(EXPR digit "${n} % 8")
        math(EXPR n "${n} / 8")
        set(octal "${digit}${octal}")
    endforeach()
    set_byte("${file}" ${offset} "${octal}")
endfunction()

# Two starts on `data`: each reaches the main menu, the run count goes on from forty, and the
# exercises stay passed. The first start's log matches `said` when given.
function(two_starts case data said)
    foreach(run 41 42)
        execute_process(COMMAND "${TRAINER}" --headless --script "${WORK}/menu.script"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
        if(NOT rc EQUAL 0 OR out MATCHES "startupProblem" OR NOT out MATCHES "\nrunQty: ${run}\n")
            fail("${case}" "start ${run}: exit ${rc}, expected the main menu with runQty ${run}:\n${out}\n${err}")
            set(failed TRUE PARENT_SCOPE)
            return()
        endif()
        if(run EQUAL 41 AND said AND NOT err MATCHES "${said}")
            fail("${case}" "the log does not say '${said}':\n${err}")
            set(failed TRUE PARENT_SCOPE)
        endif()
    endforeach()
    sql("${data}/BRIMDATA" "SELECT count(*) FROM Scenarios WHERE Resolved = 1")
    if(NOT sql_result STREQUAL "2")
        fail("${case}" "${sql_result} exercises passed, not 2")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

# Something under the name of the journal or the write-ahead log.
set(kinds pipe link dangling-link folder second-name)
foreach(suffix journal wal)
    foreach(kind IN LISTS kinds)
        set(case "${kind} as BRIMDATA-${suffix}")
        set(data "${WORK}/${suffix}-${kind}/data")
        set(outside "${WORK}/${suffix}-${kind}/outside/someone-elses")
        file(MAKE_DIRECTORY "${data}")
        file(WRITE "${outside}" "someone else's file, not to be written\n")
        file(SHA256 "${outside}" before)
        make_progress("${data}/BRIMDATA")
        set(side "${data}/BRIMDATA-${suffix}")
        if(kind STREQUAL "pipe")
            execute_process(COMMAND mkfifo "${side}")
        elseif(kind STREQUAL "link")
            file(CREATE_LINK "${outside}" "${side}" SYMBOLIC)
        elseif(kind STREQUAL "dangling-link")
            file(CREATE_LINK "${outside}.none" "${side}" SYMBOLIC)
        elseif(kind STREQUAL "folder")
            file(MAKE_DIRECTORY "${side}/inside")
        else()
            file(CREATE_LINK "${outside}" "${side}")
        endif()
        set(ENV{VHF_TRAINER_DATA} "${data}")
        two_starts("${case}" "${data}" "moved it to [^\n]*BRIMDATA-${suffix}.broken")
        file(SHA256 "${outside}" after)
        if(NOT before STREQUAL after OR EXISTS "${outside}.none")
            fail("${case}" "a file outside the data folder was written")
        endif()
    endforeach()
endforeach()

# A start cut short after it set a damaged file aside: only the rebuilt copy holds the progress.
set(data "${WORK}/rebuilt-copy-alone")
file(MAKE_DIRECTORY "${data}")
make_progress("${data}/BRIMDATATEMP")
file(WRITE "${data}/BRIMDATA.broken" "damaged")
set(ENV{VHF_TRAINER_DATA} "${data}")
two_starts("the rebuilt copy alone" "${data}" "the rebuilt copy [^\n]*BRIMDATATEMP takes its place")

# Damage a read-only reader reads past: the header's write version (the file opens read-only), its
# page size, its text encoding, and a column name in the User table's CHECK text.
set(damage_cases "write-version|18|2" "page-size|16|1" "text-encoding|59|2" "check-text|CHECK|1")
foreach(damage_case IN LISTS damage_cases)
    string(REPLACE "|" ";" parts "${damage_case}")
    list(GET parts 0 name)
    list(GET parts 1 offset)
    list(GET parts 2 mask)
    set(data "${WORK}/${name}")
    file(MAKE_DIRECTORY "${data}")
    make_progress("${data}/BRIMDATA")
    if(offset STREQUAL "CHECK")
        # The 'I' of "CHECK (IdUser = 1)".
        file(READ "${data}/BRIMDATA" hex HEX)
        string(FIND "${hex}" "434845434b202849645573657220" at)
        math(EXPR offset "${at} / 2 + 7")
    endif()
    flip("${data}/BRIMDATA" ${offset} ${mask})
    set(ENV{VHF_TRAINER_DATA} "${data}")
    two_starts("${name}" "${data}" "rebuilt [^\n]*BRIMDATA")
endforeach()

# A file of an older version that lacks a column the upgrade reads.
set(data "${WORK}/older-version")
file(MAKE_DIRECTORY "${data}")
make_progress("${data}/BRIMDATA")
sql("${data}/BRIMDATA" "UPDATE DBVersion SET Version = 5; ALTER TABLE User DROP COLUMN AppRate;")
set(ENV{VHF_TRAINER_DATA} "${data}")
two_starts("an older version without AppRate" "${data}" "does not fit the query QueryGetUser")

if(failed)
    message(FATAL_ERROR "a damaged or odd data folder kept the trainer from its main menu")
endif()
