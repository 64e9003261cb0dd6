#!/usr/bin/env bash
# Start-up of bdtovar-run with an empty scenario (against `true` as the
# floor of starting a process), and the cost of 1000 LogLine calls on the
# real window (offscreen). Usage: bench/foundation_bench.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/lib.sh"
runs=${1:-21}
build="$root/build-rel"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bdtovar-run bdtovar_qt_tests >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/log"
: > "$work/ports.cfg"   # no serial ports to probe
printf 'workdir "%s"\n' "$work" > "$work/empty.scn"

floor=$(median_ms "$runs" /bin/true)
start=$(median_ms "$runs" "$build/bdtovar-run" "$work/empty.scn")
echo "process start (/bin/true):       $floor ms"
echo "bdtovar-run, empty scenario:     $start ms"
echo "ratio to the floor:              $(ratio "$start" "$floor" 1)"
QT_QPA_PLATFORM=offscreen "$build/tests/bdtovar_qt_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='*DISABLED_LogLineBench*' | grep LogLine
