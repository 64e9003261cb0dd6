#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. Bottom to top:
# textio; productdb and scanner; checks; convert; editor; table; app. toolkit/ lies
# below all of them; its back-ends toolkit/qt and toolkit/scripted above all.
# The log and the record loop protocol (app/operation_log.h, app/record_loop.h)
# are the two headers every operation uses, so anyone may include them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

rank() {
  case "$1" in
    toolkit/qt/*|toolkit/scripted/*) echo 9 ;;
    toolkit/*) echo 0 ;;
    textio/*) echo 1 ;;
    productdb/*|scanner/*) echo 2 ;;
    checks/*) echo 3 ;;
    convert/*) echo 4 ;;
    editor/*) echo 5 ;;
    table/*) echo 6 ;;
    app/main_*.cpp) echo 10 ;;  # the mains wire a back-end to the program
    app/*) echo 7 ;;
    *) echo -1 ;;
  esac
}

status=0
while IFS=: read -r file line text; do
  header=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"$text")
  case "$header" in app/operation_log.h|app/record_loop.h) continue ;; esac
  from=$(rank "$file"); to=$(rank "$header")
  [[ $to -lt 0 ]] && continue
  # Same level, different folder (productdb and scanner) is a sideways step.
  if (( to > from )) || { (( to == from )) && [[ ${file%%/*} != "${header%%/*}" ]] && (( from != 9 )); }; then
    echo "$file:$line: includes $header from a lower layer"
    status=1
  fi
done < <(grep -rn '#include "' app textio scanner productdb editor table convert checks toolkit)
exit $status
