#!/usr/bin/env bash
# Load and save of a full common file (59999 records) through the scenario
# runner, against `cp` of the same file as the floor.
#
#   bench/records.sh [BUILD_DIR] [RUNS]
#
# Prints the median wall time of each case over RUNS runs (default 7) and
# its ratio to the copy. Build without sanitizers for figures that mean
# something: cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
set -euo pipefail
. "$(dirname "$0")/lib.sh"

build=${1:-build}
runs=${2:-7}
runner="$build/bdtovar-run"
[[ -x $runner ]] || { echo "no $runner: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bd_tovar" "$work/log"

# 59999 valid records of 78 characters, CR LF each.
awk 'BEGIN {
    for (n = 1; n <= 59999; ++n)
        printf "7%013.0f%08d%-40s%010d%02d%04d\r\n", 4600000000000 + n, n, "Product " n, 1250, 5, 1200
}' > "$work/full.tov"

cat > "$work/idle.scn" <<SCN
workdir $work
press exit
SCN

cat > "$work/view.scn" <<SCN
workdir $work
group 2
item 2
type 59999
press view
open bd_tovar/goods.tov
press finish
press exit
SCN

cat > "$work/edit.scn" <<SCN
workdir $work
group 2
item 2
type 1
press edit
open bd_tovar/goods.tov
field price 99.90
press save
yes
press exit
SCN

# The shop file is restored before each timed run (not timed).
bench_before_run() {
    cp "$work/full.tov" "$work/bd_tovar/goods.tov"
    rm -f "$work/bd_tovar/goods.bak"
}

copy=$(median_ms "$runs" cp "$work/full.tov" "$work/copy.tov")
idle=$(median_ms "$runs" "$runner" "$work/idle.scn")
view=$(median_ms "$runs" "$runner" "$work/view.scn")
edit=$(median_ms "$runs" "$runner" "$work/edit.scn")

# The edit run must really have saved: the backup is the original.
cmp -s "$work/bd_tovar/goods.bak" "$work/full.tov" || { echo "edit run did not keep the backup" >&2; exit 1; }

printf 'file: 59999 records, %s bytes; %s runs each, median wall time\n' "$(stat -c %s "$work/full.tov")" "$runs"
printf '%-32s %10s ms\n' "cp FILE COPY" "$copy"
awk -v c="$copy" -v i="$idle" -v v="$view" -v e="$edit" 'BEGIN {
    printf "%-32s %10s ms  %6.1fx cp\n", "start + exit (no file)", i, i / c
    printf "%-32s %10s ms  %6.1fx cp\n", "load + view one record + finish", v, v / c
    printf "%-32s %10s ms  %6.1fx cp\n", "load + edit one record + save", e, e / c
}'
