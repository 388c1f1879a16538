#!/usr/bin/env bash
# The seed investigator's socket list with a real client: the hero carries a blade with two filled
# sockets and an empty one and talks to the investigator; its menu box opens, its first choice opens the
# combining window for setting a seed sphere, and the blade laid in the grid fills the socket list
# beneath it with one row a socket. Pictures in the build folder's e2e_output/socket_mix.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/socket_mix
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The seed investigator (545) alone, a tile east of the town's start tile; no timed event on the way.
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 545
# Every character carries the blade (group 0, index 26) in the bag's first cell (wire slot 12): sockets of
# options 38 and 39, one empty, two none.
store_sql 'UPDATE characters SET x = 125, y = 125, level = 10'
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
store_sql "INSERT INTO items (owner, place, type, level, durability, sockets) SELECT name, 12, 26, 0, 30, x'2627FEFFFF' FROM characters"
close_client
start_and_log_in
enter_world world
NAME=$(entered_name)

# The combining grid's cell $1 as a window point: the window at (260, 0) with its grid at (15, 110).
mix_cell() { layout_point $((260 + 15 + 20 * ($1 % 8) + 10)) $((110 + 20 * ($1 / 8) + 10)); }
# The socket list's rows, from (274, 312) of the interface: its dark box and scroll bar stand 15 lower.
SOCKET_LIST=190x50+342+390

REACHED_WINDOW=$(reach_count window 9 -1)
talk_to_npc "^# jewels: $NAME talks to the NPC of function 24" "seed investigator"
shot menu
# The menu box at (205, 60), 230 wide: its first choice 128 x 29 at (51, 85) of it.
click_at $(layout_point 320 159)
wait_reach_more window 9 -1 "$REACHED_WINDOW"
wait_dev '^gs C[13] BD 09'
shot chosen

click_at $(bag_cell 0)
client_worked "$CLOCK_TICKS"
# The blade, three cells high, is held by its middle: it goes in from the grid's second row.
click_at $(mix_cell 8)
wait_dev "^# mix: $NAME places item 26 at "
# Three rows, one a socket, fill the list's box.
shot_until sockets '[ "$(region_change chosen sockets "$SOCKET_LIST")" -gt 500 ]' 10 || true
listed=$(region_change chosen sockets "$SOCKET_LIST")
echo "changed pixels of the socket list: $listed"
[ "$listed" -gt 500 ] || { keep_logs; fail "the socket list shows no rows ($listed pixels changed)"; }
keep_logs
close_client
echo "socket_mix: ok"
