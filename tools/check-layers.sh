#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. Bottom to top:
# toolkit; operation; textio; productdb and scanner; checks; convert; editor;
# table; app. The back-ends toolkit/qt and toolkit/scripted lie above all.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

rank() {
  case "$1" in
    toolkit/qt/*|toolkit/scripted/*) echo 10 ;;
    toolkit/*) echo 0 ;;
    operation/*) echo 1 ;;
    textio/*) echo 2 ;;
    productdb/*|scanner/*) echo 3 ;;
    checks/*) echo 4 ;;
    convert/*) echo 5 ;;
    editor/*) echo 6 ;;
    table/*) echo 7 ;;
    app/main_*.cpp) echo 11 ;;  # the mains wire a back-end to the program
    app/*) echo 8 ;;
    *) echo -1 ;;
  esac
}

status=0
while IFS=: read -r file line text; do
  header=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"$text")
  from=$(rank "$file"); to=$(rank "$header")
  [[ $to -lt 0 ]] && continue
  # Same level, different folder (productdb and scanner) is a sideways step.
  if (( to > from )) || { (( to == from )) && [[ ${file%%/*} != "${header%%/*}" ]] && (( from != 10 )); }; then
    echo "$file:$line: includes $header from a lower layer"
    status=1
  fi
done < <(grep -rn '#include "' app operation textio scanner productdb editor table convert checks toolkit)
exit $status
