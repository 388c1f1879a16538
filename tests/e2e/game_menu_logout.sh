#!/usr/bin/env bash
# Leaving the game through its menu, as a player does through the X server: log in, make a character
# when the account is empty, enter the world with Enter, open the game menu with Esc and choose another
# character (back to the character scene), where the character looks as it did before the world (on the
# way the window menu's Sworn row tells the unsworn hero so and opens nothing, and once the operator
# has sworn the hero opens its ranking window), and where the operator's notice to those choosing a
# character shows in the middle of the screen; then enter again and choose another server (back to the
# server list). The pictures of the hero on the terrain, the open menu and the scenes returned to are
# kept in the build folder's e2e_output/game_menu_logout.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/game_menu_logout
rm -rf "$KEEP"
mkdir -p "$KEEP"
read_sample_account

start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Hollowmere 0
    shot created
fi
# The sample class-0 character's worn parts are blue to magenta; drawn untextured or with other parts
# they are white or other colours. Its place on the stage is the first slot's, left of the middle.
figure_pixels() {
    convert "$KEEP/$1.png" -crop 160x200+80+300 +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.55 && u.r < 0.92 && u.g > 0.35 && u.b > 0.12 && u.b < 0.85 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# The stage's character is drawn some frames after the list arrived.
shot_until character_list '[ "$(figure_pixels character_list)" -gt 800 ]' || true
before=$(figure_pixels character_list)
enter_world world

# The window menu (U) ends in the Sworn ranking's row (layout 528,404, 112 x 20). This hero is sworn
# to no faction: the row opens no ranking window (it would stand at the right, from 450,0) and asks
# the server nothing, but says so in the system log at the left; the menu stays. (Where the window
# would stand, only the wanderers of the view move: a few thousand pixels of its 71400.)
xdotool mousemove --window "$WID" 400 100
sleep 0.3
xdotool key u
shot_until menu_open '[ "$(region_change world menu_open 140x160+660+375)" -gt 2000 ]' 10 || true
[ "$(region_change world menu_open 140x160+660+375)" -gt 2000 ] || { keep_logs; fail "U opened no window menu"; }
asked=$(dev_count '^gs C[13] F8 0B')
xdotool mousemove --window "$WID" $(layout_point 584 414)
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
shot_until sworn_row '[ "$(region_change menu_open sworn_row 350x120+0+95)" -gt 60 ]' 10 || true
log_lines=$(region_change menu_open sworn_row 350x120+0+95)
ranking=$(region_change menu_open sworn_row 238x300+562+0)
echo "after the Sworn row: $log_lines changed pixels on the system log, $ranking where the ranking would open"
[ "$log_lines" -gt 60 ] || { keep_logs; fail "the Sworn row told an unsworn hero nothing"; }
[ "$ranking" -lt 20000 ] || { keep_logs; fail "the Sworn row opened a window for an unsworn hero"; }
[ "$(dev_count '^gs C[13] F8 0B')" -eq "$asked" ] || fail "the Sworn row asked the server for an unsworn hero's ranking"
# The menu's panel covers most of its 22400 pixels; a wanderer passing through changes a few thousand.
[ "$(region_change menu_open sworn_row 140x160+660+375)" -lt 8000 ] || fail "the window menu closed for an unsworn hero"
# Sworn to the first faction by the operator, the hero's row opens the ranking window, which asks the
# server for the figures; the menu closes, and Esc closes the window.
NAME=$(entered_name)
echo "sworn $NAME 1" >"$DEVCONTROL"
wait_dev "^# sworn: $NAME swears to faction 1\$"
xdotool mousemove --window "$WID" $(layout_point 584 414)
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
wait_dev_more '^gs C[13] F8 0B' "$asked"
shot_until ranking '[ "$(region_change menu_open ranking 238x300+562+0)" -gt 40000 ]' 10 || true
opened=$(region_change menu_open ranking 238x300+562+0)
echo "after the Sworn row of a sworn hero: $opened changed pixels where the ranking stands"
[ "$opened" -gt 40000 ] || { keep_logs; fail "the Sworn row opened no ranking window for a sworn hero"; }
dev_has "^# sworn: the ranking of $NAME, faction 1\$" || fail "the dev server did not answer the ranking"
xdotool key Escape
client_worked $((CLOCK_TICKS / 2))
shot ranking_closed
[ "$(region_change menu_open ranking_closed 140x160+660+375)" -gt 8000 ] ||
    fail "the window menu did not close when the ranking opened"

# Another character: the log-out of kind 1, then the character list asked for again after it, and the
# character scene made anew.
scenes=$(log_count '> Character scene init success\.')
lists=$(dev_count '^gs C1 F3 00 ')
leave_by_menu 83 1 character
wait_dev_more '^gs C1 F3 00 ' "$lists"
[ "$(dev_last '^gs C1 F3 00 ')" -gt "$(dev_last '^gs C3 F1 02 \[01')" ] ||
    fail "the character list was not asked for after the log-out"
wait_log_more '> Character scene init success\.' "$scenes"
# The stage and its character are drawn some frames after the scene is made.
shot_until character_scene '[ $(($(figure_pixels character_scene) * 10)) -gt $((before * 7)) ]' || true
after=$(figure_pixels character_scene)
echo "blue to magenta pixels of the character on the stage: $before before the world, $after after it"
[ "$before" -gt 800 ] || { keep_logs; fail "the character list shows no class-0 character in the first slot"; }
[ $((after * 10)) -gt $((before * 7)) ] || { keep_logs; fail "the character looks different after the world"; }

# The operator's notice to those choosing a character shows in the character scene.
notice_shows "lobby The doors open at dusk" '^# control: a notice to 1 players choosing a character$' \
    lobby_notice character_scene || { keep_logs; fail "the notice does not show in the character scene"; }

# Into the world again, and out to the server list: the log-out of kind 2 and the client asks the
# connect server for its list again.
enter_world world_again
servers=$(log_count '^Success Receive Server List\.$')
leave_by_menu 53 2 server
wait_log_more '^Success Receive Server List\.$' "$servers"
client_worked $((2 * CLOCK_TICKS))  # the selection window takes clicks
shot server_groups
# The server groups are there again: the first one shows its servers' buttons.
SEL_X=$(((800 - 465) / 2)) SEL_Y=$(((600 - 504) / 2))
SERVERS="193x52+$((SEL_X + 136))+$((SEL_Y + 156))"
before=$(bright_in server_groups "$SERVERS")
at $((SEL_X + 54)) $((SEL_Y + 169))
shot_until server_list '[ "$(bright_in server_list "$SERVERS")" -gt $((before + 50)) ]' 10 || true
after=$(bright_in server_list "$SERVERS")
echo "bright pixels where the servers' buttons go: $before, then $after"
[ "$after" -gt $((before + 50)) ] || { keep_logs; fail "no server buttons under the first group after the log-out"; }
keep_logs
close_client
echo "game_menu_logout: ok"
