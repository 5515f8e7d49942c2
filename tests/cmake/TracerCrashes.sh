#!/usr/bin/env bash
# Usage: TracerCrashes.sh SOURCE CMAKE CTEST WORK
# scripts/tracer-crashes.sh on the logs of a real CTest run of small tests: it lets a run through
# only when each failed test shows LeakSanitizer's tracer crash in its own output, so a real failure
# beside a crash, or beside a test that passed with a crash in its output, still fails the run.
set -euo pipefail
source="$1"
cmake="$2"
ctest="$3"
work="$4"
rm -rf "$work"
mkdir -p "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(tracer_crashes NONE)
enable_testing()
set(crash "echo '==1==Tracer caught signal 11: addr=0x0 pc=0x0 sp=0x0'")
add_test(NAME crashed.one COMMAND sh -c "echo '[  PASSED  ] 3 tests.'; ${crash}; ${crash}; exit 1")
add_test(NAME crashed.two COMMAND sh -c "${crash}; exit 1")
add_test(NAME passed.with.crash COMMAND sh -c "${crash}; exit 0")
add_test(NAME failed COMMAND sh -c "echo 'Expected equality of these values'; exit 1")
add_test(NAME says.the.words COMMAND sh -c "echo 'no Tracer caught signal here'; exit 1")
CMAKE
"$cmake" -S "$work/project" -B "$work/build" >/dev/null
cd "$work/build"
"$ctest" -j 4 >/dev/null 2>&1 || true
log="Testing/Temporary/LastTest.log"
all="Testing/Temporary/LastTestsFailed.log"
problems=0
# check NAME STATUS FAILED_TEST...: the script on the real log with these tests named as failed.
check() {
    local what="$1" status="$2"
    shift 2
    grep -F -x -f <(printf '%s\n' "$@") <(sed 's/^[0-9]*://' "$all") | sed 's/^/0:/' >"$work/failed"
    if [[ "$(wc -l <"$work/failed")" -ne $# ]]; then
        echo "FAIL $what: CTest did not fail all of $*" >&2
        problems=1
        return
    fi
    local got=0
    bash "$source/scripts/tracer-crashes.sh" "$log" "$work/failed" 2>"$work/said" || got=$?
    if [[ "$got" -ne "$status" ]]; then
        echo "FAIL $what: exit $got, not $status; it said:" >&2
        cat "$work/said" >&2
        problems=1
    fi
}
check "crashes only" 0 crashed.one crashed.two
check "one crash" 0 crashed.two
check "a real failure beside crashes" 1 crashed.one crashed.two failed
check "a real failure, a passed test having crashed" 1 failed
check "the words without the crash's form" 1 says.the.words
: >"$work/failed"
got=0
bash "$source/scripts/tracer-crashes.sh" "$log" "$work/failed" 2>/dev/null || got=$?
if [[ "$got" -ne 1 ]]; then
    echo "FAIL no failed tests named: exit $got, not 1" >&2
    problems=1
fi
# The failures it names are those without the crash.
bash "$source/scripts/tracer-crashes.sh" "$log" "$all" 2>"$work/said" || true
if ! grep -qx failed "$work/said" || ! grep -qx says.the.words "$work/said" || grep -q '^crashed' "$work/said"; then
    echo "FAIL the named failures; it said:" >&2
    cat "$work/said" >&2
    problems=1
fi
exit "$problems"
