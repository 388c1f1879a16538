#!/usr/bin/env bash
# A purchase from an NPC shop by a real client: the hero talks to the merchant beside it, the shop opens
# with its stock, a click on the first stock item buys it into the bag; the dev server stops and starts
# again, the client comes back, and the bought blade is in the store and in the bag's picture where the
# purchase put it. Pictures in the build folder's e2e_output/shop_purchase.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/shop_purchase
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The merchant alone, a tile east of the town's start tile.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 251
# The hero carries the zen for the blade when it enters.
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db: db.execute("UPDATE characters SET zen = 5000, x = 125, y = 125")' "$SERVER_DATA/world.db"
enter_world world
NAME=$(entered_name)

# The bag's cell $2 (one column, three rows) of picture $1 in the inventory window at (450, 0) of the
# 640 x 480 interface, its grid at (15, 200), 20 a cell; the 800 x 600 window scales it by 1.25.
cell_box() { echo "25x75+$(((465 + 20 * ($1 % 8)) * 5 / 4))+$(((200 + 20 * ($1 / 8)) * 5 / 4))"; }
# Pixels of picture $1 inside the box $2 that differ from picture $3's.
changed_in() {
    convert "$KEEP/$1.png" -crop "$2" +repage "$WORK/a.png"
    convert "$KEEP/$3.png" -crop "$2" +repage "$WORK/b.png"
    local n
    n=$(compare -metric AE -fuzz 10% "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true)
    echo "${n%%.*}"
}

# The bag before the purchase.
xdotool mousemove --window "$WID" 100 500
xdotool key i
shot bag_before
xdotool key i
client_worked $((CLOCK_TICKS / 2))

# Clicks on the merchant until the dev server answers the talk.
talk_to_npc "^# shop: $NAME talks to NPC 251" merchant
shot shop

# The first stock item, at the shop's grid (15, 50) of the shop window at (260, 0).
buys=$(dev_count "^# shop: $NAME buys ")
click_at $(((260 + 15 + 10) * 5 / 4)) $(((50 + 10) * 5 / 4))
wait_dev_more "^# shop: $NAME buys " "$buys"
LINE=$(grep "^# shop: $NAME buys " "$DEVLOG" | tail -1)
echo "$LINE"
CELL=$(echo "$LINE" | sed 's/.* into bag cell \([0-9]*\)$/\1/')
xdotool mousemove --window "$WID" 100 500
shot bought

# The dev server stops in order and starts again; the client comes back to the same hero.
close_client
restart_devserver
start_and_log_in
enter_world again
STORED=$(python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT count(*) FROM items WHERE owner = ? AND place = ? AND type = 0", (sys.argv[2], 12 + int(sys.argv[3]))).fetchone()[0])' \
    "$SERVER_DATA/world.db" "$NAME" "$CELL")
[ "$STORED" = 1 ] || { keep_logs; fail "the store holds no blade in bag cell $CELL"; }
xdotool mousemove --window "$WID" 100 500
xdotool key i
shot bag_after
N=$(changed_in bag_after "$(cell_box "$CELL")" bag_before)
echo "pixels of bag cell $CELL changed since before the purchase: $N"
[ "$N" -gt 150 ] || { keep_logs; fail "the bag shows nothing new in cell $CELL after the restart ($N pixels)"; }
keep_logs
close_client
echo "shop_purchase: ok"
