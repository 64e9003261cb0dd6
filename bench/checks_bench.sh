#!/bin/sh
# Builds and runs the benchmark of the file checks: a generated common file
# of 59999 records (Cyrillic names, 10% repeated codes and barcodes, 5%
# deleted records); the duplicate comparison against the all-pairs scan on
# the same key table, the structure check and the purge against reading the
# file with cat. Extra arguments go to Google Benchmark, for instance
#   bench/checks_bench.sh --benchmark_filter=Structure
set -e
here=$(cd "$(dirname "$0")" && pwd)
build="${BUILD_DIR:-$here/../build-bench-checks}"
cmake -S "$here/checks" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target checks_bench >/dev/null
exec "$build/checks_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
