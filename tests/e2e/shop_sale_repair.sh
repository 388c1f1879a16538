#!/usr/bin/env bash
# A sale and a repair at an NPC shop by a real client, with the bag's right click around it: the hero
# enters with its blade worn out in the right hand; a right click on the draught in the bag drinks it;
# at the merchant (who repairs) the same right click uses nothing while the shop is open, Shift+L
# repairs everything and the store holds the blade whole again; then bag items dropped onto the shop's
# grid are sold one after the other, the store no longer holds them and the hero's zen grew by their
# price. Before Shift+L the shop's repair button and a click on the worn blade repair the blade alone, its
# price shown over it and paid; the worn shoes, listed below zero, show a price box no wider than the
# blade's and cost 1 zen; Shift+L then mends the worn helm. Pictures in the build folder's e2e_output/shop_sale_repair.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/shop_sale_repair
rm -rf "$KEEP"
mkdir -p "$KEEP"

# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 251
# The starting blade worn in the right hand and a helm (7 1) on the head, each at a few points of
# durability; zen for the repairs.
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db:
    db.execute("UPDATE characters SET zen = 50000, x = 125, y = 125")
    db.execute("UPDATE items SET place = 0, durability = 3 WHERE type = 0 AND place = 12")
    db.execute("INSERT INTO items (owner, place, type, level, durability) SELECT name, 2, 3585, 0, 4 FROM characters")
    db.execute("INSERT INTO items (owner, place, type, level, durability) SELECT name, 6, 5634, 0, 2 FROM characters")' \
    "$SERVER_DATA/world.db"
enter_world world
NAME=$(entered_name)
worn() { store_sql "SELECT durability FROM items WHERE owner = ? AND place = 0 AND type = 0" "$NAME"; }
helm() { store_sql "SELECT durability FROM items WHERE owner = ? AND place = 2 AND type = 3585" "$NAME"; }
zen() { store_sql "SELECT zen FROM characters WHERE name = ?" "$NAME"; }
[ "$(worn)" = 3 ] || { keep_logs; fail "the blade is not worn out in the right hand: '$(worn)'"; }

EXIT=45x36+572+486  # the inventory's exit button
read -r PLACE TYPE < <(store_sql "SELECT place, type FROM items WHERE owner = ? AND place >= 12 ORDER BY place LIMIT 1" "$NAME")
[ "${TYPE:-}" = 7171 ] || { keep_logs; fail "the first bag item is not the draught: '${TYPE:-}'"; }
xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
drinks=$(dev_count "^# world: $NAME drinks ")
right_click_at $(bag_cell $((PLACE - 12)))
wait_dev_more "^# world: $NAME drinks item 7171: " "$drinks"
xdotool key i
client_worked $((CLOCK_TICKS / 2))

