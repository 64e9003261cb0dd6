#!/usr/bin/env bash
# Start-up of bdtovar-run with an empty scenario (against `true` as the
# floor of starting a process), and the cost of 1000 LogLine calls on the
# real window (offscreen). Usage: bench/foundation_bench.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
build="$root/build-rel"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bdtovar-run bdtovar_qt_tests >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/log"
: > "$work/ports.cfg"   # no serial ports to probe
printf 'workdir "%s"\n' "$work" > "$work/empty.scn"

median_ms() {  # median wall time of "$@" over $runs runs, in milliseconds
  for _ in $(seq "$runs"); do
    s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N)
    echo $(( (e - s) / 1000 ))
  done | sort -n | awk '{a[NR]=$1} END {printf "%.2f", a[int((NR+1)/2)]/1000}'
}

floor=$(median_ms true)
start=$(median_ms "$build/bdtovar-run" "$work/empty.scn")
echo "process start (true):            $floor ms"
echo "bdtovar-run, empty scenario:     $start ms"
awk -v a="$start" -v b="$floor" 'BEGIN {printf "ratio to the floor:              %.1f\n", a / b}'
QT_QPA_PLATFORM=offscreen "$build/tests/bdtovar_qt_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='*DISABLED_LogLineBench*' | grep LogLine
