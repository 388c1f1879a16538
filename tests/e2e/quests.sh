#!/usr/bin/env bash
# Quests that need no NPC, played by a real client: the world entry brings the event counters (A5) and
# asks the client to fetch its quest lists (F6 20, answered F6 1A, F6 03 and F6 1B); T opens the quest
# information window (4). The character button offers the quest (F6 0A), whose window opens (F6 0C,
# window 70); its second option gives it up (F6 0F); closed, the lists are fetched again; offered anew,
# its first option goes on to the last step (F6 0C) and the complete button, the hero being of the level
# it asks, finishes it for zen (F6 0D). The point-reset NPC's box comes with the reset's figures (F2 00)
# and its reset finds nothing to reset (F2 01). Last, the old smith's quest window (5) shows the jewel its
# running quest asks for, the model in its slot; in a session of its own, the Doppelganger keeper's entry
# window (67) shows its ticket in its slot. Pictures in the build folder's e2e_output/quests.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/quests
rm -rf "$KEEP"
mkdir -p "$KEEP"

SERVER_DATA=$WORK/run/Data/Server
# The point-reset NPC a tile east of the hero's start, the old smith a tile west.
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t464\t126\t125\t3\t0\t0\n0\t229\t124\t125\t3\t0\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
# No timed event in this play: none opens on the way (quiet_event_clock). A run met the altars' notice at
# half past, and the smith search took its line's middle on the ground.
EVENT_CLOCK=$(quiet_event_clock) start_devserver
raise_character 1 Quillby 10
# The smith's first quest runs: it asks for a jewel, whose model its window shows.
store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, 0, 1, 0)' \
    "$(stored_characters "$ACCOUNT" | head -1)"
start_and_log_in
enter_world entered
NAME=$(entered_name)

# The client's reach log names (kind, a, b) $1 for this run, or the script fails with $2.
reached() { wait_until "reached_anew $1" 20 "" || { keep_logs; fail "the client did not reach $1 ($2)"; }; }
reached "game 165 -1" "the event counters, A5"
reached "game 246 32" "the quest lists' refresh, F6 20"
reached "game 246 26" "the running quests, F6 1A"
reached "game 246 3" "the quests offered, F6 03"
reached "game 246 27" "an offered quest's record, F6 1B"
wait_banner_gone

# T opens the quest information window (190 x 429 at 450, 0 of the layout): six counters, none limited.
xdotool mousemove --window "$WID" 400 20
shot before_info
xdotool key t
reached "window 4 -1" "the quest information window"
shot_until info '[ "$(region_change before_info info 237x536+562+0)" -gt 20000 ]' 10 ||
    { keep_logs; fail "the quest information window is not drawn"; }
xdotool key Escape

# The character button (30 x 41 at 519, 429) opens the character window and asks for the quest offered;
# its window (70) stands at 260, 0 beside the character window: the text's next button (17 x 18 at 153,
# 165) shows the options, 15 a row from 203, the first at 210 and the second below it.
CHARACTER=$(layout_point 534 449)
NEXT=$(layout_point $((260 + 153 + 8)) $((165 + 9)))
press_until() {  # clicks $1 (x y) until the dev server logs $2, at most four times
    local n pattern=$2
    n=$(dev_count "$pattern")
    for _ in 1 2 3 4; do
        click_at $1
        wait_until '[ "$(dev_count "$pattern")" -gt "$n" ]' 5 "" && return 0
    done
    keep_logs
    fail "no \"$2\" after clicks at $1"
}
# The quest's window opened by the character button and drawn in picture $2; $1: the takes logged before.
open_quest() {
    local before=$1
    xdotool mousemove --window "$WID" 400 580
    shot "before_$2"
    for _ in 1 2 3; do
        click_at $CHARACTER
        wait_until '[ "$(dev_count "^# quest: $NAME takes quest 00020001\$")" -gt "$before" ]' 5 "" && break
        click_at $CHARACTER  # the button closed the character window: open it again
        wait_until '[ "$(dev_count "^# quest: $NAME takes quest 00020001\$")" -gt "$before" ]' 5 "" && break
    done
    wait_dev_more "^# quest: $NAME takes quest 00020001\$" "$1"
    xdotool mousemove --window "$WID" 400 580
    shot_until "$2" '[ "$(region_change "before_$1" "$1" 237x536+325+0)" -gt 20000 ]' 10 ||
        { keep_logs; fail "the quest's window is not drawn"; }
}
# The option at layout row y $1 of the quest's window, once the next button showed the options (rows
# from 203 to 245 of the window) in picture options_$2.
choose_option() {
    shot "before_options_$2"
    click_at $NEXT
    shot_until "options_$2" '[ "$(region_change "before_$1" "$1" 212x55+339+252)" -gt 200 ]' 10 ||
        { keep_logs; fail "the quest's options are not shown"; }
    press_until "$(layout_point 355 "$1")" "$3"
}
open_quest 0 quest_window
reached "game 246 12" "the quest taken, F6 0C"
reached "window 70 -1" "the quest's window"
choose_option 225 give_up "^# quest: $NAME gives up quest 00020001\$"
reached "game 246 15" "the quest given up, F6 0F"

