#!/usr/bin/env bash
# Checks every tracked C++ file against the repository's .clang-format and fails, naming the files,
# when one differs. With --fix it formats them in place instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (bash scripts/install-deps.sh installs it)" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
existing=()
for f in "${files[@]}"; do
    if [[ -f "$f" ]]; then existing+=("$f"); fi
done
if [[ "${1:-}" == "--fix" ]]; then
    printf '%s\0' "${existing[@]}" | xargs -0 -r -P "$(nproc)" -n 16 clang-format -i
    echo "check-format: formatted ${#existing[@]} files"
    exit 0
fi
# --dry-run names each file that would change; only the names are kept. Any other failure of
# clang-format (a broken .clang-format, an unreadable file) fails the check as it is.
if ! report="$(printf '%s\0' "${existing[@]}" | xargs -0 -r -P "$(nproc)" -n 16 clang-format --dry-run 2>&1)"; then
    echo "$report" >&2
    echo "check-format: clang-format failed" >&2
    exit 1
fi
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if ((${#differing[@]} > 0)); then
    {
        echo "check-format: ${#differing[@]} file(s) differ from .clang-format:"
        printf '    %s\n' "${differing[@]}"
        echo "Fix with:  clang-format -i ${differing[*]}"
        echo "      or:  bash scripts/check-format.sh --fix"
    } >&2
    exit 1
fi
echo "check-format: all ${#existing[@]} C++ files match .clang-format"
