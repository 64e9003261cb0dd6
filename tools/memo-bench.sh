#!/bin/sh
# Measures how fast the main window's memo takes 60000 log lines (each with
# an event pump), against a baseline measured in the same run.
# Usage: tools/memo-bench.sh [build-directory]   (default: build)
# For figures that mean something use a build without sanitizers.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target bdtovar_qt_tests
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    "$build/tests/bdtovar_qt_tests" --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_MemoBench*'