# Closed, the window's end of the talk has the lists fetched again: the quest is offered anew. Esc closes
# the character window first, then the quest's.
OFFERS=$(dev_count "^# quest: $NAME is offered 1 quests away from NPCs\$")
for _ in 1 2 3; do
    xdotool key Escape
    wait_until '[ "$(dev_count "^# quest: $NAME is offered 1 quests away from NPCs\$")" -gt "$OFFERS" ]' 5 "" && break
done
wait_dev_more "^# quest: $NAME is offered 1 quests away from NPCs\$" "$OFFERS"
open_quest 1 quest_again
choose_option 210 go_on "^# quest: $NAME goes on to quest 00020002\$"
shot last_step
# The complete button (108 x 29 at 41, 362 of the window), enabled: the hero has level 10.
press_until "$(layout_point $((260 + 41 + 54)) $((362 + 14)))" "^# quest: $NAME finishes quest 00020002 for 2000 zen\$"
reached "game 246 13" "the quest's completion, F6 0D"
ZEN=$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")
[ "$ZEN" -ge 2000 ] || { keep_logs; fail "the store holds $ZEN zen, not the reward's 2000"; }
shot finished
xdotool key Escape

# The point-reset NPC, a tile east: its box comes with the reset's figures, and its reset finds nothing.
talk_to_npc "^# npc: $NAME opens the point reset\$" "point-reset NPC" skin_centre
reached "game 242 0" "the reset's figures, F2 00"
xdotool mousemove --window "$WID" 400 20
shot_until reset_box '[ "$(region_change aim reset_box 287x277+256+75)" -gt 20000 ]' 10 ||
    { keep_logs; fail "the point-reset box is not drawn"; }
press_until "$(layout_point 320 179)" "^# npc: $NAME resets its points"
reached "game 242 1" "nothing to reset, F2 01"

# The smith, a tile west: its quest window (5, at 450, 0) shows the jewel it asks for, its yellow model
# in its slot (20 x 27 at 30, 235 of the window) beside the request's line.
jewel_in() {
    convert "$KEEP/$1.png" -crop 30x34+597+300 +repage -fx 'u.r > 0.7 && u.g > 0.5 && u.b < 0.4 ? 1 : 0' \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
jewel_shown() { [ "$(jewel_in "$1")" -gt 20 ]; }
# A starved client can take the talk's held button for a walk once the window has narrowed the view,
# and the walk closes the window: the smith is talked to again then.
open_npc_window "^# quest: $NAME talks about quest 0, state 1\$" smith npc_centre jewel_shown ||
    dev_has "^# quest: $NAME talks about quest 0, state 1\$" || { keep_logs; fail "the talk to the old smith was not answered"; }
echo "yellow pixels of the jewel's slot: $(jewel_in aim) before the talk, $(jewel_in smith) after"
[ "$(jewel_in aim)" -lt 5 ] && [ "$(jewel_in smith)" -gt 20 ] ||
    { keep_logs; fail "the smith's quest window shows no jewel in its slot"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
mv "$KEEP/devserver.log" "$KEEP/devserver_quests.log"
mv "$KEEP/client.log" "$KEEP/client_quests.log"
close_client
stop_devserver

# The Doppelganger keeper's entry window (at 450, 0), in a session of its own beside it: the ticket it
# asks for stands in its slot (20 x 27 at 85, 125 of the window), magenta.
ticket_in() {
    convert "$KEEP/$1.png" -crop 30x30+666+165 +repage -fx 'u.r > 0.6 && u.b > 0.4 && u.g < 0.4 ? 1 : 0' \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
ticket_shown() { [ "$(ticket_in "$1")" -gt 40 ]; }
fresh_run
# The keeper is talked to while its arena is closed, as it is at minute 7.
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 540
enter_world keeper_world
NAME=$(entered_name)
wait_banner_gone
open_npc_window "^# arena: $NAME talks to the keeper of doppelganger" keeper npc_patch_centre ticket_shown ||
    { keep_logs; fail "the keeper's entry window shows no ticket in its slot"; }
echo "magenta pixels of the ticket's slot: $(ticket_in keeper_world) before the talk, $(ticket_in keeper) after"
ticket_shown keeper_world && { keep_logs; fail "the ticket's colour stood there before the window opened"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "quests: ok"
