#!/usr/bin/env bash
# A personal shop between two real clients on one dev server: the seller opens its bag and its shop,
# drags its blade into the shop, types a price and a title and opens the shop; the buyer comes into
# view and learns the open shop's title; the seller gives the shop a new title, which the buyer is
# told, and speaks under it; the buyer asks for the seller's shop with "/purchase", clicks the blade
# and buys it: the seller is told of the sale, the buyer's view gets the list again, and the shop, sold
# out, closes the buyer's view. The store then holds the blade with the buyer and the price with the
# seller. Pictures in the build folder's e2e_output/personal_shop.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/personal_shop
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# No monsters and nothing on the ground: only the two players in the town.
grep '^#' "$SERVER_DATA/spawns.txt" >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
start_devserver

# The dev server logs a line matching $1 within 20 s.
await_dev() {
    wait_until 'dev_has "$1"' 20 "" "$1"
}

# The seller: the second account's character, of a level that may keep a shop.
second_run
read_sample_account 2
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Larkspur 0; fi
# The character list brings the level: the client comes back once the store holds the new one.
close_client
store_sql 'UPDATE characters SET level = 10, x = 125, y = 125 WHERE account = ?' "$ACCOUNT" >/dev/null
start_and_log_in
enter_world seller_enters
SELLER=$(entered_name)

SELLER_WID=$WID OTHER_WID=$WID CLIENT2=$CLIENT
xdotool windowmove "$WID" 1000 0
CLIENT=""

# The seller lays its blade out: bag, shop, the blade lifted from its bag cell and put on the shop grid.
read -r PLACE < <(store_sql 'SELECT place FROM items WHERE owner = ? AND type = 0 AND place >= 12' "$SELLER")
[ -n "$PLACE" ] || { keep_logs; fail "$SELLER carries no blade"; }
CELL=$((PLACE - 12))
xdotool mousemove --window "$WID" 100 560
xdotool key i
client_worked $((CLOCK_TICKS / 2))
xdotool key s
client_worked $((CLOCK_TICKS * 4 / 5))
shot shop_window
# The inventory at (450, 0) with its grid at (15, 200); the shop at (260, 0) with its grid at (16, 90).
click_at $(layout_point $((465 + 20 * (CELL % 8) + 10)) $((200 + 20 * (CELL / 8) + 10)))
client_worked $((CLOCK_TICKS / 2))
click_at $(layout_point $((260 + 16 + 50)) $((90 + 30)))
client_worked $((CLOCK_TICKS * 4 / 5))
shot price_box
xdotool type --delay 60 150
shot price_typed
# The box's OK (the field keeps Enter).
click_at 326 247
client_worked $((CLOCK_TICKS * 4 / 5))
shot price_check
xdotool key Return
client_worked $((CLOCK_TICKS * 4 / 5))
shot price_checked
await_dev "^# personal shop: $SELLER lays out item 0 at " || { keep_logs; fail "the blade did not reach the shop"; }
SHOP_CELL=$(grep "^# personal shop: $SELLER lays out item 0 at " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\) for .*/\1/')
grep "^# personal shop: $SELLER lays out item 0 at $SHOP_CELL for 150 zen" "$DEVLOG" >/dev/null ||
    { keep_logs; fail "the blade went without the price typed"; }
# The title, then the open button and its question.
click_at $(layout_point $((260 + 50 + 20)) $((55 + 7)))
client_worked $((CLOCK_TICKS * 3 / 10))
xdotool type --delay 60 Blades
shot titled
click_at $(layout_point $((260 + 53 + 18)) $((391 + 14)))
client_worked $((CLOCK_TICKS * 4 / 5))
shot open_question
click_at 326 229
await_dev "^# personal shop: $SELLER opens \"Blades\" with 1 items" || { keep_logs; fail "the shop did not open"; }
xdotool mousemove --window "$WID" 100 560
shot seller_open

# The buyer, with zen for the blade, comes into view of the open shop.
SHOP_TITLES=$(reach_count game 63 0)
RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
read_sample_account 1
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Hollowmere 0; fi
store_sql 'UPDATE characters SET zen = 5000, x = 126, y = 125 WHERE account = ?' "$ACCOUNT" >/dev/null
enter_world buyer_enters
BUYER=$(entered_name)
BUYER_WID=$WID
dev_has "^# world: $BUYER sees $SELLER\$" || { keep_logs; fail "$BUYER does not see $SELLER"; }
BLADES_BEFORE=$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 0' "$BUYER")
# Coming into view of the open shop, the buyer is told its title.
wait_until '[ "$(reach_count game 63 0)" -gt "$SHOP_TITLES" ]' 20 ||
    { keep_logs; fail "$BUYER was not told the title of the shop it came to see"; }
# Its balloon over the seller carries the shop mark's orange.
shop_mark() { colour_in "$1" 800x470+0+60 250,150,0; }
shot_until buyer_sees_title '[ "$(shop_mark buyer_sees_title)" -gt 40 ]' 10 || true
echo "orange of the shop mark in the buyer's view: $(shop_mark buyer_sees_title)"
[ "$(shop_mark buyer_sees_title)" -gt 40 ] || { keep_logs; fail "$BUYER sees no shop title over $SELLER"; }

