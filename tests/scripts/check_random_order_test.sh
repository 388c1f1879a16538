#!/usr/bin/env bash
# The random-order check on a small tree of its own: two draws in one call or expression are named with
# their line, also when a draw hides behind wrappers, a method or a named lambda; ordered draws pass; any
# rand or srand of the C library is named, also alone in its expression, and srand draws as rand does.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2

mkdir -p "$DIR/src/a"
cat >"$DIR/src/a/roll.h" <<'EOF'
#pragma once
int Roll(int n);
EOF
cat >"$DIR/src/a/roll.cpp" <<'EOF'
#include "a/roll.h"
int Roll(int n) { return Random() % n; }
// A wrapper of the wrapper draws too.
float Spread(int n) { return static_cast<float>(Roll(n)) * 0.5f; }
struct Dice {
    int Throw() { return Roll(6) + 1; }
    int Count() const { return 6; }
    int Pair();
};
int Dice::Pair() { return Throw() * 10; }
EOF
cat >"$DIR/src/a/other.cpp" <<'EOF'
// This file's own Twice draws; the other file's does not.
namespace {
int Twice(int v) { return v * Random(); }
}
void Use(float a, float b);
void Other() { Use(Twice(1), 0.0f); }
EOF
cat >"$DIR/src/a/safe.cpp" <<'EOF'
#include "a/roll.h"
namespace {
int Twice(int v) { return v * 2; }
}  // namespace
void Use(float a, float b);
void Safe() {
    // Use(Roll(1), Roll(2)) in a comment is no call
    const int a = Roll(2);
    const int b = Roll(3);
    Use(a, b);
    Use(Twice(1), Roll(2));
    Use(Roll(2) > 1 ? Spread(1) : 0.0f, 0.0f);
    const float pair[2] = {Spread(1), Spread(2)};
    Dice d;
    Use(d.Count(), Dice::Count());
}
EOF
cat >"$DIR/src/a/faults.cpp" <<'EOF'
#include "a/roll.h"
void Use(float a, float b);
void Faults() {
    Use(Roll(2), Spread(3));
    const float sum = Roll(5) + Spread(4);
    auto r = [](int n) { return Roll(n); };
    Use(r(5) + r(3), 0.0f);
    Use(Dice::Pair(), rand());
    Use(Twice(1), Random());
}
int Twice(int v) { return v * Spread(v); }
EOF

OUT=$("$PYTHON" "$SCRIPT" "$DIR/src" 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "draws in one call gave $RC instead of 1: $OUT"
for line in 4 5 7 8 9; do
  grep -q "^$DIR/src/a/faults.cpp:$line: " <<<"$OUT" || fail "faults.cpp:$line not named in $OUT"
done
grep -q "^$DIR/src/a/faults.cpp:8: C library rand: " <<<"$OUT" || fail "the rand() of faults.cpp:8 not named in $OUT"
[ "$(grep -c "^$DIR/src/" <<<"$OUT")" -eq 6 ] || fail "a safe use was named too: $OUT"

rm "$DIR/src/a/faults.cpp"
cat >"$DIR/src/a/library.cpp" <<'EOF'
#include "a/roll.h"
int Reseed() { std::srand(4); return 0; }
void Use(float a, float b);
void Library() {
    Use(Reseed(), Roll(2));
    const int v = std::rand() % 6;
    Use(v, 0.0f);
}
EOF
OUT=$("$PYTHON" "$SCRIPT" "$DIR/src" 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "the C library's rand gave $RC instead of 1: $OUT"
for found in "2: C library rand" "5: Use" "6: C library rand"; do
  grep -q "^$DIR/src/a/library.cpp:$found" <<<"$OUT" || fail "library.cpp:$found not named in $OUT"
done
[ "$(grep -c "^$DIR/src/" <<<"$OUT")" -eq 3 ] || fail "more than the C library's places were named: $OUT"

rm "$DIR/src/a/library.cpp"
OUT=$("$PYTHON" "$SCRIPT" "$DIR/src" 2>&1)
RC=$?
[ "$RC" -eq 0 ] || fail "a tree of ordered draws gave $RC: $OUT"
grep -q "^no call or expression holds two random draws (7 functions draw)" <<<"$OUT" || fail "no success line: $OUT"

finish
