#!/usr/bin/env bash
# The lone-case check on a small program of its own: a case that passes only after another is named,
# and once it sets up what it needs the check passes.
set -u
PYTHON=$1
SCRIPT=$2
CXX=${3:-c++}
TREE=$(mktemp -d)
trap 'rm -rf "$TREE"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cat >"$TREE/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(lone CXX)
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()
add_executable(lone lone.cpp)
target_link_libraries(lone PRIVATE GTest::gtest_main)
gtest_discover_tests(lone PROPERTIES LABELS case)
EOF
# Order.B reads what Order.A left unless it sets the count itself.
write_cases() {
  cat >"$TREE/lone.cpp" <<EOF
#include <gtest/gtest.h>
int g_Count = 0;
TEST(Order, AFillsTheCount) { g_Count = 1; EXPECT_EQ(g_Count, 1); }
TEST(Order, BLeansOnA) { $1 EXPECT_EQ(g_Count, 1); }
EOF
}
build() {
  cmake -S "$TREE" -B "$TREE/build" -DCMAKE_CXX_COMPILER="$CXX" >/dev/null &&
    cmake --build "$TREE/build" >/dev/null 2>&1
}

write_cases ""
build || { echo "FAIL: the small program did not build"; exit 1; }
(cd "$TREE/build" && "./lone" >/dev/null) || fail "the whole run should pass: the order holds there"
OUT=$("$PYTHON" "$SCRIPT" --all --build "$TREE/build" -j2 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "a case leaning on an earlier one gave $RC instead of 1: $OUT"
grep -q "^fails alone: Order.BLeansOnA$" <<<"$OUT" || fail "the leaning case is not named: $OUT"
grep -q "^fails alone: Order.AFillsTheCount$" <<<"$OUT" && fail "a case that passes alone was named: $OUT"

write_cases "g_Count = 1;"
build || fail "the small program did not build again"
OUT=$("$PYTHON" "$SCRIPT" --all --build "$TREE/build" -j2 2>&1)
RC=$?
[ "$RC" -eq 0 ] || fail "cases that each set up their own state gave $RC: $OUT"
grep -q "^lone cases: 2, every case$" <<<"$OUT" || fail "the count of cases is not said: $OUT"

[ "$failures" -eq 0 ] && echo "check_lone_cases: all cases passed"
exit $((failures > 0))
