#!/usr/bin/env bash
# Usage: scripts/test.sh [--ci]
# Installs what is missing, checks the formatting, builds the dev preset (sanitizers on) and runs the whole
# test suite, then builds and tests the headless preset (no desktop front end).
# With --ci (as .ci/run calls it) the sanitized build is the ci preset instead: the dev build with
# warnings as errors and every header compiled on its own. Window tests run under a private Xvfb.
set -euo pipefail
preset=dev
case "$*" in
    "") ;;
    --ci) preset=ci ;;
    *)
        echo "usage: scripts/test.sh [--ci]" >&2
        exit 2
        ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
# Formatting first: it takes a second and names the files to fix.
bash scripts/check-format.sh
cmake --preset "$preset"
cmake --build --preset "$preset"

xvfb_pid=""
cleanup() { if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
    # Xvfb picks a free display number itself and writes it to the descriptor it is given.
    displayfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/tmp/vhf-xvfb.log 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [[ -s "$displayfile" ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
        sleep 0.1
    done
    number="$(tr -dc '0-9' <"$displayfile")"
    rm -f "$displayfile"
    if [[ -z "$number" ]]; then
        echo "test.sh: Xvfb did not start (see /tmp/vhf-xvfb.log); window tests will be skipped" >&2
    else
        export DISPLAY=":$number"
        export LIBGL_ALWAYS_SOFTWARE=1
    fi
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# LeakSanitizer's exit-time check can itself crash ("Tracer caught signal 11") while the software
# renderer's threads wind down on a busy machine; that says nothing about our code. When every failed
# test shows that crash in its own output, they are run once more; any other failure fails the run at once.
if ! ctest --preset "$preset"; then
    testing="build/$preset/Testing/Temporary"
    if ! bash scripts/tracer-crashes.sh "$testing/LastTest.log" "$testing/LastTestsFailed.log"; then
        exit 1
    fi
    echo "test.sh: LeakSanitizer's own tracer crashed in the tests below; running them once more" >&2
    cat "$testing/LastTestsFailed.log" >&2
    ctest --preset "$preset" --rerun-failed
fi

# The core once more without the desktop front end, optimised and without sanitizers: it proves that
# the engine and the trainer build and pass their tests with nothing graphical and no display. Its
# warnings are not errors: GCC 12's optimiser reports false ones inside the standard library
# (-Wrestrict, -Wstringop-overflow), and the ci build above holds the code to warnings already.
cmake --preset headless
cmake --build --preset headless
env -u DISPLAY ctest --preset headless
