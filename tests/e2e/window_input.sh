#!/usr/bin/env bash
# Real mouse and key input through the X server into window messages, run alone so no other
# window takes the pointer or the focus.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash" "$1"
export VASK_XDOTOOL_TESTS=1
OUT=$("$BUILD/tests/test_platform" --gtest_filter='WindowInput.*' 2>&1) || { echo "$OUT" >&2; exit 1; }
echo "$OUT" | grep -q '\[  PASSED  \] 1 test' || { echo "$OUT" >&2; echo "FAIL: the input test did not run" >&2; exit 1; }
echo "window_input: ok"
