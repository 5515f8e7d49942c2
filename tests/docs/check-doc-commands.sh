#!/usr/bin/env bash
# Runs the example commands of a markdown page and checks what they print.
#
# usage: check-doc-commands.sh TRAINER SOURCE_DIR PAGE.md
#
# On the page, a `<!-- doc-check -->` line marks the next ```sh block as an example to run. It
# runs in bash from SOURCE_DIR with `set -e -o pipefail`, on a data folder of its own, with
# build/release/apps/vhf-trainer/vhf-trainer standing for TRAINER, and must end with status 0.
# What it prints is checked against the lines of
#   - the next ```text block, when a `<!-- doc-expect -->` line stands before it, and
#   - a hidden `<!-- doc-expect` ... `-->` comment, one expected line a line,
# which must all appear in its output, whole and in that order (other lines may come between;
# blank lines and trailing blanks do not count; "..." in an expected line stands for any text).
# Both belong to the last example marked above.
# A ```sh block that runs the trainer headless and is not marked fails the page: every such
# example is checked.
set -u
trainer=$1
source_dir=$2
page=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vhf-doc-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Split the page into example N (work/N.sh) and its expected lines (work/N.expect).
awk -v dir="$work" '
    function out(suffix) { return dir "/" n suffix }
    /^<!-- doc-check -->[[:space:]]*$/ { want = "sh"; next }
    /^<!-- doc-expect -->[[:space:]]*$/ { want = "text"; next }
    /^<!-- doc-expect[[:space:]]*$/ { if (n == 0) { print "doc-expect before any doc-check at line " NR > "/dev/stderr"; bad = 1 } hidden = 1; next }
    hidden && /^-->[[:space:]]*$/ { hidden = 0; next }
    hidden { print > out(".expect"); next }
    /^```/ {
        if (inside) { inside = 0; next }
        inside = 1
        kind = ""
        if (want == "sh" && $0 ~ /^```sh[[:space:]]*$/) { n++; kind = "sh"; printf "" > out(".sh"); printf "" > out(".expect"); print NR > out(".line") }
        else if (want == "text" && $0 ~ /^```text[[:space:]]*$/) kind = "text"
        else if (want == "" && $0 ~ /^```sh[[:space:]]*$/) { kind = "unmarked"; start = NR }
        else if (want != "") { print "a doc-" (want == "sh" ? "check" : "expect") " mark is not followed by a ```" want " block (line " NR ")" > "/dev/stderr"; bad = 1 }
        if (kind == "text" && n == 0) { print "doc-expect before any doc-check at line " NR > "/dev/stderr"; bad = 1; kind = "" }
        want = ""
        next
    }
    inside && kind == "sh" { print > out(".sh"); next }
    inside && kind == "unmarked" && /--headless/ { print "the headless example at line " start " is not marked <!-- doc-check -->" > "/dev/stderr"; bad = 1; next }
    inside && kind == "text" { print > out(".expect"); next }
    END { if (inside) { print "unclosed code block" > "/dev/stderr"; bad = 1 } exit bad }
' "$page" || exit 1

count=$(ls "$work" | grep -c '\.sh$' || true)
if [ "$count" -eq 0 ]; then
    echo "$page: no example marked with <!-- doc-check -->" >&2
    exit 1
fi

failed=0
for script in $(ls "$work"/*.sh | sort -V); do
    n=$(basename "$script" .sh)
    line=$(cat "$work/$n.line")
    data="$work/data-$n"
    mkdir -p "$data"
    sed "s|build/release/apps/vhf-trainer/vhf-trainer|\"$trainer\"|g" "$script" > "$work/$n.run"
    output=$(cd "$source_dir" && VHF_TRAINER_DATA="$data" bash -e -o pipefail "$work/$n.run" 2>"$work/$n.err")
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$page:$line: the example ended with status $status"
        sed 's/^/    /' "$script"
        sed 's/^/    stderr: /' "$work/$n.err" | tail -20
        failed=1
        continue
    fi
    missing=$(printf '%s\n' "$output" | awk -v expect="$work/$n.expect" '
        function trim(s) { sub(/[[:space:]]+$/, "", s); return s }
        # "..." in an expected line stands for any text (a path, a figure that varies).
        function matches(line, pattern,    n, piece, at, j) {
            if (index(pattern, "...") == 0) return line == pattern
            n = split(pattern, piece, "[.][.][.]")
            if (substr(line, 1, length(piece[1])) != piece[1]) return 0
            line = substr(line, length(piece[1]) + 1)
            for (j = 2; j <= n; j++) {
                if (j == n) return piece[j] == "" || (length(line) >= length(piece[j]) && substr(line, length(line) - length(piece[j]) + 1) == piece[j])
                at = index(line, piece[j]); if (at == 0) return 0
                line = substr(line, at + length(piece[j]))
            }
            return 1
        }
        BEGIN { i = 0; k = 0; while ((getline l < expect) > 0) { l = trim(l); if (l != "") want[k++] = l } }
        { if (i < k && matches(trim($0), want[i])) i++ }
        END { if (i < k) print want[i] }')
    if [ -n "$missing" ]; then
        echo "$page:$line: the example did not print (in order): $missing"
        sed 's/^/    /' "$script"
        printf '%s\n' "$output" | sed 's/^/    output: /' | head -80
        failed=1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "$page: $count examples print what the page says"
fi
exit $failed