# The seller gives its open shop a new title (the open button sends it at once), which the buyer is told.
WID=$SELLER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
TITLES=$(reach_count game 63 16)
xdotool mousemove --window "$WID" 100 560
xdotool key i
client_worked $((CLOCK_TICKS / 2))
xdotool key s
client_worked $((CLOCK_TICKS * 4 / 5))
click_at $(layout_point $((260 + 50 + 20)) $((55 + 7)))
client_worked $((CLOCK_TICKS * 3 / 10))
xdotool type --delay 60 Swords
click_at $(layout_point $((260 + 53 + 18)) $((391 + 14)))
await_dev "^# personal shop: $SELLER opens \"Swords\" with 1 items" || { keep_logs; fail "the new title did not go"; }
wait_until '[ "$(reach_count game 63 16)" -gt "$TITLES" ]' 20 || { keep_logs; fail "$BUYER was not told the new title"; }
xdotool mousemove --window "$WID" 100 560
# The seller speaks: its balloon carries the shop's title row while the title box gives way.
xdotool key Return
client_worked $((CLOCK_TICKS * 2 / 5))
xdotool type --delay 60 "fine blades"
xdotool key Return
await_dev "^# chat: $SELLER says a line to " || { keep_logs; fail "the seller's line did not go"; }
client_worked "$CLOCK_TICKS"
shot seller_speaks

# The buyer asks for the shop by its owner's name and buys the blade.
WID=$BUYER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 100 560
xdotool key Return
client_worked $((CLOCK_TICKS * 2 / 5))
xdotool type --delay 60 "/purchase $SELLER"
xdotool key Return
await_dev "^# personal shop: $BUYER views the shop of $SELLER\$" || { keep_logs; fail "the view was not asked"; }
# The viewed shop at (260, 0): its title frame (169 x 26 at 12, 49, the top rows of its brown) with the
# title's green in it, the red warning mark (370, at 30, 230), the five notes in gold below it and the
# two red lines at 30, 320 and 332; each region in window points (x 1.25).
VIEW_FRAME=211x6+340+61 VIEW_TITLE=211x20+340+64 VIEW_MARK=150x18+360+285 VIEW_NOTES=200x80+360+310
VIEW_WARNING=200x35+360+398
viewed_counts() {
    echo "$(colour_in "$1" "$VIEW_FRAME" 40,34,30) $(colour_in "$1" "$VIEW_TITLE" 0,255,0)" \
        "$(colour_in "$1" "$VIEW_MARK" 255,45,47) $(colour_in "$1" "$VIEW_NOTES" 247,206,77)" \
        "$(colour_in "$1" "$VIEW_WARNING" 255,45,47)"
}
viewed_drawn() {
    read -r FRAME TITLE MARK NOTES WARNING < <(viewed_counts "$1")
    [ "$FRAME" -gt 400 ] && [ "$TITLE" -gt 40 ] && [ "$MARK" -gt 15 ] && [ "$NOTES" -gt 600 ] && [ "$WARNING" -gt 250 ]
}
shot_until viewed_shop 'viewed_drawn viewed_shop' || true
echo "the viewed shop's frame, title, mark, notes and warning pixels: $(viewed_counts viewed_shop)"
viewed_drawn viewed_shop || { keep_logs; fail "the viewed shop lacks its title frame, title or notes"; }
SOLD=$(reach_count game 63 8) LISTED=$(reach_count game 63 19) CLOSED=$(reach_count game 63 18)
click_at $(layout_point $((260 + 16 + 20 * (SHOP_CELL % 8) + 10)) $((90 + 20 * (SHOP_CELL / 8) + 10)))
client_worked $((CLOCK_TICKS * 4 / 5))
shot buy_question
click_at 326 229
await_dev "^# personal shop: $BUYER buys item 0 of $SELLER for 150 zen" || { keep_logs; fail "the purchase did not go"; }
# The seller hears of the sale; the buyer's view gets the list again, then the sold-out shop closes it.
await_dev "^# personal shop: $SELLER closes (sold out)" || { keep_logs; fail "the sold-out shop did not close"; }
wait_until '[ "$(reach_count game 63 8)" -gt "$SOLD" ] && [ "$(reach_count game 63 19)" -gt "$LISTED" ] &&
    [ "$(reach_count game 63 18)" -gt "$CLOSED" ]' 20 ||
    { keep_logs; fail "the sale notice, the list again or the closed view did not reach the clients"; }
shot_until bought '! viewed_drawn bought' 10 || true
echo "the viewed shop's pixels after the sale: $(viewed_counts bought)"
viewed_drawn bought && { keep_logs; fail "the viewed shop stays open after the shop closed"; }

BLADES_AFTER=$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 0' "$BUYER")
SELLER_BLADES=$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 0' "$SELLER")
BUYER_ZEN=$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$BUYER")
echo "buyer's blades $BLADES_BEFORE -> $BLADES_AFTER, seller's $SELLER_BLADES, buyer's zen $BUYER_ZEN"
[ "$BLADES_AFTER" = $((BLADES_BEFORE + 1)) ] || { keep_logs; fail "the store does not give $BUYER the blade"; }
[ "$SELLER_BLADES" = 0 ] || { keep_logs; fail "$SELLER still holds the blade in the store"; }
[ "$BUYER_ZEN" = 4850 ] || { keep_logs; fail "$BUYER paid other than 150 zen ($BUYER_ZEN left)"; }
keep_logs
close_client
kill_own -TERM "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
echo "personal_shop: ok"
