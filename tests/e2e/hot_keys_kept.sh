#!/usr/bin/env bash
# Hot keys kept by the server: a new hero binds its healing draught to R from the inventory (Ctrl+R
# over it); the client saves its options and the dev server stores them. The client is closed and
# started again: at the world entry the server sends the options back and the R slot shows the
# draughts again. Pictures in the build folder's e2e_output/hot_keys_kept.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hot_keys_kept
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Emberwick
enter_world entered
NAME=$(entered_name)

# Regions of the 800 x 600 window: the interface's 640 x 480 layout times 1.25.
R_SLOT=46x36+155+550  # the fourth quick slot, 20 x 20 at (124, 443), and its count at (144, 457)
EXIT=45x36+572+486    # the inventory's exit button
# The draught lies in bag cell 1 (the starting blade covers cells 0, 8 and 16): the grid starts at
# (465, 200), 20 units a cell.
read -r DRAUGHT_X DRAUGHT_Y < <(layout_point $((465 + 20 + 10)) $((200 + 10)))

saves=$(dev_count "^# options: $NAME saves its options\$")
xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
xdotool mousemove --window "$WID" "$DRAUGHT_X" "$DRAUGHT_Y"
sleep 0.4
xdotool keydown ctrl
sleep 0.2
xdotool key r
sleep 0.2
xdotool keyup ctrl
xdotool key i
xdotool mousemove --window "$WID" 400 20
wait_dev_more "^# options: $NAME saves its options\$" "$saves"
shot_until bound '[ "$(region_change entered bound "$R_SLOT")" -gt 30 ]' 10 || true
bound_n=$(region_change entered bound "$R_SLOT")
echo "the R slot changed by $bound_n pixels with the binding"
[ "$bound_n" -gt 30 ] || { keep_logs; fail "Ctrl+R over the draught put nothing on the R slot"; }
[ -n "$(store_sql 'SELECT hex(block) FROM hero_options WHERE name = ?' "$NAME")" ] ||
    { keep_logs; fail "the store holds no options for $NAME"; }

# A new client: the entry brings the options back, and the R slot shows the draughts as before.
close_client
start_and_log_in
enter_world entered_again
wait_until '[ "$(reach_count game 243 48)" -ge 1 ]' 10 "the client did not take the saved options"
shot_until kept '[ "$(region_change entered kept "$R_SLOT")" -gt 30 ]' 10 || true
kept_n=$(region_change entered kept "$R_SLOT")
echo "the R slot differs by $kept_n pixels from an unbound one after the new start"
[ "$kept_n" -gt 30 ] || { keep_logs; fail "the R slot is empty after the new start"; }
[ "$(region_change bound kept "$R_SLOT")" -lt 20 ] || { keep_logs; fail "the R slot shows something else after the new start"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "hot_keys_kept: ok"
