#!/usr/bin/env bash
# The in-game cash shop by a real client: the hero enters, X opens the shop after the client downloaded
# the list sets and the banner from the dev server's file server; the first package's box and its gift
# box are pictured on their frames, and the package is bought with the shop's cash, then given to another
# account's character; the dev server stops and starts again, the client comes back, opens the shop with
# the HUD's button (the banner shown again, read from disk), finds the bought row in the shop storage and
# uses it, and the item lands in the bag; a package sold by variant is bought in its second variant, a
# gift from that other character is listed in the storage's gift tab, the offers tab shows the package
# the server lists, and a period blade used from the storage is told its end.
# Pictures in e2e_output/in_game_shop.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/in_game_shop
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The dev server with its shop file server (another script's server on the same address may hold the
# port: then on other addresses); config.ini names it to the client. SPORT: its port.
start_shop_server() {
    local attempt
    for attempt in 1 2 3; do
        start_devserver
        SPORT=$(sed -n 's|^# shop file server on http://[0-9.]*:\([0-9]*\)/$|\1|p' "$DEVLOG")
        [ -n "$SPORT" ] && break
        stop_devserver
    done
    [ -n "$SPORT" ] || fail "the dev server serves no shop files"
    printf '[Config]\r\nShopServer=%s\r\nShopPort=%s\r\n' "$HOST" "$SPORT" >"$WORK/run/config.ini"
}

# X (or with $1 "button" the HUD's shop button) opens the shop: the open request reaches the dev server,
# it answers and the window asks for its first storage page.
open_shop() {
    local opens pages
    opens=$(dev_count "^# cash shop: $NAME opens the shop")
    pages=$(dev_count "^# cash shop: $NAME sees page ")
    xdotool mousemove --window "$WID" 400 300
    if [ "${1:-}" = button ]; then click_at 630 561; else xdotool key x; fi
    wait_dev_more "^# cash shop: $NAME opens the shop" "$opens"
    wait_dev_more "^# cash shop: $NAME sees page " "$pages"
    client_worked "$CLOCK_TICKS"
}

# The interface point $1,$2 of the 640 x 480 layout in the 800 x 600 window.
shop_click() { click_at $(($1 * 5 / 4)) $(($2 * 5 / 4)); }

start_shop_server
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Tallowmere 0; fi
enter_world world
NAME=$(entered_name)
open_shop
shot shop
# The lists and the banner came from the file server into the client's version folders.
for f in data/InGameShopScript/001.0000.000/IBSCategory.txt data/InGameShopScript/001.0000.000/IBSPackage.txt \
    data/InGameShopScript/001.0000.000/IBSProduct.txt data/InGameShopBanner/001.0000.000/IBSBanner.txt \
    data/InGameShopBanner/001.0000.000/opening.jpg; do
    found=$(find "$WORK/run" -ipath "*/$f" | head -1)
    [ -n "$found" ] || { keep_logs; fail "the client did not download $f"; }
    cmp -s "$found" "$(find "$RUN/Data/Server/shop" -name "$(basename "$f")" | head -1)" ||
        [ "$(basename "$f")" = IBSBanner.txt ] || { keep_logs; fail "$f differs from what the server serves"; }
done
grep -q "http://$HOST:$SPORT/" "$(find "$WORK/run" -ipath '*/InGameShopBanner/001.0000.000/IBSBanner.txt')" ||
    { keep_logs; fail "the banner list names no picture on the file server"; }
# The banner (482,133 153 x 63 of the layout) shows its blue picture in picture $1; the shop's background
# does not.
banner_shown() {
    local blue
    blue=$(convert "$KEEP/$1.png" -crop 191x78+603+167 +repage -format '%[fx:int(100*(mean.b-mean.r))]' info:)
    echo "banner blue over red in $1: $blue"
    [ "$blue" -gt 15 ] || { keep_logs; fail "no banner in the shop window of $1 ($blue)"; }
}
banner_shown shop

# The first package's item model stands in its slot (102,51 108 x 58 of the layout), the draught's pink;
# the next slot, empty, shows none.
pink_in() { convert "$KEEP/shop.png" -crop "$1" +repage -channel R -fx 'r > 0.6 && g < 0.5 && b > 0.4 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:; }
MODEL=$(pink_in 135x72+127+63)
EMPTY=$(pink_in 135x72+280+63)
echo "pink pixels in the first slot: $MODEL, in the second: $EMPTY"
[ "$MODEL" -gt 40 ] && [ "$EMPTY" -lt 5 ] || { keep_logs; fail "the first package shows no item model ($MODEL, $EMPTY)"; }

# The first package's buy button, its box's OK and the confirmation's OK (Enter confirms a box).
buys=$(dev_count "^# cash shop: $NAME buys package 101 variant 0 for 300: done")
shop_click 188 139
# The package box on its own frame (221,69 198 x 291 of the layout): the draught's model in its place
# (50,34 96 x 60 of the box) and the package's name in gold on its line (y 100).
gold_in() { convert "$KEEP/$1.png" -crop "$2" +repage -channel R -fx 'r > 0.75 && g > 0.5 && g < 0.85 && b < 0.3 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:; }
buy_box_shown() {
    BOX_MODEL=$(convert "$KEEP/buy_box.png" -crop 120x75+339+128 +repage -channel R -fx 'r > 0.6 && g < 0.5 && b > 0.4 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:)
    BOX_NAME=$(gold_in buy_box 248x20+276+209)
    [ "$BOX_MODEL" -gt 40 ] && [ "$BOX_NAME" -gt 20 ]
}
shot_until buy_box buy_box_shown || { keep_logs; fail "the package box shows no model or name in its frame ($BOX_MODEL, $BOX_NAME)"; }
echo "package box: model pixels $BOX_MODEL, gold name pixels $BOX_NAME"
# Its Gift button (74,253) opens the gift box (215,81 210 x 267): the name, price and period lines in gold
# from y 38, the message on its light ground (y 126 to 191); its Cancel (122,230) closes it unsent.
shop_click $((221 + 74 + 26)) $((69 + 253 + 13))
gift_box_shown() {
    GIFT_LINES=$(gold_in gift_box 220x45+300+146)
    GIFT_GROUND=$(convert "$KEEP/gift_box.png" -crop 187x44+306+289 +repage -format '%[fx:int(100*mean.r)]' info:)
    [ "$GIFT_LINES" -gt 40 ] && [ "$GIFT_GROUND" -gt 60 ]
}
shot_until gift_box gift_box_shown || { keep_logs; fail "the gift box shows no lines or message ground ($GIFT_LINES, $GIFT_GROUND)"; }
echo "gift box: gold line pixels $GIFT_LINES, message ground red $GIFT_GROUND"
shop_click $((215 + 122 + 26)) $((81 + 230 + 13))
client_worked "$CLOCK_TICKS"
shop_click 188 139
shot_until buy_box buy_box_shown || { keep_logs; fail "the package box did not open again ($BOX_MODEL, $BOX_NAME)"; }
xdotool key Return
# The confirmation on the narrow frame: the name, price and period in gold on its detail panel
# (225,125 190 x 179; the lines from 25,64).
confirm_shown() { CONFIRM_LINES=$(gold_in buy_confirm 179x41+312+236); [ "$CONFIRM_LINES" -gt 40 ]; }
shot_until buy_confirm confirm_shown || { keep_logs; fail "the buy confirmation shows no lines on its panel ($CONFIRM_LINES)"; }
echo "buy confirmation: gold line pixels $CONFIRM_LINES"
xdotool key Return
wait_dev_more "^# cash shop: $NAME buys package 101 variant 0 for 300: done" "$buys"
client_worked "$CLOCK_TICKS"
shot bought
xdotool key Return
ACCOUNT_ROWS=$(store_sql "SELECT count(*), (SELECT cash FROM accounts WHERE name = ?) FROM cash_shop_rows WHERE account = ? AND kind = 'S'" "$ACCOUNT" "$ACCOUNT")
[ "$ACCOUNT_ROWS" = "1 4700" ] || { keep_logs; fail "the store holds rows and cash $ACCOUNT_ROWS, not 1 and 4700"; }

# The same package given to Rookwood (another account's character): the buy button, the package box's
# Gift button, the recipient typed into the gift box (which has the keyboard), Tab and the message, its
# OK (35,230 of the box) and the confirmation's Enter; the answer's box closes on Enter.
gifts=$(dev_count "^# cash shop: $NAME gives package 101 to \"Rookwood\": result 0")
R_GIFT=$(reach_count game 210 4)
shop_click 188 139
client_worked "$CLOCK_TICKS"
shop_click $((221 + 74 + 26)) $((69 + 253 + 13))
client_worked "$CLOCK_TICKS"
xdotool type --delay 60 Rookwood
xdotool key Tab
client_worked "$CLOCK_TICKS"
xdotool type --delay 60 "for the road"
shot gift_typed
shop_click $((215 + 35 + 26)) $((81 + 230 + 13))
client_worked "$CLOCK_TICKS"
xdotool key Return
wait_dev_more "^# cash shop: $NAME gives package 101 to \"Rookwood\": result 0" "$gifts"
wait_reach_more game 210 4 "$R_GIFT"
shot given
xdotool key Return
GIFT=$(store_sql "SELECT count(*), (SELECT cash FROM accounts WHERE name = ?) FROM cash_shop_rows WHERE account = 'rook' AND kind = 'G' AND sender = ? AND message = 'for the road'" "$ACCOUNT" "$NAME")
[ "$GIFT" = "1 4400" ] || { keep_logs; fail "the store holds gifts and cash $GIFT, not 1 and 4400"; }

# The server stops in order and starts again; the client comes back and opens the shop again.
close_client
stop_devserver
start_shop_server
start_and_log_in
enter_world again
open_shop button
dev_has "^# cash shop: $NAME sees page 1 of 1 of 'S': 1 rows" || { keep_logs; fail "the bought row is not in the storage after the restart"; }
shot storage
banner_shown storage
# The row is chosen when its page is complete: the use button, the item's box and the confirmation.
uses=$(dev_count "^# cash shop: $NAME uses storage row ")
shop_click 598 409
client_worked "$CLOCK_TICKS"
xdotool key Return
client_worked "$CLOCK_TICKS"
xdotool key Return
wait_dev_more "^# cash shop: $NAME uses storage row " "$uses"
CELL=$(sed -n "s/^# cash shop: $NAME uses storage row [0-9]*: item 7171 into bag cell \([0-9]*\)$/\1/p" "$DEVLOG" | tail -1)
[ -n "$CELL" ] || { keep_logs; fail "the use did not put the draughts into the bag"; }
client_worked "$CLOCK_TICKS"
shot used
[ "$(store_sql "SELECT count(*) FROM items WHERE owner = ? AND type = 7171 AND place = ?" "$NAME" $((12 + CELL)))" = 1 ] ||
    { keep_logs; fail "the store holds no draughts of $NAME in bag cell $CELL"; }
[ "$(store_sql "SELECT count(*) FROM cash_shop_rows WHERE account = ?" "$ACCOUNT")" = 0 ] ||
    { keep_logs; fail "the used row is still stored"; }

# A short blade of 168 hours, a row the account bought before, is used from the storage as the draughts
# were (the gift tab, 49 x 20 at 533,208, and back to the storage tab at 486,208 read the page again):
# the dev server stores the blade with its end and tells the client. Its use's notice stays for below.
xdotool key Return
client_worked "$CLOCK_TICKS"
SLOTS=$(reach_count game 210 18)
store_sql "INSERT INTO cash_shop_rows (account, kind, package, product, option, item_type, sender, message) VALUES (?, 'S', 102, 1002, 0, 0, '', '')" "$ACCOUNT"
pages=$(dev_count "^# cash shop: $NAME sees page [0-9]* of [0-9]* of 'G'")
shop_click 557 218
wait_dev_more "^# cash shop: $NAME sees page [0-9]* of [0-9]* of 'G'" "$pages"
pages=$(dev_count "^# cash shop: $NAME sees page 1 of 1 of 'S': 1 rows")
shop_click 510 218
wait_dev_more "^# cash shop: $NAME sees page 1 of 1 of 'S': 1 rows" "$pages"
client_worked "$CLOCK_TICKS"
uses=$(dev_count "^# cash shop: $NAME uses storage row [0-9]*: item 0 into bag cell ")
shop_click 598 409
client_worked "$CLOCK_TICKS"
xdotool key Return
client_worked "$CLOCK_TICKS"
xdotool key Return
wait_dev_more "^# cash shop: $NAME uses storage row [0-9]*: item 0 into bag cell " "$uses"
wait_reach_more game 210 18 "$SLOTS"
shot period_used
ENDS=$(store_sql "SELECT count(*) FROM items WHERE owner = ? AND type = 0 AND expires > strftime('%s', 'now') + 167 * 3600" "$NAME")
[ "$ENDS" = 1 ] || { keep_logs; fail "the store holds $ENDS short blades with their end, not 1"; }

# A package sold by variant: the Tonics page, its buy button, the product list's lower line (the second
# variant; the list stands at 17,177 180 x 100 of the box at 213,41, its lines 33 high from the bottom),
# then the box's OK and the confirmation's OK. The use's notice goes first.
xdotool key Return
client_worked "$CLOCK_TICKS"
shop_click 49 77
client_worked "$CLOCK_TICKS"
buys=$(dev_count "^# cash shop: $NAME buys package 103 variant 2 for 650: done")
shop_click 188 139
client_worked "$CLOCK_TICKS"
shot variant_box
shop_click 300 266
client_worked "$CLOCK_TICKS"
shot variant_chosen
xdotool key Return
client_worked "$CLOCK_TICKS"
xdotool key Return
wait_dev_more "^# cash shop: $NAME buys package 103 variant 2 for 650: done" "$buys"

# A gift Rookwood sent before (a row of the account's gifts), seen in the storage's gift tab (49 x 20 at
# 533,208 of the layout): the page lists it with its sender and message. The purchase's box closes first.
client_worked $((2 * CLOCK_TICKS))
xdotool key Return
client_worked "$CLOCK_TICKS"
store_sql "INSERT INTO cash_shop_rows (account, kind, package, product, option, item_type, sender, message) VALUES (?, 'G', 101, 1001, 0, 7171, 'Rookwood', 'thanks')" "$ACCOUNT"
pages=$(dev_count "^# cash shop: $NAME sees page 1 of 1 of 'G': 1 rows")
R_ENTRY=$(reach_count game 210 14)
shop_click 557 218
wait_dev_more "^# cash shop: $NAME sees page 1 of 1 of 'G': 1 rows" "$pages"
wait_reach_more game 210 14 "$R_ENTRY"
shot gift_tab

# The third main tab (76 x 23 at 249,0 of the layout), the offers the server lists: its first sub-category
# asks the dev server, which names the week's package, and the page shows it with its draught's model in
# the first slot.
R_COUNT=$(reach_count game 210 19) R_LIST=$(reach_count game 210 20)
shop_click 287 11
wait_dev "^# cash shop: $NAME sees 1 packages listed in category 7"
wait_reach_more game 210 19 "$R_COUNT"
wait_reach_more game 210 20 "$R_LIST"
shot_until offers '[ "$(convert "$KEEP/offers.png" -crop 135x72+127+63 +repage -channel R -fx "r > 0.6 && g < 0.5 && b > 0.4 ? 1 : 0" -separate -format "%[fx:int(mean*w*h)]" info:)" -gt 40 ]' 10 ||
    { keep_logs; fail "the listed package is not shown"; }
keep_logs
close_client
echo "in_game_shop: ok"
