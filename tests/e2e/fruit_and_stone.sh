#!/usr/bin/env bash
# A stone and a fruit used by a real client: a level 10 hero with nothing worn carries a level 2 blade, a
# stone of fortune and a strength fruit. The stone lifted from its cell and dropped on the blade raises
# it: the dev server stores the blade at level 3 without the stone before the client is told the blade's
# new form and the stone gone. The fruit's right click opens its box; OK, then the first choice of the
# second box eats it: the store holds strength 3 higher without the fruit, the client shows the result's
# box and is told the hero's life and shield again. Pictures in the build folder's e2e_output/fruit_and_stone.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/fruit_and_stone
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
# The fruit wants a hero of level 10 or more, which the client reads from the character list.
raise_character 1 Orchard 10
NAME=$(stored_characters "$ACCOUNT" | head -1)
STRENGTH=$(store_sql 'SELECT strength FROM characters WHERE name = ?' "$NAME")
# Nothing worn; the bag: the blade (1 x 3) in cell 0 (wire slot 12), the stone in cell 4 (16), the
# strength fruit (level 3) in cell 5 (17).
store_sql 'DELETE FROM items WHERE owner = ?' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 12, 0, 2, 22)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 16, 7181, 0, 1)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 17, 6671, 3, 1)' "$NAME"
start_and_log_in
enter_world world
[ "$(entered_name)" = "$NAME" ] || { keep_logs; fail "$(entered_name) entered, not $NAME"; }

EXIT=45x36+572+486  # the inventory's exit button
xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }

# The stone onto the blade.
click_at $(bag_cell 4)
client_worked "$CLOCK_TICKS"
click_at $(bag_cell 0)
wait_dev "^# items: $NAME's stone raises item 0 at 12 to level 3\$"
wait_until 'reached_anew game 243 20' 10 "the client did not take the blade's new form"
[ "$(store_sql 'SELECT level FROM items WHERE owner = ? AND place = 12' "$NAME")" = 3 ] &&
    [ -z "$(store_sql 'SELECT type FROM items WHERE owner = ? AND place = 16' "$NAME")" ] ||
    { keep_logs; fail "the store does not hold the blade raised and the stone gone"; }
wait_until 'reached_anew game 40 -1' 10 "the client was not told the stone is gone"
shot stone_used

# The fruit: its box (OK and cancel), then the second box's three buttons (64 x 29, 49 above the foot of
# the 230 x 132 box at (205, 100)): the first, "Added", at (211, 183).
right_click_at $(bag_cell 5)
client_worked "$CLOCK_TICKS"
shot fruit_box
xdotool key Return
client_worked "$CLOCK_TICKS"
shot fruit_choice
uses=$(dev_count '^gs C[13] 26 ')
for _ in 1 2 3; do
    click_at $(layout_point $((211 + 32)) $((183 + 14)))
    wait_until '[ "$(dev_count "^gs C[13] 26 ")" -gt "$uses" ]' 5 || true
    [ "$(dev_count '^gs C[13] 26 ')" -gt "$uses" ] && break
done
wait_dev "^# items: $NAME's fruit adds 3 points of statistic 3: $((STRENGTH + 3))\$"
wait_until 'reached_anew game 44 -1' 10 "the client did not take the fruit's result"
[ "$(store_sql 'SELECT strength FROM characters WHERE name = ?' "$NAME")" = $((STRENGTH + 3)) ] &&
    [ -z "$(store_sql 'SELECT type FROM items WHERE owner = ? AND place = 17' "$NAME")" ] ||
    { keep_logs; fail "the store does not hold strength $((STRENGTH + 3)) and the fruit gone"; }
wait_until 'reached_anew game 243 7' 10 "the client was not told the hero's life and shield again"
# The result's box stands where the choice's stood: its text in the box's middle.
shot_until fruit_result '[ "$(region_change fruit_choice fruit_result 288x100+256+125)" -gt 200 ]' 10 || true
[ "$(region_change fruit_choice fruit_result 288x100+256+125)" -gt 200 ] ||
    { keep_logs; fail "no result box followed the fruit's choice"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "fruit_and_stone: ok"
