#!/usr/bin/env bash
# Start-up and exit of the scenario runner: a scenario of one action
# (`press clear`) run RUNS times by each runner given, interleaved run by run
# so that both see the same machine load, next to `bdtovar-run --version`
# (the process alone, no application object) as the floor. Prints the median
# wall time of each and the ratio of each runner to the first.
#
# usage: bench/runner_start_bench.sh RUNNER [RUNNER...] [-- RUNS]   (default 50)
#   e.g. bench/runner_start_bench.sh /tmp/main/build/bdtovar-run build/bdtovar-run
set -euo pipefail
. "$(dirname "$0")/lib.sh"
RUNNERS=()
RUNS=50
while [ $# -gt 0 ]; do
    case $1 in
        --) RUNS=$2; shift 2 ;;
        *) RUNNERS+=("$1"); shift ;;
    esac
done
[ ${#RUNNERS[@]} -gt 0 ] || { echo "usage: $0 RUNNER [RUNNER...] [-- RUNS]" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-start-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/log"
: > "$WORK/ports.cfg"
printf 'workdir "%s"\npress clear\n' "$WORK" > "$WORK/tiny.scn"

# Each command's times, run by run in turns; the first runner's scenario
# run is the base of the ratios.
names=("${RUNNERS[0]} --version")
commands=("${RUNNERS[0]} --version")
for r in "${RUNNERS[@]}"; do
    names+=("$r SCENARIO")
    commands+=("$r $WORK/tiny.scn")
done
declare -A times
for ((run = 0; run < RUNS; ++run)); do
    for i in "${!commands[@]}"; do
        # shellcheck disable=SC2086
        t=$(wall_us ${commands[$i]})
        times[$i]+="$t "
    done
done
# shellcheck disable=SC2086
base=$(median ${times[1]})
echo "median of $RUNS runs each, interleaved"
for i in "${!commands[@]}"; do
    # shellcheck disable=SC2086
    m=$(median ${times[$i]})
    printf '%-70s %7s ms  x%s\n' "${names[$i]}" "$(ratio "$m" 1000 1)" "$(ratio "$m" "$base")"
done
