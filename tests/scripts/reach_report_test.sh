#!/usr/bin/env bash
# The coverage report over small reach folders: entries count once whoever reached them, each row names
# its scripts, an unknown line is ignored, a folder without logs fails, and effect, particle and ribbon
# types are listed and counted each on their own line, outside the total.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2

mkdir -p "$DIR/none" "$DIR/runs"
"$PYTHON" "$SCRIPT" "$DIR/none" >/dev/null 2>&1 && fail "a folder without reach logs passed"

BASE=$("$PYTHON" "$SCRIPT" "$DIR/runs" 2>&1) && fail "an empty folder passed"
printf 'game 241 1\nworld 0 -1\nnot a line\n' >"$DIR/runs/login_road.txt"
printf 'game 241 1\nwindow 54 -1\ngame 250 250\neffect 582 1\neffect 582 2\neffect 595 4\nparticle 32282 8\nribbon 32238 3\nribbon 32238 10\n' \
    >"$DIR/runs/hero_walk.txt"
printf 'effect 582 1\nparticle 32282 8\nribbon 32135 4\n' >>"$DIR/runs/login_road.txt"
OUT=$("$PYTHON" "$SCRIPT" "$DIR/runs" 2>&1) || fail "the report failed: $OUT"
echo "$OUT" | grep -q "^game: reached 1 of " || fail "F1 01 reached by two scripts is not one entry: $OUT"
echo "$OUT" | grep -q "^window: reached 1 of " || fail "window 54 not counted"
echo "$OUT" | grep -q "^world: reached 1 of " || fail "world 0 not counted"
echo "$OUT" | grep -Eq "^reached 3 of [0-9]+$" || fail "an unregistered entry counted, or the total is wrong"
echo "$OUT" | grep -E "^game +\| 0xF1 +\| 0x01 +\| ReceiveLoginResult" | grep -q "hero_walk, login_road" ||
    fail "the login answer's row does not name both scripts"
echo "$OUT" | grep -E "^game +\| 0xF1 +\| 0x00 +\| ReceiveJoinServer +\| -$" >/dev/null ||
    fail "an unreached handler is not marked"
echo "$OUT" | grep -q "^effects seen: 2 types" || fail "effect types not counted on their own line: $OUT"
echo "$OUT" | grep -E "^effect +\| 582 +\| 1 +\|" | grep -q "hero_walk, login_road" ||
    fail "the effect's row does not name both scripts"
echo "$OUT" | grep -q "^particles seen: 1 types (1 with their sub-types)$" || fail "particle types not counted: $OUT"
echo "$OUT" | grep -q "^ribbons seen: 2 types (3 with their sub-types)$" || fail "ribbon types not counted: $OUT"
echo "$OUT" | grep -E "^particle +\| 32282 +\| 8 +\|" | grep -q "hero_walk, login_road" ||
    fail "the particle's row does not name both scripts"
echo "$OUT" | grep -E "^ribbon +\| 32135 +\| 4 +\| ribbon type +\| login_road$" >/dev/null ||
    fail "the ribbon's row is not listed: $OUT"
finish
