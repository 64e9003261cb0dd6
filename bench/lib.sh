# What the benchmark scripts share; sourced (". bench/lib.sh"), never run.
#
#   median N...            the middle of the numbers (of an even count, the
#                          lower of the two middle ones)
#   ratio A B [DIGITS]     A / B with DIGITS decimals (2); "nan" when B is 0
#   wall_us CMD...         runs CMD once, its output thrown away; prints the
#                          wall time in microseconds. Fails when CMD exits
#                          with a status not in $bench_ok_status ("0").
#   median_ms RUNS CMD...  the median wall time of RUNS runs of CMD, in
#                          milliseconds with two decimals; the function
#                          bench_before_run, when the script defines it, runs
#                          before each (untimed), to restore what a run changes.

bench_ok_status=${bench_ok_status:-0}

median() {
    printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

ratio() {
    awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN {if (b == 0) print "nan"; else printf "%.*f\n", d, a / b}'
}

wall_us() {
    local start end status=0
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || status=$?
    end=$EPOCHREALTIME
    if [[ " $bench_ok_status " != *" $status "* ]]; then
        echo "run failed with status $status: $*" >&2
        return 1
    fi
    echo $(( (10#${end//[.,]/} - 10#${start//[.,]/}) ))
}

median_ms() {
    local runs=$1 run times=() us
    shift
    for ((run = 0; run < runs; ++run)); do
        if declare -F bench_before_run >/dev/null; then bench_before_run; fi
        us=$(wall_us "$@") || return 1
        times+=("$us")
    done
    awk -v us="$(median "${times[@]}")" 'BEGIN {printf "%.2f\n", us / 1000}'
}
