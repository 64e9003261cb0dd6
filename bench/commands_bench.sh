#!/usr/bin/env bash
# The runner's command forms that draw nothing, each against a plain tool
# doing comparable work on the same file, run in turns in the same call:
#  - `bdtovar-run check` of 59998 records (every tenth repeats the code and
#    barcode of the record five before it) against `iconv -f cp1251 -t utf-8`
#    of the same file;
#  - `bdtovar-run compare` of two files of 59999 records (every tenth price
#    changed) against `join` of the two on the code (each file rewritten
#    beforehand, untimed, with its code first);
#  - `bdtovar-run export` to CSV against an awk program writing the same
#    columns from the same file.
# Prints the median wall time of each over RUNS runs, and the median of the
# ratios of the runs taken in turn.
#
# usage: bench/commands_bench.sh [BUILD_DIR] [RUNS]     (default: build 21)
# Build without sanitizers for figures that mean something.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
BUILD=${1:-build}
RUNS=${2:-21}
RUNNER=$(realpath "$BUILD/bdtovar-run")
[ -x "$RUNNER" ] || { echo "no $RUNNER: build first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-commands-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export LC_ALL=C

awk -f bench/repeated_keys.awk > "$WORK/check.tov"
python3 bench/gen_compare_pair.py 59999 "$WORK/old.tov" "$WORK/new.tov"
python3 bench/gen_database.py 59999 "$WORK/goods.tov" "$WORK/cat.spr"
for f in old new; do
    sed -E 's/^(.{14})(.{8})/\2;\1\2/' "$WORK/$f.tov" > "$WORK/$f.keyed"
done

# The export's columns: number, deleted, barcode and code without leading
# zeros, name without trailing blanks, price with a decimal comma,
# department, taxes; the clear command line is skipped.
cat > "$WORK/export.awk" <<'AWK'
BEGIN { printf "Number;Deleted;Barcode;Code;Name;Price;Dept;Taxes\r\n" }
/^\$\$\$CLR/ { next }
{
    sub(/\r$/, "")
    barcode = substr($0, 2, 13); sub(/^0+/, "", barcode)
    code = substr($0, 15, 8); sub(/^0+/, "", code)
    name = substr($0, 23, 40); sub(/ +$/, "", name)
    price = substr($0, 63, 10) + 0
    dept = substr($0, 73, 2) + 0
    printf "%d;%s;%s;%s;%s;%d,%02d;%s;%s\r\n", ++n, substr($0, 1, 1) == "0" ? "yes" : "", barcode, code, name,
           int(price / 100), price % 100, dept ? dept : "", substr($0, 75, 4)
}
AWK

# Runs A and B in turns RUNS times; prints "median_A_ms median_B_ms
# median_ratio".
in_turns() {
    local a=() b=() r=() ta tb
    local split=$1
    shift
    for ((run = 0; run < RUNS; ++run)); do
        ta=$(wall_us "${@:1:split}")
        tb=$(wall_us "${@:split+1}")
        a+=("$ta") b+=("$tb") r+=("$(ratio "$ta" "$tb" 4)")
    done
    echo "$(ratio "$(median "${a[@]}")" 1000 1) $(ratio "$(median "${b[@]}")" 1000 1) $(median "${r[@]}")"
}

report() {  # label, yardstick label, "a b ratio"
    read -r a b r <<<"$3"
    printf '%-34s %8s ms   %-34s %8s ms   ratio %s\n' "$1" "$a" "$2" "$b" "$(ratio "$r" 1)"
}

echo "median wall time of $RUNS runs in turns; ratio: the median of the runs' ratios"
# The check's findings make it end with 1.
bench_ok_status="0 1"
report "bdtovar-run check" "iconv -f cp1251 -t utf-8" \
    "$(in_turns 3 "$RUNNER" check "$WORK/check.tov" iconv -f cp1251 -t utf-8 "$WORK/check.tov")"
report "bdtovar-run compare (no --pdf)" "join on the code" \
    "$(in_turns 4 "$RUNNER" compare "$WORK/old.tov" "$WORK/new.tov" join -t ';' "$WORK/old.keyed" "$WORK/new.keyed")"
bench_ok_status=0
report "bdtovar-run export FILE OUT.csv" "awk converter" \
    "$(in_turns 4 "$RUNNER" export "$WORK/goods.tov" "$WORK/out.csv" \
        sh -c "awk -f '$WORK/export.awk' '$WORK/goods.tov' > '$WORK/awk.csv'")"
