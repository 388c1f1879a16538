#!/usr/bin/env bash
# Typing into the classic text boxes through the X server with xdotool: Latin, digits,
# Backspace, Tab and a paste are read back from the boxes; the password box's text never shows in the
# picture (checked by the test) and never reaches its output or a file it writes. Run alone, so no
# other window takes the focus.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash" "$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export VASK_XDOTOOL_TESTS=1
cd "$WORK"
OUT=$("$BUILD/tests/test_ui_classic" --gtest_filter='TypingTest.*' 2>&1) || { echo "$OUT" >&2; exit 1; }
echo "$OUT" | grep -q '\[  PASSED  \] 1 test' || { echo "$OUT" >&2; fail "the typing test did not run"; }
for secret in s3cret zq9xw; do
    echo "$OUT" | grep -q "$secret" && fail "the password '$secret' was printed"
    grep -rqs "$secret" "$WORK" && fail "the password '$secret' was written to a file"
done
echo "text_box_typing: ok"
