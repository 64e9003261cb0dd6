#!/bin/sh
# Saves PNG screenshots of the program's real windows into docs/images/.
# Usage: tools/screenshots.sh [build-directory]   (default: build)
# Needs xvfb-run (Debian: apt-get install xvfb xauth). The pictures come from
# the Qt test binary: its disabled screenshot tests of the main window, the
# table window, the print dialog and the price tags' progress window, and its
# record editor test (one picture per mode), which start the windows as the
# program does, in a temporary work directory.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out="$root/docs/images"

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }
cmake --build "$build" --target bdtovar_qt_tests
mkdir -p "$out"
BDTOVAR_SHOTS_DIR="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/bdtovar_qt_tests" --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Screenshots*:EditorWindowTest.*:*HistoryDialog*'
ls -l "$out"
