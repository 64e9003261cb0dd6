#!/bin/sh
# Runs the Qt tests that need a real X server (XServer*) on a virtual one,
# with the openbox window manager, as a user's desktop has one.
# Usage: x_server_test.sh QT_TEST_BINARY
# Exit 77 (skipped) only when xvfb-run is not installed.
set -eu
tests=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
command -v openbox >/dev/null || { echo "openbox is missing (tools/setup-deps.sh installs it)" >&2; exit 1; }
ready=$(mktemp -u)
trap 'rm -f "$ready"' EXIT
export ready tests
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    openbox --startup "touch $ready" >/dev/null 2>&1 &
    wm=$!
    i=0
    while [ ! -e "$ready" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -e "$ready" ] || { echo "openbox did not start" >&2; exit 1; }
    QT_QPA_PLATFORM=xcb "$tests" --gtest_filter="XServer*"
    status=$?
    kill $wm
    exit $status'
