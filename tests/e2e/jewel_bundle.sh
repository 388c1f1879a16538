#!/usr/bin/env bash
# Jewels bundled by a real client: the hero carries eleven single jewels, lays the first out in its
# personal shop and talks to the jewel NPC beside it; the jewel menu's combine button, the first jewel
# and the ten-jewel size are clicked, Enter confirms; the dev server stores one bundle in place of the ten
# jewels the bag holds free, the one in the shop stays, the zen is taken, and the result box's Enter ends
# the talk. Talked to again, the menu's split button, the bundle's line and the split make the ten
# jewels again for their zen. Pictures in the build folder's e2e_output/jewel_bundle.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/jewel_bundle
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The jewel NPC alone, a tile east of the town's start tile.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 236
# Every character of the store, of a level that may keep a shop, carries the zen and, in bag cells 50 to
# 60 (wire slots 62 to 72), eleven single jewels of the first kind (group 14, index 13).
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db:
    db.execute("UPDATE characters SET zen = 1600000, x = 125, y = 125, level = 10")
    for (name,) in db.execute("SELECT name FROM characters").fetchall():
        db.execute("DELETE FROM items WHERE owner = ? AND place >= 62", (name,))
        for place in range(62, 73):
            db.execute("INSERT INTO items (owner, place, type, level, durability) VALUES (?, ?, 7181, 0, 1)",
                       (name, place))' "$SERVER_DATA/world.db"
# The character list brings the level: the client comes back once the store holds the new one.
close_client
start_and_log_in
enter_world world
NAME=$(entered_name)
stored() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT count(*) FROM items WHERE owner = ? AND type = ?", (sys.argv[2], int(sys.argv[3]))).fetchone()[0])' \
        "$SERVER_DATA/world.db" "$NAME" "$1"
}
[ "$(stored 7181)" = 11 ] || { keep_logs; fail "the hero does not carry the eleven jewels"; }

# The first jewel (bag cell 50) laid out in shop cell 0 for 150 zen: the inventory at (450, 0) with its
# grid at (15, 200), the shop at (260, 0) with its grid at (16, 90), 20 a cell; the price box's OK, then
# Enter on the question that repeats the price.
EXIT=45x36+572+486  # the inventory's exit button
xdotool mousemove --window "$WID" 100 560
xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
xdotool key s
client_worked "$CLOCK_TICKS"
click_at $(layout_point $((450 + 15 + 20 * 2 + 10)) $((200 + 20 * 6 + 10)))
client_worked "$CLOCK_TICKS"
click_at $(layout_point $((260 + 16 + 10)) $((90 + 10)))
client_worked "$CLOCK_TICKS"
xdotool type --delay 60 150
click_at 326 247
client_worked "$CLOCK_TICKS"
xdotool key Return
wait_dev "^# personal shop: $NAME lays out item 7181 at 0 for 150 zen"
shot laid_out
xdotool mousemove --window "$WID" 100 560
xdotool key i
shot_until closed_bag '[ "$(ink_in closed_bag "$EXIT")" -lt 5 ]' || { keep_logs; fail "the inventory did not close"; }

talk_to_npc "^# jewels: $NAME talks to the NPC of function 9" "jewel NPC" skin_centre
shot menu

# The boxes stand at (205, 100) of the 640 x 480 interface, scaled by 1.25 in the 800 x 600 window:
# the combine button's centre at (320, 174), the first jewel's at (267, 164), the ten-jewel size's at
# (319, 164).
click_at 400 218
client_worked "$CLOCK_TICKS"
shot jewels
click_at 334 205
client_worked "$CLOCK_TICKS"
shot sizes
click_at 399 205
client_worked "$CLOCK_TICKS"
shot check
xdotool windowfocus --sync "$WID"
xdotool key Return
wait_dev "^# jewels: $NAME bundles 10 jewels for 500000 zen"
shot result
[ "$(stored 7181)" = 1 ] || { keep_logs; fail "the store holds $(stored 7181) single jewels, not the one in the shop"; }
[ "$(store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 7181 AND place = 62' "$NAME")" = 1 ] ||
    { keep_logs; fail "the jewel laid out in the shop was bundled"; }
[ "$(stored 6174)" = 1 ] || { keep_logs; fail "the store holds no bundle"; }
ZEN=$(python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT zen FROM characters WHERE name = ?", (sys.argv[2],)).fetchone()[0])' "$SERVER_DATA/world.db" "$NAME")
[ "$ZEN" = 1100000 ] || { keep_logs; fail "the hero keeps $ZEN zen, not 1100000"; }
# The result box's OK ends the talk with the NPC (the confirmation's own close came with the request).
client_worked "$CLOCK_TICKS"
closes=$(dev_count '^gs C[13] 31')
xdotool key Return
wait_dev_more '^gs C[13] 31' "$closes"
shot closed

# Talked to again, the menu's split button (108 x 29 at (61, 100) of the box at (205, 100)) lists the
# bundle on the list's one line (its row box from (230, 165), 167 x 13), which a press chooses; the
# list box's split button (64 x 29 at (83, 182)) and Enter on the check split it for its zen: the store
# holds the ten jewels again and no bundle, and the result box shows.
talks=$(dev_count "^# jewels: $NAME talks to the NPC of function 9")
R_SPLIT=$(reach_count game 188 1)
for _ in 1 2 3 4 5 6; do
    [ "$(dev_count "^# jewels: $NAME talks to the NPC of function 9")" -gt "$talks" ] && break
    shot aim_again
    read -r MX MY < <(skin_centre aim_again)
    [ "$MX" != none ] || continue
    # Released over the menu's title, not over its first button, which would open the bundling.
    xdotool mousemove --window "$WID" "$MX" "$MY"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.4
    xdotool mousemove --window "$WID" 400 137
    xdotool mouseup 1
    wait_until '[ "$(dev_count "^# jewels: $NAME talks to the NPC of function 9")" -gt "$talks" ]' 15 || true
done
[ "$(dev_count "^# jewels: $NAME talks to the NPC of function 9")" -gt "$talks" ] || { keep_logs; fail "the jewel NPC did not answer a second talk"; }
client_worked "$CLOCK_TICKS"
click_at $(layout_point 320 214)
client_worked "$CLOCK_TICKS"
shot split_list
click_at $(layout_point 310 171)
client_worked "$CLOCK_TICKS"
click_at $(layout_point 320 296)
client_worked "$CLOCK_TICKS"
shot split_check
xdotool windowfocus --sync "$WID"
xdotool key Return
wait_dev "^# jewels: $NAME splits 10 jewels for 1000000 zen"
wait_reach_more game 188 1 "$R_SPLIT"
shot split
[ "$(stored 7181)" = 11 ] || { keep_logs; fail "the store holds $(stored 7181) single jewels after the split, not 11"; }
[ "$(stored 6174)" = 0 ] || { keep_logs; fail "the bundle outlived its split"; }
xdotool key Return
keep_logs
close_client
echo "jewel_bundle: ok"
