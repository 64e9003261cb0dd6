#!/usr/bin/env bash
# Benchmark of the comparison of two common files: two generated files of
# 59999 records in which every tenth price changed (bench/gen_compare_pair.py).
#  - the comparison through the window's operation (a bdtovar-run scenario
#    writing the result file) against the duplicate-code check of the later
#    file, the baseline, in the same run; both also after subtracting the
#    runner's own start-up and exit (measured alone);
#  - the command line `bdtovar-run compare` without and with --pdf: the PDF of
#    the act (5999 rows) and 5999 price tags, its time, its processor time
#    (user and system, steadier than the wall time on a loaded machine) and
#    the peak memory of the process, next to the comparison alone.
# Prints medians of RUNS runs.
#
# usage: bench/compare_bench.sh [BUILD_DIR] [RUNS]     (default: build 5)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
BUILD=${1:-build}
RUNS=${2:-5}
RUNNER="$BUILD/bdtovar-run"
[ -x "$RUNNER" ] || { echo "no $RUNNER: build first (a release build)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-compare-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/bd_tovar" "$WORK/report"
python3 bench/gen_compare_pair.py 59999 "$WORK/bd_tovar/old.tov" "$WORK/bd_tovar/new.tov"

# "6.Сравнение двух общих файлов 'TOV'" of the group "3.Преобразование форматов".
COMPARE_ITEM=6
printf 'workdir "%s"\ngroup 1\n' "$WORK" > "$WORK/startup"
printf 'workdir "%s"\ngroup 1\nitem 2\npress execute\nopen bd_tovar/new.tov\n' "$WORK" > "$WORK/dupcheck"
# The act and the tags it then offers are declined: the command line measures the PDF.
printf 'workdir "%s"\ngroup 3\nitem %s\npress execute\nopen bd_tovar/old.tov\nopen bd_tovar/new.tov\nopen report/c.txt\nno\n' \
    "$WORK" "$COMPARE_ITEM" > "$WORK/compare"

# Runs the command RUNS times; prints "median_ms peak_kb median_cpu_ms"
# (peak resident memory of the process, the largest of the runs; processor
# time, user and system).
measure() {
    local runs wall cpu peak
    runs=$(runs_and_peak "$@")
    # The runs' milliseconds, their processor milliseconds, the peak.
    IFS=';' read -r wall cpu peak <<<"$runs"
    echo "$(median $wall) $peak $(median $cpu)"
}
runs_and_peak() {
    python3 - "$RUNS" "$@" <<'PY'
import os, resource, subprocess, sys, time
runs, cmd = int(sys.argv[1]), sys.argv[2:]
times, cpu, peak = [], [], 0
for _ in range(runs):
    for f in ("report/c.txt", "report/act.pdf"):
        try: os.remove(os.path.join(os.environ["WORK"], f))
        except FileNotFoundError: pass
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        fd = os.open(os.devnull, os.O_WRONLY); os.dup2(fd, 1); os.dup2(fd, 2)
        os.execv(cmd[0], cmd)
    _, status, usage = os.wait4(pid, 0)
    times.append((time.monotonic() - start) * 1000)
    cpu.append((usage.ru_utime + usage.ru_stime) * 1000)
    peak = max(peak, usage.ru_maxrss)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit("failed: %s" % " ".join(cmd))
print(" ".join("%.0f" % t for t in times), ";", " ".join("%.0f" % t for t in cpu), ";", peak)
PY
}
export WORK

read -r startup _ _ < <(measure "$RUNNER" "$WORK/startup")
read -r dup dup_kb _ < <(measure "$RUNNER" "$WORK/dupcheck")
read -r cmp cmp_kb _ < <(measure "$RUNNER" "$WORK/compare")
read -r cmd cmd_kb cmd_cpu < <(measure "$RUNNER" compare "$WORK/bd_tovar/old.tov" "$WORK/bd_tovar/new.tov")
read -r pdf pdf_kb pdf_cpu < <(measure "$RUNNER" compare "$WORK/bd_tovar/old.tov" "$WORK/bd_tovar/new.tov" \
                               --pdf "$WORK/report/act.pdf")
"$RUNNER" compare "$WORK/bd_tovar/old.tov" "$WORK/bd_tovar/new.tov" --pdf "$WORK/report/act.pdf" \
    >/dev/null 2>&1 || true
pages=$(pdfinfo "$WORK/report/act.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
size_kb=$(( $(stat -c %s "$WORK/report/act.pdf") / 1024 ))

echo "files: 59999 records each, 5999 prices changed; medians of $RUNS runs"
echo "runner start-up and exit alone:        ${startup} ms"
echo "duplicate-code check of one file:      ${dup} ms (peak ${dup_kb} KB)"
echo "comparison, window operation:          ${cmp} ms (peak ${cmp_kb} KB)"
echo "  ratio to the duplicate check:        $(ratio "$cmp" "$dup")"
echo "  ratio without start-up and exit:     $(ratio $((cmp - startup)) $((dup - startup)))"
echo "comparison, command line:              ${cmd} ms (peak ${cmd_kb} KB)"
echo "comparison and PDF (act + 5999 tags):  ${pdf} ms (peak ${pdf_kb} KB), ${pages} pages, ${size_kb} KB"
echo "  the PDF alone:                       $((pdf - cmd)) ms, $(( (pdf_kb - cmd_kb) / 1024 )) MB above the comparison"
echo "  processor time with the PDF:         ${pdf_cpu} ms (the comparison alone ${cmd_cpu} ms)"
