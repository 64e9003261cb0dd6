#!/usr/bin/env bash
# Benchmark of the conversions and the report on a generated database of
# 59999 records (Windows-1251, Cyrillic names, deleted records, "$$$CLR"):
# split, merge, 'SPR' import and the full report, each run through
# bdtovar-run, against the floors `cat FILE > /dev/null` and
# `cut -c1-14 FILE > OUT` measured in the same run. Prints the median wall
# time of each, its ratio to the floors (after subtracting the runner's own
# start-up and exit, measured alone), and the peak memory of each operation
# on the full file and on a file of 599 records: fixed buffers mean the two
# are alike.
#
# usage: bench/run_bench.sh [BUILD_DIR] [RUNS]     (default: build 7)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
BUILD=${1:-build}
RUNS=${2:-7}
RUNNER="$BUILD/bdtovar-run"
[ -x "$RUNNER" ] || { echo "no $RUNNER: build first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/big/bd_tovar" "$WORK/big/report" "$WORK/small/bd_tovar" "$WORK/small/report"
python3 bench/gen_database.py 59999 "$WORK/big/bd_tovar/goods.tov" "$WORK/big/bd_tovar/cat.spr"
python3 bench/gen_database.py 599 "$WORK/small/bd_tovar/goods.tov" "$WORK/small/bd_tovar/cat.spr"
FILE="$WORK/big/bd_tovar/goods.tov"

# The scenario of one operation in work directory $1; the split's question
# is answered.
scenario() {
    local dir=$1 op=$2
    echo "workdir \"$dir\""
    case $op in
        startup) echo "group 1" ;;
        split) printf 'group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n' ;;
        merge) printf 'group 3\nitem 2\npress execute\nopen bd_tovar/merged.tov\n' ;;
        import) printf 'group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\n' ;;
        report) printf 'group 2\nitem 5\ntype 1-999999\npress execute\nopen bd_tovar/plain.tov\nopen report/all.txt\n' ;;
    esac
}

# Result files are removed before each run, so that no overwrite question is asked.
clean_results() { rm -f "$WORK"/*/bd_tovar/merged.tov "$WORK"/*/bd_tovar/cat.tov "$WORK"/*/report/all.txt; }
bench_before_run() { clean_results; }

run_op() {  # work directory, operation
    scenario "$1" "$2" > "$WORK/$2.scn"
    "$RUNNER" "$WORK/$2.scn"
}

# Peak resident memory (KiB) of one run of the operation.
peak_kib() {
    scenario "$1" "$2" > "$WORK/$2.peak.scn"
    clean_results
    /usr/bin/time -f %M "$RUNNER" "$WORK/$2.peak.scn" 2>&1 >/dev/null | tail -1
}

# Each operation once on each file, to make sure it runs to its success line
# (the split's also makes the partial files the merge reads).
check_op() {  # work directory, operation, success line
    clean_results
    run_op "$1" "$2" 2>/dev/null | grep -x "$3" >/dev/null || { echo "$2 did not succeed in $1" >&2; exit 1; }
}
for dir in "$WORK/big" "$WORK/small"; do
    check_op "$dir" split "Создание 5 файлов 'TOV' выполнено успешно"
    check_op "$dir" merge "Формирование единого файла успешно завершено"
    # The report counts the clear command line among its at most 59999
    # lines, so it reads the merged file: the same records without it.
    cp "$dir/bd_tovar/merged.tov" "$dir/bd_tovar/plain.tov"
    check_op "$dir" import "Преобразование успешно завершено"
    check_op "$dir" report "Завершено успешно"
done

cat_ms=$(median_ms "$RUNS" cat "$FILE")
cut_ms=$(median_ms "$RUNS" sh -c "cut -c1-14 '$FILE' > '$WORK/cut.out'")
start_ms=$(median_ms "$RUNS" run_op "$WORK/big" startup)

echo "bdtovar-run on 59999 records and a clear command line ($(wc -c < "$FILE") bytes), median of $RUNS runs"
printf '%-28s %10s\n' "cat FILE > /dev/null" "$cat_ms ms"
printf '%-28s %10s\n' "cut -c1-14 FILE > OUT" "$cut_ms ms"
printf '%-28s %10s\n' "runner start-up and exit" "$start_ms ms"
printf '%-10s %10s %10s %9s %9s %12s %12s\n' operation total "net" "net/cat" "net/cut" "peak 59999" "peak 599"
for op in split merge import report; do
    ms=$(median_ms "$RUNS" run_op "$WORK/big" "$op")
    net=$(awk -v a="$ms" -v b="$start_ms" 'BEGIN {n = a - b; printf "%.1f", n < 0 ? 0 : n}')
    big=$(peak_kib "$WORK/big" "$op")
    small=$(peak_kib "$WORK/small" "$op")
    awk -v op="$op" -v ms="$ms" -v net="$net" -v cat="$cat_ms" -v cut="$cut_ms" -v big="$big" -v small="$small" \
        'BEGIN {printf "%-10s %7.1f ms %7.1f ms %8.1fx %8.1fx %9d KiB %9d KiB\n", op, ms, net, net / cat, net / cut, big, small}'
done
