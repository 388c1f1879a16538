#!/usr/bin/env bash
# A hero's own things kept by the dev server across restarts, played by a real client: a healing
# draught bought from the tonic seller and drunk with a right click (the life gauge fills, the draught
# is gone from the store); the dev server starts again on its store, the zen is what the purchase left
# and the draught stays gone; the starting blade put on with a right click (the inventory's weapon
# slot shows it) and an apple put into the warehouse with a right click; the server starts again, the
# blade is still worn (in the store and in the inventory's weapon slot), the warehouse still holds the
# apple (the window, emptied as it opens, shows the list that follows) and a right click takes it back
# into the bag; out of the safe zone the blade is seen in the
# hero's hand. Pictures in the build folder's e2e_output/own_things.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/own_things
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Regions and points of the 800 x 600 window: the interface's 640 x 480 layout times 1.25. The
# inventory stands at (450, 0) with its bag grid at (465, 200); the shop and the warehouse at (260, 0)
# with their grids at (15, 50) and (15, 36); 20 units a cell.
bag_point() { layout_point $((465 + 20 * ($1 % 8) + 10)) $((200 + 20 * ($1 / 8) + 10)); }
WEAPON_SLOT=57x82+581+108    # the inventory's weapon slot, 46 x 66 at (465, 87)
SHIELD_SLOT=57x82+731+108    # and its shield slot at (585, 87)
item_at() { store_sql 'SELECT type FROM items WHERE owner = ? AND place = ?' "$NAME" "$1"; }

# The tonic seller alone beside the start tile; the hero enters with little life, some zen and the
# strength the blade asks for.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 253
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_sql 'UPDATE characters SET life = 5, zen = 5000, strength = 40, x = 125, y = 125 WHERE name = ?' "$NAME"
enter_world world
NAME=$(entered_name)
read -r BLADE_PLACE < <(store_sql 'SELECT place FROM items WHERE owner = ? AND type = 0 AND place >= 12' "$NAME")
[ -n "$BLADE_PLACE" ] || { keep_logs; fail "$NAME carries no blade"; }
ZEN_BEFORE=$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")

# The second stock item (shop cell 1) is a draught of one.
talk_to_npc "^# shop: $NAME talks to NPC 253" "tonic seller"
click_at $(layout_point $((260 + 15 + 20 + 10)) $((50 + 10)))
wait_dev "^# shop: $NAME buys item 7171 "
LINE=$(grep "^# shop: $NAME buys item 7171 " "$DEVLOG" | tail -1)
echo "$LINE"
PRICE=$(echo "$LINE" | sed 's/.* for \([0-9]*\) zen .*/\1/')
CELL=$(echo "$LINE" | sed 's/.* into bag cell \([0-9]*\)$/\1/')
[ "$(item_at $((12 + CELL)))" = 7171 ] || { keep_logs; fail "the store holds no draught in bag cell $CELL"; }

# With the shop closed, the right button on the bought draught in the bag drinks it: the gauge's red
# grows at once, the row is gone.
xdotool mousemove --window "$WID" 400 20
xdotool key Escape
client_worked $((CLOCK_TICKS * 4 / 5))
xdotool key i
client_worked $((CLOCK_TICKS * 4 / 5))
xdotool mousemove --window "$WID" $(bag_point "$CELL")
shot thirsty
right_click_at $(bag_point "$CELL")
wait_dev "^# world: $NAME drinks item 7171: life "
shot_until drank '[ "$(life_red drank)" -gt $(($(life_red thirsty) + 40)) ]' 10 || true
echo "red of the life gauge: $(life_red thirsty) before the draught, $(life_red drank) after"
[ "$(life_red drank)" -gt $(($(life_red thirsty) + 40)) ] || { keep_logs; fail "the life gauge did not fill with the draught"; }
[ -z "$(item_at $((12 + CELL)))" ] || { keep_logs; fail "the drunk draught is still in the store"; }

# The dev server starts again with the warehouse keeper beside the hero's start tile.
close_client
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t240\t126\t125\t3\t0\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
restart_devserver
store_place "$NAME" 0 125 125 3
start_and_log_in
enter_world again
[ -z "$(item_at $((12 + CELL)))" ] || { keep_logs; fail "the drunk draught came back with the restart"; }
ZEN=$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")
[ "$ZEN" = $((ZEN_BEFORE - PRICE)) ] || { keep_logs; fail "the store holds $ZEN zen, not $ZEN_BEFORE less $PRICE"; }

