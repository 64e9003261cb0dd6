#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. Bottom to top:
# toolkit; operation; textio; productdb and scanner; records; checks; convert; editor;
# table; app. The back-ends (backends/qt, backends/scripted) lie above all, and
# the mains (main/) that wire a back-end to the program above them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

rank() {
  case "$1" in
    toolkit/*) echo 0 ;;
    operation/*) echo 1 ;;
    textio/*) echo 2 ;;
    productdb/*|scanner/*) echo 3 ;;
    records/*) echo 4 ;;
    checks/*) echo 5 ;;
    convert/*) echo 6 ;;
    editor/*) echo 7 ;;
    table/*) echo 8 ;;
    app/*) echo 9 ;;
    backends/*) echo 10 ;;
    main/*) echo 11 ;;
    *) echo -1 ;;
  esac
}

status=0
while IFS=: read -r file line text; do
  header=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"$text")
  from=$(rank "$file"); to=$(rank "$header")
  [[ $to -lt 0 ]] && continue
  # Same level, different folder (productdb and scanner) is a sideways step.
  if (( to > from )) || { (( to == from )) && [[ ${file%%/*} != "${header%%/*}" ]]; }; then
    echo "$file:$line: includes $header from a lower layer"
    status=1
  fi
done < <(grep -rn '#include "' main backends app operation textio scanner productdb records editor table convert checks toolkit)
exit $status
