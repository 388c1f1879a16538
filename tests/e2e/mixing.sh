#!/usr/bin/env bash
# Items combined by a real client: the hero carries a stone of fortune and a healing draught and talks
# to the combining NPC; the combining window opens with its menu, the first kind is chosen, both items
# are laid in the grid, the window asks the dev server for the recipe's rate, the mix button and the
# check box's Enter send the combination, and the dev server's answer ends it: one of the two items is
# used up either way, the zen is paid. The result taken back to the bag, Esc closes the window and the
# talk ends. Pictures in the build folder's e2e_output/mixing.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/mixing
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The combining NPC alone, a tile east of the town's start tile.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 238
# Every character carries the zen, the stone (group 14, index 13) in bag cell 50 (wire slot 62) and the
# draught (group 14, index 3) in cell 51 (63).
store_sql 'UPDATE characters SET zen = 600000, x = 125, y = 125, level = 10'
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 62, 7181, 0, 1 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 63, 7171, 0, 1 FROM characters'
close_client
start_and_log_in
enter_world world
NAME=$(entered_name)
carried() { store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type IN (7181, 7171)' "$NAME"; }
[ "$(carried)" = 2 ] || { keep_logs; fail "the hero does not carry the stone and the draught"; }

# The combining grid's cell $1 as a window point (bag_cell for the bag's): the combining window at
# (260, 0) with its grid at (15, 110), 20 a cell.
mix_cell() { layout_point $((260 + 15 + 20 * ($1 % 8) + 10)) $((110 + 20 * ($1 / 8) + 10)); }

REACHED_RATE=$(reach_count game 136 -1) REACHED_MIX=$(reach_count game 134 -1) REACHED_WINDOW=$(reach_count window 9 -1)
talk_to_npc "^# jewels: $NAME talks to the NPC of function 3" "combining NPC"
wait_dev '^gs C[13] BD '
wait_reach_more window 9 -1 "$REACHED_WINDOW"
shot menu
# The menu box at (205, 60), 230 wide: its first choice 128 x 29 at (51, 85) of it.
click_at $(layout_point 320 159)
client_worked "$CLOCK_TICKS"
shot chosen

click_at $(bag_cell 50)
client_worked "$CLOCK_TICKS"
click_at $(mix_cell 0)
wait_dev "^# mix: $NAME places item 7181 at 0"
click_at $(bag_cell 51)
client_worked "$CLOCK_TICKS"
click_at $(mix_cell 2)
wait_dev "^# mix: $NAME places item 7171 at 2"
# The two make a recipe whose rate the server gives: the window asks for it and shows the answer.
wait_dev '^gs C[13] 88 '
wait_reach_more game 136 -1 "$REACHED_RATE"
shot placed

# The mix button (44 x 35 at (73, 380) of the window), then Enter on the check box.
click_at $(layout_point $((260 + 73 + 22)) $((380 + 17)))
client_worked "$CLOCK_TICKS"
shot check
xdotool windowfocus --sync "$WID"
xdotool key Return
wait_dev "^# mix: $NAME combines 2 items by recipe 11 "
wait_reach_more game 134 -1 "$REACHED_MIX"
shot result
[ "$(carried)" = 1 ] || { keep_logs; fail "the store holds $(carried) of the two items after the combination"; }
ZEN=$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")
[ "$ZEN" -lt 600000 ] || { keep_logs; fail "the combination took no zen"; }

# What is left in the grid, the stone raised or as it was, lies in its first cell: a right click takes
# it back to the bag; then the window closes on Esc and the talk ends.
xdotool mousemove --window "$WID" $(mix_cell 0)
client_worked "$CLOCK_TICKS"
xdotool click 3
wait_dev "^# mix: $NAME takes item 7181 back to "
close_by_escape '^gs C[13] 87'
shot closed
keep_logs
close_client
echo "mixing: ok"
