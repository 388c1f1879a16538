#!/usr/bin/env bash
# The move list takes the hero back to town: a character of level 10 with 1500 zen stands in world 1,
# the player presses M, the move window lists the destinations, the player clicks the town's row; the
# client sends the move-list request, the dev server takes the zen and puts the hero at the town's
# arrival gate, the client loads the town and says the move is done; there M and Esc open and close
# the move list over the position strip, which comes back, Tab opens and closes the town's mini map
# (its roads and NPC marks drawn), and the game menu's Options the option window. Pictures in the build folder's e2e_output/move_list.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/move_list
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Homeward 0
fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
# Gate 2's arrival area in world 1; the town's row of the sample move list asks level 10 and 1000 zen.
# The character list the client shows carries the level, so the client starts again on the new store.
close_client
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""
mv "$DEVLOG" "$WORK/devserver-1.log"
store_place "$NAME" 1 110 110 3 || fail "no character $NAME to place"
store_level_zen "$NAME" 10 1500 || fail "no character $NAME to raise"
start_devserver
start_and_log_in
enter_world dungeon
dev_has "^# world: $NAME enters world 1 at 110,110\$" || { keep_logs; fail "$NAME did not enter in world 1"; }
xdotool mousemove --window "$WID" 400 300
sleep 0.3

# The move window over the view, its title in yellow.
xdotool key m
shot_until list '[ "$(dark_in list 170x400+10+30)" -gt 50000 ]' 10 || true
dark=$(dark_in list 170x400+10+30)
echo "dark pixels of the move window's panel: $dark of 68000, $(dark_in dungeon 170x400+10+30) before"
[ "$dark" -gt 50000 ] || { keep_logs; fail "M did not open the move window ($dark dark pixels)"; }

# The town is the list's first row: layout y 39 to 51, names centred at x 30 (the row spans x 3 to 131).
moves=$(dev_count '^gs C1 8E 02 ')
results=$(reach_count game 142 1)  # the reach log holds earlier runs' lines too
click_at $((40 * 5 / 4)) $((45 * 5 / 4))
wait_dev_more '^gs C1 8E 02 ' "$moves"
grep '^gs C1 8E 02 ' "$DEVLOG" | tail -1
wait_dev "^# world: $NAME pays 1000 zen for destination 1 (500 left)\$"
# The move list's result (8E 01) follows the move.
wait_until '[ "$(reach_count game 142 1)" -gt "$results" ]' 10 "the client got no move-list result"
wait_dev "^# world: $NAME goes through gate 4 to world 0 at "
read -r ARRIVE_X ARRIVE_Y < <(grep "^# world: $NAME goes through gate 4 " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/')
echo "arrived in world 0 at $ARRIVE_X,$ARRIVE_Y"
[ "$ARRIVE_X" -ge 129 ] && [ "$ARRIVE_X" -le 131 ] && [ "$ARRIVE_Y" -ge 129 ] && [ "$ARRIVE_Y" -le 131 ] ||
    { keep_logs; fail "the arrival $ARRIVE_X,$ARRIVE_Y is outside gate 4's area"; }
# The client loads the town, then tells the server the move is done.
wait_dev '^gs C1 F3 12'
shot_until arrived '[ "$(dark_in arrived 170x400+10+30)" -lt 20000 ]' 10 || true
colours=$(view_colours arrived)
dark=$(dark_in arrived 170x400+10+30)
echo "colours of the town's view: $colours; dark pixels where the move window stood: $dark"
[ "$colours" -gt 500 ] || { keep_logs; fail "the town's view is nearly blank ($colours colours)"; }
[ "$dark" -lt 20000 ] || { keep_logs; fail "the move window stayed open after the move ($dark dark pixels)"; }
# The position strip (207 x 32 layout pixels in the top-left corner) pings the server each second
# while it is drawn. M opens the move list over it, which hides it; Esc closes the list and gives the
# strip back: drawn where it was, and pinging again. The dev server logs a ping that comes after more
# than 3 s without one (its log keeps one ping a minute otherwise), so the list stays open for 4 s of
# the client's time and the strip's first ping after it is logged.
STRIP=259x40+0+0
xdotool key m
shot_until list_again '[ "$(dark_in list_again 170x400+10+30)" -gt 50000 ]' 10 || true
[ "$(dark_in list_again 170x400+10+30)" -gt 50000 ] || { keep_logs; fail "M did not open the move window again"; }
client_worked $((4 * CLOCK_TICKS))
pings=$(dev_count '^gs C1 71 ')
xdotool key Escape
wait_dev_more '^gs C1 71 ' "$pings"
shot_until list_closed '[ "$(dark_in list_closed 170x400+10+30)" -lt 20000 ]' 10 || true
back=$(region_change arrived list_closed "$STRIP")
covered=$(region_change list_again list_closed "$STRIP")
echo "position strip: $back pixels differ from before the list, $covered from the open list"
[ "$(dark_in list_closed 170x400+10+30)" -lt 20000 ] || { keep_logs; fail "Esc left the move window open"; }
[ "$covered" -gt 1500 ] && [ $((back * 3)) -lt "$covered" ] || { keep_logs; fail "the position strip did not come back after Esc"; }
# The town has a mini-map picture: Tab opens the map, which asks for the party list while it is open;
# Tab again closes it with the close of NPC functions.
parties=$(dev_count '^gs C1 42 ')
closes=$(dev_count '^gs C1 31 ')
xdotool mousemove --window "$WID" 400 300
xdotool key Tab
wait_dev_more '^gs C1 42 ' "$parties"
shot map
echo "changed pixels of the view with the map open: $(region_change arrived map 600x380+100+60)"
[ "$(region_change arrived map 600x380+100+60)" -gt 20000 ] || { keep_logs; fail "Tab drew no mini map"; }
# The map shows the town's ground: its roads in the sample's road brown, and its NPCs as yellow marks.
map_colour() { colour_in map 600x480+100+30 "$1" 14; }
echo "mini map: $(map_colour 150,118,76) pixels of road, $(map_colour 250,220,60) of NPC marks"
[ "$(map_colour 150,118,76)" -gt 5000 ] || { keep_logs; fail "the mini map shows no roads"; }
[ "$(map_colour 250,220,60)" -gt 100 ] || { keep_logs; fail "the mini map shows no NPC marks"; }
xdotool key Tab
wait_dev_more '^gs C1 31 ' "$closes"
# The game menu's Options opens the option window (190 x 269 layout pixels at 225,70); Esc closes it.
xdotool mousemove --window "$WID" 400 560
shot no_options
xdotool key Escape
client_worked "$CLOCK_TICKS"
menu_button 113
shot_until options '[ "$(region_change no_options options 237x336+281+87)" -gt 40000 ]' 10 || true
echo "changed pixels where the option window stands: $(region_change no_options options 237x336+281+87)"
[ "$(region_change no_options options 237x336+281+87)" -gt 40000 ] || { keep_logs; fail "Options drew no option window"; }
xdotool key Escape
# Measured against the open window, not the view before it: the wanderers walk through that region.
shot_until options_closed '[ "$(region_change options options_closed 237x336+281+87)" -gt 40000 ]' 10 || true
[ "$(region_change options options_closed 237x336+281+87)" -gt 40000 ] || { keep_logs; fail "Esc left the option window open"; }
keep_logs
close_client
echo "move_list: ok"