# The right button on the blade puts it on: the worn slot 0 holds it, and the inventory's weapon slot
# shows it (the empty shield slot beside it stays as it was).
worn_check() {
    local worn still
    worn=$(region_change inventory_bare "$1" "$WEAPON_SLOT")
    still=$(region_change inventory_bare "$1" "$SHIELD_SLOT")
    echo "pixels changed in $1 since before the blade was put on: $worn of the weapon slot, $still of the shield slot"
    [ "$worn" -gt $((still + 15)) ] || { keep_logs; fail "the weapon slot shows no blade in $1"; }
}
xdotool mousemove --window "$WID" 400 20
xdotool key i
client_worked $((CLOCK_TICKS * 4 / 5))
shot inventory_bare
right_click_at $(bag_point $((BLADE_PLACE - 12)))
wait_dev "^# world: $NAME moves item 0 from $BLADE_PLACE to 0\$"
xdotool mousemove --window "$WID" 400 20
shot_until inventory_armed '[ "$(region_change inventory_bare inventory_armed "$WEAPON_SLOT")" -gt 15 ]' 5 || true
worn_check inventory_armed
xdotool key i
client_worked $((CLOCK_TICKS / 2))

# An apple goes into the warehouse with the right button on its bag cell.
read -r APPLE_PLACE < <(store_sql 'SELECT place FROM items WHERE owner = ? AND type = 7168 AND place >= 12' "$NAME")
[ -n "$APPLE_PLACE" ] || { keep_logs; fail "$NAME carries no apple"; }
APPLES=$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 7168' "$NAME")
CLEARS=$(reach_count game 130 -1) LOCKS=$(reach_count game 131 -1)
talk_to_npc "^# storage: $NAME opens the warehouse" "warehouse keeper"
shot warehouse
# The opened warehouse is emptied before its list and told it has no lock.
wait_until '[ "$(reach_count game 130 -1)" -gt "$CLEARS" ] && [ "$(reach_count game 131 -1)" -gt "$LOCKS" ]' 20 ||
    { keep_logs; fail "the warehouse window was not emptied and told its lock state"; }
right_click_at $(bag_point $((APPLE_PLACE - 12)))
wait_dev "^# storage: $NAME moves item 7168 from 0:$APPLE_PLACE to 2:"
STORED_CELL=$(grep "^# storage: $NAME moves item 7168 from 0:$APPLE_PLACE to 2:" "$DEVLOG" | tail -1 | sed 's/.* to 2:\([0-9]*\)$/\1/')
shot stored
stored_apples() { store_sql 'SELECT count(*) FROM storage WHERE account = ? AND cell = ? AND type = 7168' "$ACCOUNT" "$STORED_CELL"; }
[ "$(stored_apples)" = 1 ] || { keep_logs; fail "the warehouse holds no apple in cell $STORED_CELL"; }

# Again after a restart; the right button on its warehouse cell takes it back into the bag.
close_client
restart_devserver
start_and_log_in
enter_world third
[ "$(stored_apples)" = 1 ] || { keep_logs; fail "the warehouse lost the apple in the restart"; }
[ "$(item_at 0)" = 0 ] || { keep_logs; fail "the blade is not worn after the restart"; }
xdotool mousemove --window "$WID" 400 20
xdotool key i
client_worked $((CLOCK_TICKS * 4 / 5))
shot inventory_again
xdotool key i
worn_check inventory_again
talk_to_npc "^# storage: $NAME opens the warehouse" "warehouse keeper"
shot warehouse_again
right_click_at $(layout_point $((260 + 15 + 20 * (STORED_CELL % 8) + 10)) $((36 + 20 * (STORED_CELL / 8) + 10)))
wait_dev "^# storage: $NAME moves item 7168 from 2:$STORED_CELL to 0:"
shot taken_back
[ "$(stored_apples)" = 0 ] || { keep_logs; fail "the apple is still in the warehouse"; }
[ "$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 7168' "$NAME")" = "$APPLES" ] ||
    { keep_logs; fail "the bag does not hold its $APPLES apples again"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }

# Out of the town's safe zone the worn blade is drawn in the hero's hand: pixels of the sample blade's
# near-white beside the hero's body, in the view's middle above the world's name plate.
close_client
stop_devserver
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
start_devserver
start_and_log_in
enter_world outside
xdotool mousemove --window "$WID" 400 20
blade_pixels() {
    convert "$KEEP/$1.png" -crop 100x120+350+150 +repage -colorspace HSL -fx 'u.b > 0.7 && u.g < 0.3 ? 1 : 0' \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
shot_until outside '[ "$(blade_pixels outside)" -gt 20 ]' 10 || true
BLADE=$(blade_pixels outside)
echo "near-white pixels beside the hero outside the safe zone: $BLADE"
[ "$BLADE" -gt 20 ] || { keep_logs; fail "no blade in the hero's hand ($BLADE near-white pixels)"; }
keep_logs
close_client
echo "own_things: ok"
