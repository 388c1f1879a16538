#!/usr/bin/env bash
# A move to a world another game server serves: the hero stands below the town's gate to world 31, which
# only the second game server serves, and the player clicks the ground past it. The dev server stores
# the hero at the arrival and tells the client to move; the client closes its game connection, connects
# to the second server's port and joins there with the move's ticket, and the hero enters world 31 on
# the new connection, drawn in the view. Pictures in the build folder's e2e_output/server_move.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/server_move
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
FAR_PORT=$(sed -n 's/^# game server 1 (load [0-9]*) on .*:\([0-9]*\)$/\1/p' "$DEVLOG")
[ -n "$FAR_PORT" ] || { keep_logs; fail "the dev server names no port of its second game server"; }
# Gate 38 wants level 60; it covers tiles 159..163 x 170..172 of world 0 and leads to gate 39 in world 31.
raise_character 1 Farwalker 60
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 0 161 175 3 || fail "no character $NAME to place"
start_and_log_in
enter_world town
dev_has "^# world: $NAME enters world 0 at 161,175\$" || { keep_logs; fail "$NAME did not enter below the gate"; }
first=$(grep -c '^# gs: connection from ' "$DEVLOG")

# Left of the hero and a little below is towards lower tile y in this camera: a walk that crosses the
# gate's lower edge.
click_ground "$WID" 240 335 "$NAME"
wait_dev "^# world: $NAME goes through gate 38 to world 31 at "
wait_dev "^# moves: $NAME goes to the game server on port $FAR_PORT\$"
[ "$(store_sql 'SELECT world FROM characters WHERE name = ?' "$NAME")" = 31 ] ||
    { keep_logs; fail "the store does not hold $NAME in world 31"; }
wait_until 'reached_anew game 177 0' 20 "the client did not take the move"
# A new game connection, the join with the ticket on it, the hero in world 31.
wait_until '[ "$(grep -c "^# gs: connection from " "$DEVLOG")" -gt "$first" ]' 20 "the client did not connect again"
wait_dev "^# moves: $NAME joins on the game server on port $FAR_PORT\$"
wait_dev "^# world: $NAME enters world 31 at "
wait_until 'reached_anew game 177 1' 20 "the client did not take the far server's join answer"
wait_until 'reached_anew game 243 3' 20 "the client did not take the world entry on the far server"
shot_until far '[ "$(view_colours far)" -gt 500 ] && [ "$(hud_buttons far)" -gt 1000 ]' 30 || true
colours=$(view_colours far)
echo "colours of the game view in world 31: $colours"
[ "$colours" -gt 500 ] || { keep_logs; fail "the view on the far server is nearly blank ($colours colours)"; }
dev_has '^# moves: .* refused' && { keep_logs; fail "a join was refused: $(grep '^# moves: ' "$DEVLOG")"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "server_move: ok"
