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

python3 - "$RUNS" "$WORK/tiny.scn" "${RUNNERS[@]}" <<'PY'
import statistics, subprocess, sys, time
runs, scenario, runners = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
commands = [("%s --version" % r, [r, "--version"]) for r in runners[:1]]
commands += [("%s SCENARIO" % r, [r, scenario]) for r in runners]
times = {name: [] for name, _ in commands}
for _ in range(runs):
    for name, cmd in commands:
        start = time.monotonic()
        if subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            sys.exit("failed: " + " ".join(cmd))
        times[name].append((time.monotonic() - start) * 1000)
base = statistics.median(times[commands[1][0]])
print("median of %d runs each, interleaved" % runs)
for name, _ in commands:
    m = statistics.median(times[name])
    print("%-70s %7.1f ms  x%.2f" % (name, m, m / base))
PY