talk_to_npc "^# shop: $NAME talks to NPC 251" merchant
shot shop
# With the shop open the right click uses nothing.
uses=$(dev_count "^# world: .*\(drinks\|use of slot\)")
right_click_at $(bag_cell $((PLACE - 12)))
client_worked $((2 * CLOCK_TICKS))
[ "$(dev_count "^# world: .*\(drinks\|use of slot\)")" = "$uses" ] || { keep_logs; fail "a right click used an item with the shop open"; }

# The shop's repair button (36 x 29 at 54, 390 of the shop at 260, 0), then the pointer on the blade's
# slot (46 x 66 at 15, 87 of the inventory at 450, 0): its repair price stands above it; a click repairs
# the blade alone and pays that price.
REPAIR_BUTTON=$(layout_point $((260 + 54 + 18)) $((390 + 14)))
BLADE_SLOT=$(layout_point $((450 + 15 + 23)) $((87 + 33)))
TIP=240x110+490+40     # above the slot, where the price box stands
BELOW=150x120+530+250  # below it, where the item's whole tooltip would reach
# The pointer stays on the button until the client has drawn on: a release it reads in the frame that
# also moves the pointer away is a release off the button.
click_at $REPAIR_BUTTON
client_worked "$CLOCK_TICKS"
xdotool mousemove --window "$WID" 100 500
shot repair_mode
xdotool mousemove --window "$WID" $BLADE_SLOT
shot_until repair_price '[ "$(region_change repair_mode repair_price "$TIP")" -gt 2000 ]' || true
n=$(region_change repair_mode repair_price "$TIP") below=$(region_change repair_mode repair_price "$BELOW")
echo "the repair price box over the blade changed $n pixels, $below below the slot"
[ "$n" -gt 2000 ] && [ "$below" -lt 300 ] || { keep_logs; fail "no repair price over the worn blade in repair mode"; }
repairs=$(dev_count "^# shop: $NAME repairs ")
BEFORE=$(zen)
click_at $BLADE_SLOT
wait_dev_more "^# shop: $NAME repairs " "$repairs"
REPAIRED=$(grep "^# shop: $NAME repairs " "$DEVLOG" | tail -1)
echo "$REPAIRED"
echo "$REPAIRED" | grep -q ' repairs 1 items for [1-9][0-9]* zen$' || { keep_logs; fail "the click did not repair the blade alone"; }
COST=$(echo "$REPAIRED" | sed 's/.* for \([0-9]*\) zen$/\1/')
[ "$(worn)" -gt 3 ] && [ "$(helm)" = 4 ] || { keep_logs; fail "blade $(worn), helm $(helm) after the blade's repair"; }
[ "$(zen)" = $((BEFORE - COST)) ] || { keep_logs; fail "zen $(zen) after the repair, not $BEFORE - $COST"; }
# The worn shoes (11 2) on the feet (46 x 46 at 135, 150 of the inventory) are listed below zero: their
# price box is about as wide as the blade's (the durability lines set both; a price of many digits
# would widen it) and names the least repair, which the click pays. Each region holds its box and the
# static windows around it only.
box_width() {
    convert "$KEEP/$1.png" "$KEEP/$2.png" -compose difference -composite -crop "$3" +repage \
        -colorspace Gray -threshold 12% -trim -format '%w' info:
}
BLADE_BOX=$(box_width repair_mode repair_price 200x120+540+50)
xdotool mousemove --window "$WID" 100 500
shot shoes_off
SHOES_SLOT=$(layout_point $((450 + 135 + 23)) $((150 + 23)))
SHOES_TIP=200x120+600+130
xdotool mousemove --window "$WID" $SHOES_SLOT
shot_until shoes_price '[ "$(region_change shoes_off shoes_price "$SHOES_TIP")" -gt 2000 ]' || true
SHOES_BOX=$(box_width shoes_off shoes_price "$SHOES_TIP")
echo "price boxes: the blade's $BLADE_BOX wide, the shoes' $SHOES_BOX"
[ "$(region_change shoes_off shoes_price "$SHOES_TIP")" -gt 2000 ] && [ "$SHOES_BOX" -lt $((BLADE_BOX + 20)) ] ||
    { keep_logs; fail "the shoes' price box is missing or wider than the blade's ($SHOES_BOX, $BLADE_BOX)"; }
repairs=$(dev_count "^# shop: $NAME repairs ")
BEFORE=$(zen)
click_at $SHOES_SLOT
wait_dev_more "^# shop: $NAME repairs " "$repairs"
grep "^# shop: $NAME repairs " "$DEVLOG" | tail -1 | grep -q ' repairs 1 items for 1 zen$' &&
    [ "$(zen)" = $((BEFORE - 1)) ] || { keep_logs; fail "the shoes' repair did not cost 1 zen: zen $(zen) from $BEFORE"; }
# The button again ends the repair mode, so the bag's clicks below take items.
click_at $REPAIR_BUTTON
client_worked "$CLOCK_TICKS"

# Shift+L at the shop: the request to repair everything.
repairs=$(dev_count "^# shop: $NAME repairs ")
xdotool mousemove --window "$WID" 100 500
xdotool keydown shift
sleep 0.3
xdotool keydown l
sleep 0.4
xdotool keyup l
xdotool keyup shift
wait_dev_more "^# shop: $NAME repairs " "$repairs"
grep "^# shop: $NAME repairs " "$DEVLOG" | tail -1
WHOLE=$(helm)
[ "$WHOLE" -gt 4 ] || { keep_logs; fail "the store's helm was not repaired: durability $WHOLE"; }
shot repaired

# The first bag item is taken onto the cursor and dropped on the shop's last stock row.
read -r PLACE TYPE < <(store_sql "SELECT place, type FROM items WHERE owner = ? AND place >= 12 ORDER BY place LIMIT 1" "$NAME")
[ -n "${PLACE:-}" ] || { keep_logs; fail "the hero carries nothing to sell"; }
CELL=$((PLACE - 12))
BEFORE=$(zen)
sales=$(dev_count "^# shop: $NAME sells item $TYPE for ")
click_at $(bag_cell "$CELL")
client_worked $((CLOCK_TICKS / 2))
click_at $(layout_point $((260 + 15 + 20 * 4 + 10)) $((50 + 20 * 14 + 10)))
wait_dev_more "^# shop: $NAME sells item $TYPE for " "$sales"
SOLD=$(grep "^# shop: $NAME sells " "$DEVLOG" | tail -1)
echo "$SOLD"
PRICE=$(echo "$SOLD" | sed 's/.* for \([0-9]*\) zen$/\1/')
LEFT=$(store_sql "SELECT count(*) FROM items WHERE owner = ? AND place = ?" "$NAME" "$PLACE")
[ "$LEFT" = 0 ] || { keep_logs; fail "the store still holds the sold item at place $PLACE"; }
[ "$(zen)" = $((BEFORE + PRICE)) ] || { keep_logs; fail "zen $(zen) after the sale, not $BEFORE + $PRICE"; }
xdotool mousemove --window "$WID" 100 500
shot sold
# The answer ended the sale: a second sale goes out as well.
read -r PLACE2 TYPE2 < <(store_sql "SELECT place, type FROM items WHERE owner = ? AND place >= 12 ORDER BY place LIMIT 1" "$NAME")
if [ -n "${PLACE2:-}" ]; then
    CELL2=$((PLACE2 - 12))
    sales=$(dev_count "^# shop: $NAME sells item $TYPE2 for ")
    click_at $(bag_cell "$CELL2")
    client_worked $((CLOCK_TICKS / 2))
    click_at $(layout_point $((260 + 15 + 20 * 4 + 10)) $((50 + 20 * 14 + 10)))
    wait_dev_more "^# shop: $NAME sells item $TYPE2 for " "$sales"
fi
keep_logs
close_client
echo "shop_sale_repair: ok"
