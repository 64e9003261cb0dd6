#!/usr/bin/env bash
# The desktop start and idle costs, on the offscreen platform:
# - start to the first shown main window (bdtovar --user-dir's start, with
#   the probe of 16 serial ports and Qt's translations) against a plain Qt
#   Widgets program with one empty window (and, to show what loading fonts
#   costs, with one line of text), median of N starts each, in turns;
# - processor time over 10 s of an idle record editor and of an idle lookup
#   by barcode (no scanner), against the 10 s of wall time.
# Usage: bench/desktop_bench.sh [starts]   (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
runs=${1:-20}
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBDTOVAR_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_first_window bench_empty_window bdtovar_qt_tests >/dev/null

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen

ours=() plain=() label=()
for _ in $(seq "$runs"); do
  t=$(HOME=$home XDG_DATA_HOME= wall_us "$build/bench/bench_first_window" --user-dir); ours+=("$t")
  t=$(wall_us "$build/bench/bench_empty_window"); plain+=("$t")
  t=$(wall_us "$build/bench/bench_empty_window" label); label+=("$t")
done
a=$(ratio "$(median "${ours[@]}")" 1000 1) b=$(ratio "$(median "${plain[@]}")" 1000 1)
c=$(ratio "$(median "${label[@]}")" 1000 1)
echo "start to the first shown window, median of $runs:"
echo "  bdtovar --user-dir:            $a ms"
echo "  plain Qt, one empty window:    $b ms"
echo "  plain Qt, one line of text:    $c ms   (the fonts' share)"
echo "  ratio to the empty window:     $(ratio "$a" "$b")"
echo "  ratio to the line of text:     $(ratio "$a" "$c")"

"$build/tests/bdtovar_qt_tests" --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_IdleProcessorTime*' \
  | grep 'idle'
