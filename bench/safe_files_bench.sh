#!/usr/bin/env bash
# What the whole-or-absent writes cost: the edit-and-save and the purge of a
# full common file (59999 records), and a run that logs 60000 lines into
# bd.log (flushed per line), each for this tree and for a baseline revision
# built from the same sources before those writes, against `cp FILE COPY` of
# the same file in the same run. Then the time the new program spends in
# fsync (strace -c), which is most of the difference on a real disk.
#
#   bench/safe_files_bench.sh [BASELINE_REV] [RUNS]
#
# BASELINE_REV defaults to dd79958, the last revision that saved in place.
# Release builds in build-rel/ (this tree) and build-rel-baseline/. The files
# live under build-rel/, on the disk the repository is on (not /tmp, which
# may be a tmpfs where fsync costs nothing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
base_rev=${1:-dd79958}
runs=${2:-7}

build="$root/build-rel"
base_src="$root/build-rel-baseline/src"
base_build="$root/build-rel-baseline/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBDTOVAR_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bdtovar-run >/dev/null
rm -rf "$base_src" && mkdir -p "$base_src"
git -C "$root" archive "$base_rev" | tar -x -C "$base_src"
# The baseline's own compiler notes are of no interest here.
{ cmake -S "$base_src" -B "$base_build" -DCMAKE_BUILD_TYPE=Release -DBDTOVAR_TESTS=OFF &&
  cmake --build "$base_build" -j"$(nproc)" --target bdtovar-run; } >/dev/null 2>&1 ||
    { echo "the baseline $base_rev does not build" >&2; exit 1; }

work="$build/bench-safe-files"
rm -rf "$work" && mkdir -p "$work/bd_tovar" "$work/log"
trap 'rm -rf "$work"' EXIT
: > "$work/ports.cfg"  # no serial ports to probe

# 59999 records of 78 characters, CR LF each; every 97th marked deleted
# (status 0) in deleted.tov, every one in all-deleted.tov.
records() {
    awk -v every="$1" 'BEGIN {
        for (n = 1; n <= 59999; ++n)
            printf "%s%013.0f%08d%-40s%010d%02d%04d\r\n", (every && n % every == 0) ? "0" : "7",
                   4600000000000 + n, n, "Product " n, 1250, 5, 1200
    }'
}
records 0 > "$work/full.tov"
records 97 > "$work/deleted.tov"
records 1 > "$work/all-deleted.tov"

scenario() {  # name, then the lines after the work directory
    local name=$1; shift
    { printf 'workdir "%s"\n' "$work"; printf '%s\n' "$@"; } > "$work/$name.scn"
}
scenario edit "group 2" "item 2" "type 1" "press edit" "open bd_tovar/goods.tov" "field price 99,90" \
    "press save" "yes" "press exit"
scenario purge "group 1" "item 4" "press execute" "open bd_tovar/goods.tov" "yes" "press exit"
scenario count "group 1" "item 4" "press execute" "open bd_tovar/goods.tov" "no" "press exit"

# Before each timed run (not timed) goods.tov is the file $source and no bak
# or log is left.
source=full.tov
bench_before_run() {
    cp "$work/$source" "$work/bd_tovar/goods.tov"
    rm -f "$work/bd_tovar/goods.bak" "$work/bd_tovar/goods.tmp" "$work/log/bd.log"
    sync
}

new="$build/bdtovar-run" old="$base_build/bdtovar-run"
copy=$(median_ms "$runs" cp "$work/full.tov" "$work/copy.tov")
edit_old=$(median_ms "$runs" "$old" "$work/edit.scn")
edit_new=$(median_ms "$runs" "$new" "$work/edit.scn")
cmp -s "$work/bd_tovar/goods.bak" "$work/full.tov" || { echo "the edit did not keep the backup" >&2; exit 1; }
source=deleted.tov
purge_old=$(median_ms "$runs" "$old" "$work/purge.scn")
purge_new=$(median_ms "$runs" "$new" "$work/purge.scn")
cmp -s "$work/bd_tovar/goods.bak" "$work/deleted.tov" || { echo "the purge did not keep the backup" >&2; exit 1; }
source=all-deleted.tov
log_old=$(median_ms "$runs" "$old" "$work/count.scn")
log_new=$(median_ms "$runs" "$new" "$work/count.scn")
log_lines=$(wc -l < "$work/log/bd.log")
# The same without a log directory: no trace file, so the difference is
# what writing the trace costs.
mv "$work/log" "$work/no-log"
bare_old=$(median_ms "$runs" "$old" "$work/count.scn")
bare_new=$(median_ms "$runs" "$new" "$work/count.scn")
mv "$work/no-log" "$work/log"

# Time spent in fsync by the new program (strace's own overhead is not in it).
fsync_ms() {  # the source file, the scenario
    cp "$work/$1" "$work/bd_tovar/goods.tov"
    rm -f "$work/bd_tovar/goods.bak"
    strace -f -c -w -e trace=fsync -o "$work/fsync.txt" "$new" "$work/$2.scn" >/dev/null 2>&1
    awk '$NF == "fsync" {printf "%.1f ms in %d calls", $2 * 1000, $4}' "$work/fsync.txt"
}
fsync_edit=$(fsync_ms full.tov edit)
fsync_purge=$(fsync_ms deleted.tov purge)

printf 'file: 59999 records, %s bytes on %s; %s runs each, median wall time\n' \
    "$(stat -c %s "$work/full.tov")" "$(df -T "$work" | awk 'NR == 2 {print $2}')" "$runs"
printf 'baseline %s against this tree\n\n' "$base_rev"
printf '%-36s %9s ms\n' "cp FILE COPY" "$copy"
awk -v c="$copy" -v eo="$edit_old" -v en="$edit_new" -v po="$purge_old" -v pn="$purge_new" \
    -v lo="$log_old" -v ln="$log_new" -v lines="$log_lines" -v bo="$bare_old" -v bn="$bare_new" 'BEGIN {
    row = "%-36s %9s ms  %6.1fx cp\n"
    printf row, "edit + save, baseline", eo, eo / c
    printf row, "edit + save, whole-or-absent", en, en / c
    printf "%-36s %9.2fx\n\n", "  new / baseline", en / eo
    printf row, "purge (619 deleted), baseline", po, po / c
    printf row, "purge, whole-or-absent", pn, pn / c
    printf "%-36s %9.2fx\n\n", "  new / baseline", pn / po
    printf row, "count, " lines " log lines, baseline", lo, lo / c
    printf row, "count, log flushed per line", ln, ln / c
    printf "%-36s %9.2fx\n", "  new / baseline", ln / lo
    printf row, "count without bd.log, baseline", bo, bo / c
    printf row, "count without bd.log, this tree", bn, bn / c
    printf "%-36s %9.1f ms, %.2f us a line\n", "  the trace, baseline (buffered)", lo - bo, (lo - bo) * 1000 / lines
    printf "%-36s %9.1f ms, %.2f us a line\n", "  the trace, flushed per line", ln - bn, (ln - bn) * 1000 / lines
}'
printf '\nfsync in the edit + save: %s\nfsync in the purge:       %s\n' "$fsync_edit" "$fsync_purge"
