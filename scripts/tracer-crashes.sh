#!/usr/bin/env bash
# Usage: scripts/tracer-crashes.sh LASTTEST_LOG FAILED_LOG
# Whether every test CTest names as failed (FAILED_LOG, its LastTestsFailed.log: "N:NAME" a line) shows
# LeakSanitizer's own tracer crash ("Tracer caught signal N: ...") in its own output in LASTTEST_LOG
# (its LastTest.log). Exits 0 when each one does; otherwise names on stderr the failed tests whose
# output does not show it and exits 1 (also when there is no failed test to look at).
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: scripts/tracer-crashes.sh LASTTEST_LOG FAILED_LOG" >&2
    exit 2
fi
log="$1"
failed="$2"
if [[ ! -s "$failed" || ! -r "$log" ]]; then
    echo "tracer-crashes: no failed tests named in $failed, or no $log to read" >&2
    exit 1
fi
# Each test's section of the log opens with "I/N Test: NAME"; its output stands between the line
# "Output:" and the line "<end of output>".
others="$(awk -v failed="$failed" '
    BEGIN {
        while ((getline line < failed) > 0) {
            sub(/^[0-9]+:/, "", line)
            if (line != "") order[++count] = line
        }
    }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); inOutput = 0; next }
    $0 == "Output:" { inOutput = 1; next }
    $0 == "<end of output>" { inOutput = 0; next }
    inOutput && /Tracer caught signal [0-9]+:/ { crashed[name] = 1 }
    END { for (i = 1; i <= count; ++i) if (!(order[i] in crashed)) print order[i] }
' "$log")"
if [[ -n "$others" ]]; then
    echo "tracer-crashes: these failed tests do not show the tracer's crash in their own output:" >&2
    echo "$others" >&2
    exit 1
fi
