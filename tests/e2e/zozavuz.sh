#!/usr/bin/env bash
# A ZozAvuz defence with a real client: the hero stands in world 34 and its client asks the state; the
# operator starts the defence and the notice's battle text shows; the battle's panel shows with its
# clock; the hero's kill holds the altars, the result's banner and ranking show, the hero is paid; after
# the result's time the world is at peace again. Pictures in the build folder's e2e_output/zozavuz.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/zozavuz
rm -rf "$KEEP"
mkdir -p "$KEEP"

# One weak monster beside the hero's tile in world 34, nothing on the ground. The notice lasts 20 s, the
# battle 90 s, the result 30 s; one kill holds the altars for 6,000 zen.
only_spawns $'34\t0\t97\t122\t3\t3\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
{ grep '^#' "$WORK/run/Data/Server/zozavuz.txt"; printf 'altars\t22\t20\t90\t30\t1\t6000\n'; } >"$WORK/zozavuz.txt"
mv "$WORK/zozavuz.txt" "$WORK/run/Data/Server/zozavuz.txt"
start_devserver
raise_character "" Ironvale 20
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 34 101 121 3 || fail "no character $NAME to place"
start_and_log_in
enter_world peace
wait_dev "^# zozavuz: $NAME asks the state: 0, occupation 0"

echo "event altars start" >"$DEVCONTROL"
wait_dev '^# zozavuz: altars gives notice for 20 s'
# The battle text, four lines from (190, 63) of the interface.
shot_until notice '[ "$(region_change peace notice 400x66+237+78)" -gt 1500 ]' 15 || true
changed=$(region_change peace notice 400x66+237+78)
echo "changed pixels where the battle text shows: $changed"
[ "$changed" -gt 1500 ] || { keep_logs; fail "no battle text ($changed pixels changed)"; }

# The battle: its panel, 122 x 151 at (518, 278), with the clock.
wait_dev_within 40 '^# zozavuz: altars battle for 90 s, 1 kills to hold'
shot_until battle '[ "$(region_change notice battle 153x189+647+347)" -gt 3000 ]' 15 || true
changed=$(region_change notice battle 153x189+647+347)
echo "changed pixels where the battle panel stands: $changed"
[ "$changed" -gt 3000 ] || { keep_logs; fail "no battle panel ($changed pixels changed)"; }

# The kill holds the altars: the banner and the ranking table, 196 x 141 at (230, 150).
strike_until '^# zozavuz: altars ends held' || true
dev_has '^# zozavuz: altars ends held: 1 of 1 kills, 1 defenders' || { keep_logs; fail "the altars were not held"; }
shot_until result '[ "$(region_change battle result 245x176+287+187)" -gt 8000 ]' 15 || true
changed=$(region_change battle result 245x176+287+187)
echo "changed pixels where the ranking table stands: $changed"
[ "$changed" -gt 8000 ] || { keep_logs; fail "no ranking table ($changed pixels changed)"; }
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 6000 ] || { keep_logs; fail "the defender was not paid"; }

wait_dev_within 45 '^# zozavuz: altars is at peace again'
keep_logs
close_client
echo "zozavuz: ok"
