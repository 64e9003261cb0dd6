#!/usr/bin/env bash
# Benchmark of price tags: `bdtovar-run tags FILE --template T --pdf OUT` on
# every template for generated common files of 6000 and of 1500 records
# (every one with a valid EAN-13, names of every length, prices up to
# 99 999 999.99), its time, pages a second and the peak memory of the
# process; the smaller file shows whether memory stays flat in the number of
# tags. Prints medians of RUNS runs.
#
# usage: bench/tags_bench.sh [BUILD_DIR] [RUNS]     (default: build 5)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
BUILD=${1:-build}
RUNS=${2:-5}
RUNNER="$BUILD/bdtovar-run"
[ -x "$RUNNER" ] || { echo "no $RUNNER: build first (a release build)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bdtovar-tags-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
python3 - "$WORK" <<'PY'
import os, sys
words = ["Молоко", "Хлеб «Бородинский»", "Сыр", "Чай черный байховый листовой", "Телевизор",
         "ЖЕВАТЕЛЬНАЯРЕЗИНКАСОСВЕЖАЮЩИМВКУСОММЯТЫ", "Вода"]
def ean(twelve):
    t = sum(int(c) * (3 if i % 2 else 1) for i, c in enumerate(twelve))
    return twelve + str((10 - t % 10) % 10)
for count in (6000, 1500):
    with open(os.path.join(sys.argv[1], "%d.tov" % count), "wb") as out:
        for i in range(1, count + 1):
            name = ("%s %u" % (words[i % len(words)], i))[:40]
            price = (i * 7919) % 10000000000 if i % 50 else 9999999999
            line = "7" + ean("46%010u" % i) + "%08u" % i + name.ljust(40) + "%010u051200" % price
            out.write(line.encode("cp1251") + b"\r\n")
PY

# Runs the command RUNS times; prints "median_ms peak_kb".
measure() {
    local runs
    runs=$(runs_and_peak "$@")
    # The last number is the peak, the others the runs' milliseconds.
    set -- $runs
    echo "$(median "${@:1:$#-1}") ${!#}"
}
runs_and_peak() {
    python3 - "$RUNS" "$@" <<'PY'
import os, subprocess, sys, time
runs, cmd = int(sys.argv[1]), sys.argv[2:]
times, peak = [], 0
for _ in range(runs):
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        fd = os.open(os.devnull, os.O_WRONLY); os.dup2(fd, 1); os.dup2(fd, 2)
        os.execv(cmd[0], cmd)
    _, status, usage = os.wait4(pid, 0)
    times.append((time.monotonic() - start) * 1000)
    peak = max(peak, usage.ru_maxrss)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: %s" % " ".join(cmd))
print(" ".join("%.0f" % t for t in times), peak)
PY
}

echo "medians of $RUNS runs"
for layout in a4-18 a4-40 label-58x40 label-40x30; do
    for count in 6000 1500; do
        pdf="$WORK/$layout-$count.pdf"
        read -r ms kb < <(measure "$RUNNER" tags "$WORK/$count.tov" --template "$layout" --pdf "$pdf")
        pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
        printf '%-12s %5d tags: %6d ms, %5d pages, %6.0f pages/s, peak %6d KB, %6d KB file\n' "$layout" "$count" \
            "$ms" "$pages" "$(python3 -c "print($pages * 1000 / max($ms, 1))")" "$kb" $(( $(stat -c %s "$pdf") / 1024 ))
    done
done
