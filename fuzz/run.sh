#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs every one of them, all at the
# same time, for SECONDS seconds each.
#
# Usage: fuzz/run.sh SECONDS [TARGET...]   (targets by name, e.g. spr_line;
#                                           default: all)
# Environment: BDTOVAR_FUZZ_BUILD  the build directory (default: build-fuzz)
#
# Each target starts from its seeds (fuzz/seeds/NAME, taken from the test
# fixtures) and the corpus it grew before (BUILD/corpus/NAME), with the
# dictionary fuzz/dicts/NAME.dict where there is one. A crash, a
# broken contract or a leak stops the target and leaves its input in
# BUILD/crashes/NAME/; the script then fails. Every such input belongs as a
# fixture in the ordinary tests. Ends with one line per target: executions,
# corpus size, outcome.
set -euo pipefail

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BDTOVAR_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/*_fuzz; do targets+=("$(basename "$binary" _fuzz)"); done
fi

# The targets that build the main window run its start-up in the current
# directory: a scratch one without log/ or bd.cfg.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t" "$scratch/$t"
  seeds=()
  [ -d "$root/fuzz/seeds/$t" ] && seeds=("$root/fuzz/seeds/$t")
  dict=()
  [ -f "$root/fuzz/dicts/$t.dict" ] && dict=(-dict="$root/fuzz/dicts/$t.dict")
  (cd "$scratch/$t" && exec "$build/${t}_fuzz" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" "${dict[@]}" \
      "$build/corpus/$t" "${seeds[@]}" >"$build/$t.log" 2>&1) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then outcome=clean; else outcome="FAILED (see $build/$t.log)"; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log" | tail -n1)
  printf '%-16s %12s runs  %6s inputs in corpus  %s\n' "$t" "${runs:-?}" \
    "$(ls "$build/corpus/$t" | wc -l)" "$outcome"
done
exit $failed
