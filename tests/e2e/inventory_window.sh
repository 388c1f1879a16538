#!/usr/bin/env bash
# The inventory window as a player opens it in the world: I shows it at the right of the screen with
# its frame and its labelled buttons (the exit button's yellow ink on its face) and the items the server
# sent into its bag, each cell filled in the colour of its item's wear; K opens the expansion panel
# beside it, Esc closes both; the whole blade lifted from the bag and put on the ground beside the hero
# leaves its cells once the server answers the drop. Pictures in the build folder's
# e2e_output/inventory_window.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/inventory_window
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account

# The window stands at (450, 0) of the 640 x 480 interface; the 800 x 600 window scales it by 1.25.
EXIT=45x36+572+486           # the exit button, 36 x 29 at (458, 389)
BROKEN=23x70+582+252         # bag column 0, rows 0-2: the bag stands at (465, 200), cells of 20
WHOLE=23x70+632+252          # bag column 2, rows 0-2
PANEL_EXIT=45x36+341+488     # the panel's exit button, 36 x 29 at (273, 391)

start_to_server_list
choose_first_server
log_in_account
if log_has '^\[ReceiveList Count 0 '; then
    make_character Larkspur 0
fi
# Two Long Blades (1 x 3) in the bag's first row: a broken one in column 0 (wire slot 12) and a whole
# one in column 2 (wire slot 14).
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 12, 1, 0, 0 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 14, 1, 0, 28 FROM characters'
enter_world world
xdotool mousemove --window "$WID" 100 100
[ "$(ink_in world "$EXIT")" -lt 5 ] || fail "label ink where the closed inventory would stand"

xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || true
N=$(ink_in inventory "$EXIT")
echo "ink pixels of the inventory's exit button: $N"
[ "$N" -gt 15 ] || { keep_logs; fail "the inventory window shows no exit button ($N ink pixels)"; }
# The broken blade's cells are red, the whole one's in the plain teal of a carried item.
hue_count() {
    convert "$KEEP/${3:-inventory}.png" -crop "$1" +repage -channel R -fx "$2" -separate -format '%[fx:int(mean*w*h)]' info:
}
RED='u.r > u.g + 0.2 && u.r > u.b + 0.2 ? 1 : 0'
TEAL='u.g > u.r + 0.08 && u.b > u.r + 0.08 ? 1 : 0'
BR=$(hue_count "$BROKEN" "$RED"); BT=$(hue_count "$BROKEN" "$TEAL")
WR=$(hue_count "$WHOLE" "$RED"); WT=$(hue_count "$WHOLE" "$TEAL")
echo "broken blade's cells: $BR red, $BT teal; whole blade's cells: $WR red, $WT teal"
[ "$BR" -gt 300 ] && [ "$BT" -lt 30 ] || { keep_logs; fail "the broken blade's cells are not red ($BR red, $BT teal)"; }
[ "$WT" -gt 300 ] && [ "$WR" -lt 30 ] || { keep_logs; fail "the whole blade's cells are not teal ($WT teal, $WR red)"; }

# The whole blade lifted with a left click and put down on the ground left of the window, near the hero
# (the open window narrows the view to its left 562 points): the drop answer empties its cells.
NAME=$(entered_name) DROPS=$(reach_count game 35 -1)
click_at 645 280
sleep 0.5
click_at 250 330
wait_dev "^# world: $NAME drops item 1 at "
wait_until '[ "$(reach_count game 35 -1)" -gt "$DROPS" ]' 20 || { keep_logs; fail "the drop answer did not reach the client"; }
shot_until dropped '[ "$(hue_count "$WHOLE" "$TEAL" dropped)" -lt 30 ]' 10 || true
WT=$(hue_count "$WHOLE" "$TEAL" dropped)
echo "the dropped blade's cells: $WT teal"
[ "$WT" -lt 30 ] || { keep_logs; fail "the dropped blade still fills its bag cells ($WT teal)"; }
[ "$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND place = 14' "$NAME")" = 0 ] ||
    { keep_logs; fail "the store still holds the dropped blade in the bag"; }

xdotool key k
shot_until expansion '[ "$(ink_in expansion "$PANEL_EXIT")" -gt 15 ]' || true
N=$(ink_in expansion "$PANEL_EXIT")
echo "ink pixels of the expansion panel's exit button: $N"
[ "$N" -gt 15 ] || { keep_logs; fail "the expansion panel did not open beside the inventory ($N ink pixels)"; }

xdotool key Escape
shot_until closed '[ "$(ink_in closed "$EXIT")" -lt 5 ]' || true
[ "$(ink_in closed "$EXIT")" -lt 5 ] || fail "Esc left the inventory open"
close_client
echo "inventory_window: ok"
