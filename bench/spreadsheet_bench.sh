#!/usr/bin/env bash
# Benchmark of the spreadsheet exchange on a generated database of 59999
# records (Windows-1251, Cyrillic names, deleted records, "$$$CLR"): export
# to CSV and XLSX and import back through `bdtovar-run export|import` (over
# an existing result and into a new one), and the update mode, against the split of the same file (the baseline, run
# through a scenario in the same run). Prints median wall times, the ratios
# to the split, and the peak memory of each on a file of 600 and of 59999
# records: streaming means the two are alike; the update mode loads the
# product table (4.9 MB) on top.
#
# usage: bench/spreadsheet_bench.sh [BUILD_DIR] [RUNS]     (default: build 7)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
BUILD=${1:-build}
RUNS=${2:-7}
RUNNER="$BUILD/bdtovar-run"
[ -x "$RUNNER" ] || { echo "no $RUNNER: build first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-sheet-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
for n in 600 59999; do
    mkdir -p "$WORK/$n/bd_tovar"
    python3 bench/gen_database.py "$n" "$WORK/$n/bd_tovar/goods.tov" "$WORK/$n/cat.spr"
done
BIG="$WORK/59999"

# The command run in the directory $1.
in_dir() {
    local dir=$1
    shift
    (cd "$dir" && "$@")
}

# Peak resident memory (KiB) of one run in the directory $1.
peak_kib() {
    local dir=$1
    shift
    (cd "$dir" && /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)
}

printf 'workdir "%s"\ngroup 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n' "$BIG" > "$WORK/split.scn"
R=$(realpath "$RUNNER")

# The tables to import, and the file to update (prices from the CSV).
for n in 600 59999; do
    (cd "$WORK/$n" && "$R" export bd_tovar/goods.tov t.csv >/dev/null && "$R" export bd_tovar/goods.tov t.xlsx >/dev/null)
    cp "$WORK/$n/bd_tovar/goods.tov" "$WORK/$n/target.tov"
done

# An import into a result that does not exist yet: over an existing one the
# run also keeps the replaced file in the version history.
FRESH="$WORK/fresh.sh"
printf '#!/bin/sh\nrm -rf new.tov .история/new.tov\nexec "$@"\n' > "$FRESH"
chmod +x "$FRESH"

split_ms=$(median_ms "$RUNS" in_dir "$BIG" "$R" "$WORK/split.scn")
declare -A cmd=(
    [csv-export]="$R export bd_tovar/goods.tov out.csv"
    [csv-import]="$R import t.csv out.tov"
    [csv-fresh]="$FRESH $R import t.csv new.tov"
    [xlsx-export]="$R export bd_tovar/goods.tov out.xlsx"
    [xlsx-import]="$R import t.xlsx out.tov"
    [xlsx-fresh]="$FRESH $R import t.xlsx new.tov"
    [update]="$R import --update t.csv target.tov"
)
echo "bdtovar-run on 59999 records ($(wc -c < "$BIG/bd_tovar/goods.tov") bytes), median of $RUNS runs"
printf '%-12s %10s\n' "split" "$split_ms ms"
printf '%-12s %10s %9s %12s %12s %9s\n' operation time "/split" "peak 59999" "peak 600" "growth"
for op in csv-export csv-import csv-fresh xlsx-export xlsx-import xlsx-fresh update; do
    # shellcheck disable=SC2086
    ms=$(median_ms "$RUNS" in_dir "$BIG" ${cmd[$op]})
    # shellcheck disable=SC2086
    big=$(peak_kib "$BIG" ${cmd[$op]})
    # shellcheck disable=SC2086
    small=$(peak_kib "$WORK/600" ${cmd[$op]})
    awk -v op="$op" -v ms="$ms" -v base="$split_ms" -v big="$big" -v small="$small" \
        'BEGIN {printf "%-12s %7.1f ms %8.2fx %9d KiB %9d KiB %6d KiB\n", op, ms, ms / base, big, small, big - small}'
done
