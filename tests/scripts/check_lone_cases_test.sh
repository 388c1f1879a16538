#!/usr/bin/env bash
# The lone-case check on a small program of its own: a case that passes only after another is named,
# and once it sets up what it needs the check passes.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2
CXX=${3:-c++}

cat >"$DIR/CMakeLists.txt" <<'EOF'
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
  cat >"$DIR/lone.cpp" <<EOF
#include <gtest/gtest.h>
int g_Count = 0;
TEST(Order, AFillsTheCount) { g_Count = 1; EXPECT_EQ(g_Count, 1); }
TEST(Order, BLeansOnA) { $1 EXPECT_EQ(g_Count, 1); }
EOF
}
build() {
  cmake -S "$DIR" -B "$DIR/build" -DCMAKE_CXX_COMPILER="$CXX" >/dev/null &&
    cmake --build "$DIR/build" >/dev/null 2>&1
}

write_cases ""
build || { echo "FAIL: the small program did not build"; exit 1; }
(cd "$DIR/build" && "./lone" >/dev/null) || fail "the whole run should pass: the order holds there"
OUT=$("$PYTHON" "$SCRIPT" --all --build "$DIR/build" -j2 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "a case leaning on an earlier one gave $RC instead of 1: $OUT"
grep -q "^fails alone: Order.BLeansOnA$" <<<"$OUT" || fail "the leaning case is not named: $OUT"
grep -q "^fails alone: Order.AFillsTheCount$" <<<"$OUT" && fail "a case that passes alone was named: $OUT"

write_cases "g_Count = 1;"
build || fail "the small program did not build again"
OUT=$("$PYTHON" "$SCRIPT" --all --build "$DIR/build" -j2 2>&1)
RC=$?
[ "$RC" -eq 0 ] || fail "cases that each set up their own state gave $RC: $OUT"
grep -q "^lone cases: 2, every case$" <<<"$OUT" || fail "the count of cases is not said: $OUT"

finish
