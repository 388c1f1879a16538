#!/usr/bin/env bash
# The layer check on small trees of its own: a wrong include fails and is named with its line, right ones pass.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2
CXX=${3:-c++}

# Runs the check on the tree; sets OUT and RC.
check() {
  OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" --graph 2>&1)
  RC=$?
}

mkdir -p "$DIR/src/platform" "$DIR/src/core" "$DIR/src/net" "$DIR/src/data"
printf '// clock\n#pragma once\n' >"$DIR/src/platform/clock.h"
printf '// random\n#pragma once\n#include "platform/clock.h"\n' >"$DIR/src/core/random.h"
printf '// cipher\n#include "net/cipher.h"\n#include "core/random.h"\n' >"$DIR/src/net/cipher.cpp"
printf '// cipher\n#pragma once\n' >"$DIR/src/net/cipher.h"
printf '// table\n#pragma once\n#include "net/cipher.h"\n#include "core/random.h"\n' >"$DIR/src/data/table.h"
printf '// main\n#include "data/table.h"\n' >"$DIR/src/main.cpp"

check
[ "$RC" -eq 0 ] || fail "a tree whose includes all run down gave $RC: $OUT"
grep -q "^data -> core net$" <<<"$OUT" || fail "graph line of data missing: $OUT"
grep -q "every include runs down the layer table" <<<"$OUT" || fail "no success line: $OUT"

# The cipher in net reaching into data, which stands above it.
printf '// dispatcher\n#include "net/cipher.h"\n\n#include "data/table.h"\n' >"$DIR/src/net/dispatcher.cpp"
check
[ "$RC" -eq 1 ] || fail "an upward include gave $RC instead of 1: $OUT"
grep -q "^src/net/dispatcher.cpp:4: net includes data/table.h (data stands above it)$" <<<"$OUT" ||
  fail "the wrong include is not named with its line: $OUT"
[ "$(grep -c "stands above it" <<<"$OUT")" -eq 1 ] || fail "a right include was reported too: $OUT"
rm "$DIR/src/net/dispatcher.cpp"

# A header in core that includes data, and a file in a folder the table does not know.
printf '// log\n#pragma once\n#include "data/table.h"\n' >"$DIR/src/core/log.h"
mkdir -p "$DIR/src/stray"
printf '// stray\n' >"$DIR/src/stray/thing.cpp"
check
[ "$RC" -eq 1 ] || fail "a header's upward include gave $RC: $OUT"
grep -q "^src/core/log.h:3: core includes data/table.h (data stands above it)$" <<<"$OUT" || fail "header line not named: $OUT"
grep -q "^src/stray/thing.cpp: folder not in the layer table$" <<<"$OUT" || fail "stray file not named: $OUT"
rm -r "$DIR/src/core/log.h" "$DIR/src/stray"

# data no longer includes anything of net: its line in the table puts it higher than it must stand.
printf '// table\n#pragma once\n#include "core/random.h"\n' >"$DIR/src/data/table.h"
check
[ "$RC" -eq 1 ] || fail "a folder standing too high gave $RC: $OUT"
grep -q "^data builds on net but its includes need only core: it stands higher than it must$" <<<"$OUT" ||
  fail "the folder standing too high is not named: $OUT"
printf '// table\n#pragma once\n#include "net/cipher.h"\n' >"$DIR/src/data/table.h"

check
[ "$RC" -eq 0 ] || fail "the repaired tree gave $RC: $OUT"

# The table CMake reads: each folder with the closure of what it builds on.
NEEDS=$("$PYTHON" "$SCRIPT" --needs)
grep -qx "net:core platform" <<<"$NEEDS" || fail "closure of net: $NEEDS"
grep -q "^app:.*receive" <<<"$NEEDS" || fail "closure of app lacks receive: $NEEDS"

# Symbols: core calling a function that data defines is an upward call, accepted only when core's
# upcalls.h declares it; a call down (data calling core) is always fine.
BUILD=$DIR/build
mkdir -p "$BUILD"
printf '// log\n#pragma once\nvoid WriteLog();\n' >"$DIR/src/core/log.h"
printf '// log\n#include "core/log.h"\nvoid ShowWindow(int id);\nvoid WriteLog() { ShowWindow(3); }\n' >"$DIR/src/core/log.cpp"
printf '// windows\n#include "core/log.h"\nvoid ShowWindow(int) { WriteLog(); }\n' >"$DIR/src/data/windows.cpp"
archive() {  # archive FOLDER SOURCE
  "$CXX" -c -o "$BUILD/$1.o" "$2" -I"$DIR/src" && ar rcs "$BUILD/libvask_$1.a" "$BUILD/$1.o"
}
archive core "$DIR/src/core/log.cpp" && archive data "$DIR/src/data/windows.cpp" || fail "the probe archives did not build"
SYM=$("$PYTHON" "$SCRIPT" --root "$DIR" --symbols "$BUILD" 2>&1)
[ $? -eq 1 ] || fail "an undeclared upward call passed: $SYM"
grep -q "^core calls ShowWindow(int), defined in data above it, but no upcalls.h of core or below declares it$" <<<"$SYM" ||
  fail "the undeclared upward call is not named: $SYM"
grep -q "WriteLog" <<<"$SYM" && fail "a call down was reported: $SYM"
printf '// upward calls of core\n#pragma once\n// --- data/\nvoid ShowWindow(int id);\n' >"$DIR/src/core/upcalls.h"
SYM=$("$PYTHON" "$SCRIPT" --root "$DIR" --symbols "$BUILD" 2>&1)
[ $? -eq 0 ] || fail "a declared upward call was refused: $SYM"
# Without a folder named, the root's build/test is read; a root without one is told so, not a trace.
SYM=$("$PYTHON" "$SCRIPT" --root "$DIR" --symbols 2>&1)
[ $? -eq 1 ] && grep -q "^check_layers: no build folder $DIR/build/test " <<<"$SYM" ||
  fail "a missing default build folder was not told: $SYM"
mkdir -p "$DIR/build/test" && cp "$BUILD"/libvask_*.a "$DIR/build/test/"
SYM=$("$PYTHON" "$SCRIPT" --symbols --root "$DIR" 2>&1)
[ $? -eq 0 ] && grep -q "of the 2 layer libraries" <<<"$SYM" || fail "the default build folder was not read: $SYM"

finish
