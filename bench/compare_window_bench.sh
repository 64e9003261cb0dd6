#!/usr/bin/env bash
# The comparison in the real window when nearly every record changed: two
# generated files of 59999 records with every price changed
# (bench/gen_compare_pair.py ... 1), so that it writes 59999 change lines to
# the memo, the trace file and the result file. Measured: the window's
# operation on the offscreen platform (a disabled test of bdtovar_qt_tests,
# the dialogs answered at once) against the same operation through the
# runner (a bdtovar-run scenario, whose memo costs nothing; it declines the
# act and the tags it then offers), the baseline;
# wall times of the whole processes, medians of RUNS runs. The runner's
# standard output is also kept, to compare before and after a change.
#
# usage: bench/compare_window_bench.sh [RUNS] [RUNNER_OUTPUT_FILE]   (default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. bench/lib.sh
RUNS=${1:-3}
OUTPUT=${2:-}
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBDTOVAR_BENCH=ON >/dev/null
cmake --build "$build" -j6 --target bdtovar-run bdtovar_qt_tests >/dev/null

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-compare-window-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/bd_tovar" "$WORK/report" "$WORK/log"
python3 bench/gen_compare_pair.py 59999 "$WORK/bd_tovar/old.tov" "$WORK/bd_tovar/new.tov" 1
printf 'workdir "%s"\ngroup 3\nitem 6\npress execute\nopen bd_tovar/old.tov\nopen bd_tovar/new.tov\nopen report/c.txt\nno\n' \
    "$WORK" > "$WORK/compare"
bench_before_run() { rm -f "$WORK/report/c.txt" "$WORK/log/bd.log"; }
# The scenario's exit status is 0; the window's test passes.
runner=$(median_ms "$RUNS" "$build/bdtovar-run" "$WORK/compare")
window=$(BDTOVAR_BENCH_DIR=$WORK QT_QPA_PLATFORM=offscreen median_ms "$RUNS" "$build/tests/bdtovar_qt_tests" \
         --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_CompareBench*')
if [ -n "$OUTPUT" ]; then
    bench_before_run
    "$build/bdtovar-run" "$WORK/compare" | sed "s|$WORK|\$W|g" > "$OUTPUT"
fi
echo "files: 59999 records each, every price changed; medians of $RUNS runs"
echo "comparison through the runner (baseline): ${runner} ms"
echo "comparison in the window:                 ${window} ms"
echo "  ratio to the runner:                    $(ratio "$window" "$runner")"
