#!/usr/bin/env bash
# A jewel of harmony dropped on bag items by a real client: the hero carries its blade, an arrow case and
# the jewel; the jewel lifted from its cell and dropped on the arrows goes nowhere (no use request reaches
# the dev server while the client draws on), dropped on the blade it is applied: the use request names
# the jewel's and the blade's slots. Pictures in the build folder's e2e_output/equipment_rules.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/equipment_rules
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Larkspur
# The bag: the blade (1 x 3) in cell 0 (wire slot 12), the arrow case (1 x 2) in cell 2 (14), the jewel
# in cell 4 (16).
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 12, 0, 0, 22 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 14, 2063, 0, 255 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 16, 7210, 0, 1 FROM characters'
enter_world world
NAME=$(entered_name)

# The bag's cell $1 as a window point: the inventory at (450, 0), its grid at (15, 200), 20 a cell.
bag_cell() { layout_point $((450 + 15 + 20 * ($1 % 8) + 10)) $((200 + 20 * ($1 / 8) + 10)); }
EXIT=45x36+572+486  # the inventory's exit button

xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
uses=$(dev_count '^gs C[13] 26 ')
click_at $(bag_cell 4)
client_worked "$CLOCK_TICKS"
click_at $(bag_cell 2)
client_worked $((2 * CLOCK_TICKS))
shot on_arrows
[ "$(dev_count '^gs C[13] 26 ')" = "$uses" ] || { keep_logs; fail "the jewel of harmony went onto the arrows"; }
click_at $(bag_cell 8)
wait_dev_more '^gs C[13] 26 ' "$uses"
USE=$(grep '^gs C[13] 26 ' "$DEVLOG" | tail -1)
echo "$USE"
echo "$USE" | grep -q '\[10 0C ' || { keep_logs; fail "the use request does not put the jewel (slot 16) on the blade (12)"; }
shot on_blade
keep_logs
close_client
echo "equipment_rules: ok"
