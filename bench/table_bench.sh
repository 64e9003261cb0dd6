#!/bin/sh
# Builds and runs the benchmark of the product table window on a generated
# common file of 59999 records: opening (the load, rows and findings, and the
# real window offscreen) against the plain load, one search keystroke, a sort,
# a bulk price change of every row, one cell edit (with the findings of the
# rows it touched checked again), "Проверить" against the check before
# loading over the file; then the peak memory of bdtovar-run opening the
# table against viewing one record in the record editor. Extra arguments go
# to Google Benchmark, for instance  bench/table_bench.sh --benchmark_filter=Sort
set -e
here=$(cd "$(dirname "$0")" && pwd)
build="${BUILD_DIR:-$here/../build-bench-table}"
cmake -S "$here/table" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target table_bench bdtovar-run >/dev/null
"$build/table_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"

# Peak memory (maximum resident set) of the whole runner on the same kind of file.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bd_tovar"
python3 "$here/gen_database.py" 59999 "$work/bd_tovar/goods.tov" "$work/catalogue.spr" >/dev/null
printf 'group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nselect shown\nreprice 10 0.01\nfind 12\nsort name\npress close\nno\n' > "$work/table.txt"
printf 'group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress finish\n' > "$work/editor.txt"
peak() { (cd "$work" && /usr/bin/time -f %M "$build/bdtovar/bdtovar-run" "$1" 2>&1 >/dev/null | tail -1); }
editor=$(peak editor.txt)
table=$(peak table.txt)
echo "peak memory: record editor run ${editor} KB, table window run ${table} KB, difference $((table - editor)) KB"
