# Two trainers started at the same moment on one data folder (a double double-click), on a sound
# database, on one that needs a rebuild and on one that needs an upgrade. Of each pair, the one
# that comes second says in one line that the trainer is already running and exits with status 3,
# touching nothing; the other reaches the main menu. Never "database is locked", never a lost
# count: after each pair the run count went up by the starts that ran, the exercises stay passed.
# Inputs: TRAINER, SQLITE3, RESOURCES (the build's resource root), WORK (a scratch folder).

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/menu.script" "scene MainMenu\nwait 0.1\ninspect GameManager\n")
# Both started before either is waited for; each one's output and status kept apart.
file(WRITE "${WORK}/pair.sh" [=[
"$1" --headless --script "$2" >"$3/out1" 2>"$3/err1" & first=$!
"$1" --headless --script "$2" >"$3/out2" 2>"$3/err2" & second=$!
wait $first; echo $? >"$3/rc1"
wait $second; echo $? >"$3/rc2"
]=])

include("${CMAKE_CURRENT_LIST_DIR}/DataFolderSteps.cmake")

set(cases sound rebuild upgrade)
set(overlapped 0)
foreach(case IN LISTS cases)
    foreach(trial RANGE 1 3)
        set(data "${WORK}/${case}-${trial}")
        file(MAKE_DIRECTORY "${data}")
        make_progress("${data}/BRIMDATA")
        if(case STREQUAL "rebuild")
            set_byte("${data}/BRIMDATA" 18 "003") # a write version the database engine only reads
        elseif(case STREQUAL "upgrade")
            sql("${data}/BRIMDATA" "UPDATE DBVersion SET Version = 5;")
        endif()
        set(ENV{VHF_TRAINER_DATA} "${data}")
        execute_process(COMMAND sh "${WORK}/pair.sh" "${TRAINER}" "${WORK}/menu.script" "${data}" TIMEOUT 120)
        set(ran 0)
        foreach(n 1 2)
            file(READ "${data}/out${n}" out)
            file(READ "${data}/err${n}" err)
            file(STRINGS "${data}/rc${n}" rc)
            set(where "${case}, trial ${trial}, trainer ${n}")
            if(err MATCHES "database is locked|disk I/O error|readonly database|cannot move|upgrade failed")
                fail("${where}" "the two trainers met on the files:\n${err}")
            endif()
            if(rc EQUAL 3)
                string(STRIP "${err}" line)
                if(NOT line MATCHES "^vhf-trainer: the trainer is already running with the data folder [^\n]*${case}-${trial}$")
                    fail("${where}" "the second start should say the trainer is already running, in one line:\n${err}")
                endif()
                if(NOT out STREQUAL "")
                    fail("${where}" "the second start ran its script:\n${out}")
                endif()
                math(EXPR overlapped "${overlapped} + 1")
            elseif(rc EQUAL 0 AND NOT out MATCHES "startupProblem" AND out MATCHES "\nrunQty: 4[12]\n")
                math(EXPR ran "${ran} + 1")
            else()
                fail("${where}" "exit ${rc}, neither the main menu nor 'already running':\n${out}\n${err}")
            endif()
        endforeach()
        math(EXPR runs "40 + ${ran}")
        sql("${data}/BRIMDATA" "SELECT RunQty || ' ' || (SELECT count(*) FROM Scenarios WHERE Resolved = 1) FROM User")
        if(ran EQUAL 0 OR NOT sql_result STREQUAL "${runs} 2")
            fail("${case}, trial ${trial}" "run count and exercises passed are '${sql_result}', not '${runs} 2' after ${ran} starts")
        endif()
    endforeach()
endforeach()
if(overlapped EQUAL 0)
    fail("two trainers" "no pair ever ran at the same time: the test shows nothing")
endif()

if(failed)
    message(FATAL_ERROR "two trainers on one data folder did not keep out of each other's way")
endif()
