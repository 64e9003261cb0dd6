#!/usr/bin/env bash
# The check before loading into ЮРМ on a generated common file of 59998
# records (10% of them repeat an earlier record's code and barcode), against
# the checks it takes the place of, run in the same way on the same file:
# the structure check alone, and the structure check followed by both
# duplicate checks. Wall time is the median of RUNS runs; peak memory is the
# largest resident set (/usr/bin/time).
#
#   bench/preflight_bench.sh [BUILD_DIR] [RUNS]
#
# Build without sanitizers for figures that mean something:
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release && cmake --build build-release -j
set -euo pipefail
. "$(dirname "$0")/lib.sh"

build=${1:-build}
runs=${2:-7}
runner="$(cd "$build" && pwd)/bdtovar-run"
[[ -x $runner ]] || { echo "no $runner: build first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bd_tovar"
file=bd_tovar/goods.tov

awk -f "$(dirname "$0")/repeated_keys.awk" > "$work/$file"

scenario() {  # item of "1.Проверка"
    printf 'workdir %s\ngroup 1\nitem %s\npress execute\nopen %s\npress exit\n' "$work" "$1" "$file" \
        > "$work/item$1.scn"
}
for item in 1 2 3 5; do scenario $item; done

# Runs a command RUNS times; prints the median wall seconds and the largest
# peak resident set in KB.
measure() {
    local times=() start kb peak=0
    for ((i = 0; i < runs; ++i)); do
        start=$EPOCHREALTIME
        /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1 || true
        times+=("$(echo "$EPOCHREALTIME - $start" | bc -l)")
        kb=$(tail -n 1 "$work/time")  # after "Command exited with non-zero status" when there is one
        (( kb > peak )) && peak=$kb
    done
    echo "$(median "${times[@]}") $peak"
}

read -r structure structure_kb < <(measure "$runner" "$work/item1.scn")
read -r codes codes_kb < <(measure "$runner" "$work/item2.scn")
read -r barcodes barcodes_kb < <(measure "$runner" "$work/item3.scn")
read -r menu menu_kb < <(measure "$runner" "$work/item5.scn")
read -r command command_kb < <(measure "$runner" check "$work/$file")
read -r json json_kb < <(measure "$runner" check --json "$work/$file")

three=$(echo "$structure + $codes + $barcodes" | bc -l)

echo "file: 59998 records, $(grep -c . "$work/$file") lines; $runs runs, median wall seconds, peak RSS"
printf '%-44s %8.4f s %8s KB\n' \
    "structure check (item 1)" "$structure" "$structure_kb" \
    "duplicate codes (item 2)" "$codes" "$codes_kb" \
    "duplicate barcodes (item 3)" "$barcodes" "$barcodes_kb" \
    "check before loading, menu item (item 5)" "$menu" "$menu_kb" \
    "bdtovar-run check" "$command" "$command_kb" \
    "bdtovar-run check --json" "$json" "$json_kb"
echo "check / structure:                 $(ratio "$command" "$structure") (menu item $(ratio "$menu" "$structure"))"
echo "check / (structure + both dups):   $(ratio "$command" "$three") (menu item $(ratio "$menu" "$three"))"
echo "peak RSS, check - structure:       $((command_kb - structure_kb)) KB (menu item $((menu_kb - structure_kb)) KB)"
