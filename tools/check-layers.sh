#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. Bottom to top:
# toolkit; operation; textio; productdb and scanner; checks; convert; editor;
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
    checks/*) echo 4 ;;
    convert/*) echo 5 ;;
    editor/*) echo 6 ;;
    table/*) echo 7 ;;
    app/*) echo 8 ;;
    backends/*) echo 9 ;;
    main/*) echo 10 ;;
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
done < <(grep -rn '#include "' main backends app operation textio scanner productdb editor table convert checks toolkit)
exit $status
