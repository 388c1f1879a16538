#!/usr/bin/env bash
# Jewels bundled by a real client: the hero carries ten single jewels and talks to the jewel NPC beside
# it; the jewel menu's combine button, the first jewel and the ten-jewel size are clicked, Enter confirms;
# the dev server stores one bundle in place of the ten and takes the zen, and the result box's Enter
# ends the talk. Pictures in the build folder's e2e_output/jewel_bundle.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/jewel_bundle
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The jewel NPC alone, a tile east of the town's start tile.
start_beside_npc 236
# Every character of the store carries the zen and, in bag cells 50 to 59 (wire slots 62 to 71), ten
# single jewels of the first kind (group 14, index 13).
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db:
    db.execute("UPDATE characters SET zen = 600000, x = 125, y = 125")
    for (name,) in db.execute("SELECT name FROM characters").fetchall():
        db.execute("DELETE FROM items WHERE owner = ? AND place >= 62", (name,))
        for place in range(62, 72):
            db.execute("INSERT INTO items (owner, place, type, level, durability) VALUES (?, ?, 7181, 0, 1)",
                       (name, place))' "$SERVER_DATA/world.db"
enter_world world
NAME=$(entered_name)
stored() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT count(*) FROM items WHERE owner = ? AND type = ?", (sys.argv[2], int(sys.argv[3]))).fetchone()[0])' \
        "$SERVER_DATA/world.db" "$NAME" "$1"
}
[ "$(stored 7181)" = 10 ] || { keep_logs; fail "the hero does not carry the ten jewels"; }

talk_to_npc "^# jewels: $NAME talks to the NPC of function 9" "jewel NPC" skin_centre
shot menu

# The boxes stand at (205, 100) of the 640 x 480 interface, scaled by 1.25 in the 800 x 600 window:
# the combine button's centre at (320, 174), the first jewel's at (267, 164), the ten-jewel size's at
# (319, 164).
click_at 400 218
sleep 1
shot jewels
click_at 334 205
sleep 1
shot sizes
click_at 399 205
sleep 1
shot check
xdotool windowfocus --sync "$WID"
xdotool key Return
wait_dev "^# jewels: $NAME bundles 10 jewels for 500000 zen"
shot result
[ "$(stored 7181)" = 0 ] || { keep_logs; fail "the store still holds single jewels"; }
[ "$(stored 6174)" = 1 ] || { keep_logs; fail "the store holds no bundle"; }
ZEN=$(python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT zen FROM characters WHERE name = ?", (sys.argv[2],)).fetchone()[0])' "$SERVER_DATA/world.db" "$NAME")
[ "$ZEN" = 100000 ] || { keep_logs; fail "the hero keeps $ZEN zen, not 100000"; }
# The result box's OK ends the talk with the NPC (the confirmation's own close came with the request).
sleep 1
closes=$(dev_count '^gs C[13] 31')
xdotool key Return
wait_dev_more '^gs C[13] 31' "$closes"
shot closed
keep_logs
close_client
echo "jewel_bundle: ok"
