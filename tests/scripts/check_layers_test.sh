#!/usr/bin/env bash
# The layer check on small trees of its own: a wrong include fails and is named with its line, right ones pass.
set -u
PYTHON=$1
SCRIPT=$2
TREE=$(mktemp -d)
trap 'rm -rf "$TREE"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the check on the tree; sets OUT and RC.
check() {
  OUT=$("$PYTHON" "$SCRIPT" --root "$TREE" --graph 2>&1)
  RC=$?
}

mkdir -p "$TREE/src/platform" "$TREE/src/core" "$TREE/src/net/handlers" "$TREE/src/ui/login" "$TREE/src/app"
printf '// clock\n#pragma once\n' >"$TREE/src/platform/clock.h"
printf '// random\n#pragma once\n#include "platform/clock.h"\n' >"$TREE/src/core/random.h"
printf '// cipher\n#include "net/cipher.h"\n#include "core/random.h"\n' >"$TREE/src/net/cipher.cpp"
printf '// cipher\n#pragma once\n' >"$TREE/src/net/cipher.h"
printf '// chat\n#pragma once\n#include "net/cipher.h"\n#include "ui/login/ui_mng.h"\n' >"$TREE/src/net/handlers/chat.h"
printf '// login\n#pragma once\n#include "net/cipher.h"\n' >"$TREE/src/ui/login/ui_mng.h"
printf '// start\n#include "net/handlers/chat.h"\n#include "platform/clock.h"\n' >"$TREE/src/app/start.cpp"
printf '// main\n#include "app/start.h"\n' >"$TREE/src/main.cpp"

check
[ "$RC" -eq 0 ] || fail "a tree whose includes all run down gave $RC: $OUT"
grep -q "^net/handlers -> net ui/login$" <<<"$OUT" || fail "graph line of net/handlers missing: $OUT"
grep -q "every include runs down the layer table" <<<"$OUT" || fail "no success line: $OUT"

# The dispatcher in net reaching into net/handlers, which stands above it: the nested folder counts as its own.
printf '// dispatcher\n#include "net/cipher.h"\n\n#include "net/handlers/chat.h"\n' >"$TREE/src/net/dispatcher.cpp"
check
[ "$RC" -eq 1 ] || fail "an upward include gave $RC instead of 1: $OUT"
grep -q "^src/net/dispatcher.cpp:4: net includes net/handlers/chat.h (net/handlers stands above it)$" <<<"$OUT" ||
  fail "the wrong include is not named with its line: $OUT"
[ "$(grep -c "stands above it" <<<"$OUT")" -eq 1 ] || fail "a right include was reported too: $OUT"
rm "$TREE/src/net/dispatcher.cpp"

# A header in core that includes app, and a file in a folder the table does not know.
printf '// log\n#pragma once\n#include "app/start.h"\n' >"$TREE/src/core/log.h"
mkdir -p "$TREE/src/stray"
printf '// stray\n' >"$TREE/src/stray/thing.cpp"
check
[ "$RC" -eq 1 ] || fail "a header's upward include gave $RC: $OUT"
grep -q "^src/core/log.h:3: core includes app/start.h (app stands above it)$" <<<"$OUT" || fail "header line not named: $OUT"
grep -q "^src/stray/thing.cpp: folder not in the layer table$" <<<"$OUT" || fail "stray file not named: $OUT"
rm -r "$TREE/src/core/log.h" "$TREE/src/stray"

check
[ "$RC" -eq 0 ] || fail "the repaired tree gave $RC: $OUT"

# The table CMake reads: each folder with the closure of what it builds on.
NEEDS=$("$PYTHON" "$SCRIPT" --needs)
grep -qx "net:core platform" <<<"$NEEDS" || fail "closure of net: $NEEDS"
grep -q "^app:.*net/handlers" <<<"$NEEDS" || fail "closure of app lacks net/handlers: $NEEDS"

[ "$failures" -eq 0 ] && echo "check_layers: all cases passed"
exit $((failures > 0))
