#!/usr/bin/env bash
# Makes every picture under docs/images/ from the current program. Each script of
# tools/doc-images/ is run in a window (vhf-trainer --window --script) on a data folder of its own,
# at the High quality, and its `screenshot NAME.png` lines become docs/images/NAME.png; the README's
# pictures (readme-*.png) are halved to 640 x 400. Without a display it starts Xvfb (1280 x 800)
# and draws in software.
#
#   bash scripts/make-doc-images.sh [--build DIR] [SCRIPT...]
#
# --build DIR takes the trainer of a build folder as it is (by default the release build is made
# first, as scripts/run.sh makes it); SCRIPT names some of the scripts (menu, radio, ...) to make
# only their pictures. The run fails, naming it, when a picture of docs/images/ is made by no
# script, or a script makes one that is not there yet (add it to a document first); the
# comparisons of docs/performance.md (low-high-*.png) are left as they are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

build=""
if [[ "${1:-}" == "--build" ]]; then
    build="$2"
    shift 2
fi
if [[ -z "$build" ]]; then
    bash scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target vhf-trainer vhf-halve-picture
    build=build/release
fi
trainer="$build/apps/vhf-trainer/vhf-trainer"
halve="$build/tools/doc-images/vhf-halve-picture"
for tool in "$trainer" "$halve"; do
    [[ -x "$tool" ]] || { echo "make-doc-images: no $tool (build it first)" >&2; exit 1; }
done
trainer="$(cd "$(dirname "$trainer")" && pwd)/vhf-trainer"
halve="$(cd "$(dirname "$halve")" && pwd)/vhf-halve-picture"

scripts=()
if [[ $# -gt 0 ]]; then
    for name in "$@"; do scripts+=("tools/doc-images/$name.script"); done
else
    scripts=(tools/doc-images/*.script)
fi

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" &
    xvfb=$!
    for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    export LIBGL_ALWAYS_SOFTWARE=1
fi

made=()
for script in "${scripts[@]}"; do
    name="$(basename "$script" .script)"
    mkdir -p "$work/$name/data" "$work/$name/pictures"
    # A trainee's data folder of its own, its graphics quality High (a first run in software
    # would choose Low): a first start without a window stores the default.
    printf 'scene MainMenu\nwait 0.1\n' | VHF_TRAINER_DATA="$work/$name/data" "$trainer" --headless --script - >/dev/null
    echo "make-doc-images: $name"
    (cd "$work/$name/pictures" && VHF_TRAINER_DATA="$work/$name/data" "$trainer" --window --script "$root/$script" >"$work/$name/out.txt" 2>&1) || {
        cat "$work/$name/out.txt" >&2
        echo "make-doc-images: $script failed" >&2
        exit 1
    }
    for picture in "$work/$name/pictures"/*.png; do
        [[ -e "$picture" ]] || continue
        file="$(basename "$picture")"
        if [[ ! -e "docs/images/$file" ]]; then
            echo "make-doc-images: $script makes $file, which no document shows yet" >&2
            exit 1
        fi
        if [[ "$file" == readme-* ]]; then
            "$halve" "$picture" "docs/images/$file"
        else
            cp "$picture" "docs/images/$file"
        fi
        made+=("$file")
    done
done

if [[ $# -eq 0 ]]; then
    missing=0
    for picture in docs/images/*.png; do
        file="$(basename "$picture")"
        # The Low-against-High comparisons set a build before a change beside the current one;
        # no script of the current program can make them.
        [[ "$file" == low-high-* ]] && continue
        if [[ ! " ${made[*]} " == *" $file "* ]]; then
            echo "make-doc-images: no script makes $file" >&2
            missing=1
        fi
    done
    [[ $missing -eq 0 ]] || exit 1
fi
echo "make-doc-images: ${#made[@]} pictures made under docs/images/"
