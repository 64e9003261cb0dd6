#!/usr/bin/env bash
# What the version history costs on a full common file (59998 records):
# keeping a version as a hard link and as a copy written whole, listing 200
# versions (bench_history), an edit and save with the history on against
# the same with it off (history.cfg "versions=0"), and opening the history
# dialog of 20 versions, whose change column compares each version with the
# next newer one.
#
#   bench/history_bench.sh [RUNS]
#
# A Release build in build-rel/; the files live under it, on the disk the
# repository is on (not /tmp, which may be a tmpfs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
runs=${1:-7}

build="$root/build-rel"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBDTOVAR_TESTS=OFF -DBDTOVAR_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target bdtovar-run bench_history >/dev/null

work="$build/bench-history"
rm -rf "$work" && mkdir -p "$work/bd_tovar" "$work/log" "$work/keep"
trap 'rm -rf "$work"' EXIT
: > "$work/ports.cfg"  # no serial ports to probe

# 59998 records of 78 characters, CR LF each, every code once.
awk 'BEGIN {
    for (n = 1; n <= 59998; ++n)
        printf "7%013.0f%08d%-40s%010d%02d%04d\r\n", 4600000000000 + n, n, "Product " n, 1250 + n % 7, 5, 1200
}' > "$work/full.tov"

cp "$work/full.tov" "$work/keep/goods.tov"
echo "megabytes=2000" > "$work/keep/history.cfg"  # room for 200 versions of it
"$build/bench/bench_history" "$work/keep/goods.tov" "$runs"

scenario() {  # name, then the lines after the work directory
    local name=$1; shift
    { printf 'workdir "%s"\n' "$work"; printf '%s\n' "$@"; } > "$work/$name.scn"
}
scenario edit "group 2" "item 2" "type 1" "press edit" "open bd_tovar/goods.tov" "field price 99,90" \
    "press save" "yes" "press exit"
scenario dialog "group 3" "item 7" "press execute" "open bd_tovar/goods.tov" "choose close" "press exit"
scenario start "group 3" "press exit"

# Median wall time in milliseconds of the runner on a scenario; before each
# run (not timed) goods.tov is the full file, with no bak or log. The history
# grows from run to run, as it does week by week (its folders are made by
# the first run only).
save_ms() {
    rm -rf "$work/bd_tovar/.история"
    bench_before_run() {
        cp "$work/full.tov" "$work/bd_tovar/goods.tov"
        rm -rf "$work/bd_tovar/goods.bak" "$work/log/bd.log"
        sync
    }
    median_ms "$runs" "$build/bdtovar-run" "$work/$1.scn"
    unset -f bench_before_run
}

echo "versions=0" > "$work/history.cfg"
off=$(save_ms edit)
rm "$work/history.cfg"
on=$(save_ms edit)
[ -n "$(ls "$work/bd_tovar/.история/goods.tov/"*.tov 2>/dev/null)" ] || { echo "the save kept no version" >&2; exit 1; }

# The dialog over 20 versions (each save's price differs from the last).
cp "$work/full.tov" "$work/bd_tovar/goods.tov"
rm -rf "$work/bd_tovar/.история"
for n in $(seq 10 29); do
    sed "s/field price 99,90/field price $n,00/" "$work/edit.scn" > "$work/edit-n.scn"
    "$build/bdtovar-run" "$work/edit-n.scn" >/dev/null 2>&1
done
dialog_times() { median_ms "$runs" "$build/bdtovar-run" "$work/$1.scn"; }
"$build/bdtovar-run" "$work/dialog.scn" | grep -c '^\[entry' | grep -qx 20 || { echo "the dialog does not list 20 versions" >&2; exit 1; }
dialog=$(dialog_times dialog)
start=$(dialog_times start)

printf '\nfile: 59998 records, %s bytes on %s; %s runs each, median wall time\n' \
    "$(stat -c %s "$work/full.tov")" "$(df -T "$work" | awk 'NR == 2 {print $2}')" "$runs"
awk -v off="$off" -v on="$on" -v d="$dialog" -v s="$start" 'BEGIN {
    printf "%-36s %9s ms\n", "edit + save, history off", off
    printf "%-36s %9s ms  %.2fx off\n", "edit + save, history on", on, on / off
    printf "%-36s %9s ms\n", "start and exit", s
    printf "%-36s %9s ms  %.1f ms a version\n", "history dialog of 20 versions", d, (d - s) / 20
}'
