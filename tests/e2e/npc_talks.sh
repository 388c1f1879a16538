#!/usr/bin/env bash
# The NPC windows that are no shop, opened by a real client, each NPC alone a tile east of the hero's
# start tile in a session of its own: the smith, its class-change quests behind the hero, opens its
# dialogue window (F9 01, window 74), whose answers get the quest list (F6 0A), choose a quest (F6 0B),
# swear the hero to a faction (F8 02) and release it (F8 04); the duel channel NPC opens the duel channel
# window with the channel list (C1 30 kind 33, AA 06, window 63); the point-reset NPC opens the reset box
# (kind 25), whose reset button sends the reset (F2 00). Pictures in the build folder's e2e_output/npc_talks.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
KEEP=$BUILD/e2e_output/npc_talks
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The client's reach log has the line $1 within a few seconds (a window is noted once it is drawn).
wait_reach() {
    for _ in $(seq 1 40); do
        grep -qx "$1" "$VASK_REACH_LOG" && return 0
        sleep 0.25
    done
    keep_logs
    fail "the reach log has no \"$1\" ($2)"
}
# A session beside the NPC of type $1: the hero in the world (NAME), its picture $1_world.
session_beside() {
    fresh_run
    # No timed event in this play: none opens on the way (quiet_event_clock).
    EVENT_CLOCK=$(quiet_event_clock) start_beside_npc "$1"
    enter_world "world_$1"
    NAME=$(entered_name)
}
# Esc closes the talk's window, which tells the server the talk is over (C1 31). A key the busy client
# did not take is pressed again: after a close a second Esc only opens the game menu, which the session's
# end closes with the client.
close_talk() {
    local closes
    closes=$(dev_count '^gs C[13] 31')
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$WID"
        xdotool key Escape
        wait_until '[ "$(dev_count "^gs C[13] 31")" -gt "$closes" ]' 10 && return 0
    done
    wait_dev_more '^gs C[13] 31' "$closes"
}
end_session() {
    keep_logs
    mv "$KEEP/devserver.log" "$KEEP/devserver_$1.log"
    mv "$KEEP/client.log" "$KEEP/client_$1.log"
    close_client
    stop_devserver
}

# The smith (229): its quests done, it talks through its dialogue.
session_beside 229
for quest in 0 1 5; do
    store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, ?, 2, 0)' "$NAME" "$quest"
done
# Each talk is clicked again when its window did not stay: a loaded client may take the held button
# for a click on the ground once the window is up, and that walk closes it.
open_npc_window "^# npc: $NAME opens the dialogue of NPC 229\$" dialogue npc_centre ||
    { keep_logs; fail "the dialogue window is not drawn"; }
wait_reach "game 249 1" "the dialogue's opening, F9 01"
wait_reach "window 74 -1" "the dialogue window"
# Its answers, one row each, 15 a row from 203 of the window at (450, 0), across 11 to 179: the second
# asks for the quest list, whose first quest is chosen; talked to again, the third swears the hero to
# the first faction, the answer of that dialogue leads back, and the fourth releases it.
choose() {
    local n at
    n=$(dev_count "$2")
    for _ in 1 2 3; do
        at=$(layout_point 545 $((210 + 15 * ($1 - 1))))
        click_at $at
        for _ in $(seq 1 20); do
            [ "$(dev_count "$2")" -gt "$n" ] && return 0
            sleep 0.25
        done
    done
    keep_logs
    fail "answer $1 of the dialogue was not taken ($2)"
}
choose 2 "^# npc: $NAME asks NPC 229 for its quests: 2\$"
wait_reach "game 246 10" "the quest list, F6 0A"
shot quest_list
choose 1 "^# npc: $NAME chooses quest 00010001\$"
wait_reach "game 246 11" "the current quest, F6 0B"
shot quest_chosen
# The quest's window took the dialogue's place; Esc closes it (a second Esc would open the game menu).
xdotool key Escape
client_worked "$CLOCK_TICKS"
open_npc_window "^# npc: $NAME opens the dialogue of NPC 229\$" dialogue_again npc_centre ||
    { keep_logs; fail "the dialogue did not open again"; }
choose 3 "^# npc: slot [0-9]* joins faction 1: result 0\$"
wait_reach "game 248 2" "the Sworn join answer, F8 02"
shot sworn
at=$(layout_point 545 210)
click_at $at
client_worked "$CLOCK_TICKS"
choose 4 "^# npc: slot [0-9]* leaves its faction: result 0\$"
wait_reach "game 248 4" "the Sworn leave answer, F8 04"
shot left
close_talk
end_session 229

# The duel channel NPC (479): the window with its four empty channels.
session_beside 479
# The window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
channels_drawn() { [ "$(region_change aim "$1" 237x536+563+0)" -gt 20000 ]; }
open_npc_window "^# npc: $NAME opens the duel channels\$" channels npc_centre channels_drawn ||
    { keep_logs; fail "the duel channel window is not drawn"; }
wait_reach "game 170 6" "the duel channel list, AA 06"
wait_reach "window 63 -1" "the duel channel window"
close_talk
end_session 479

# The point-reset NPC (464): the box (230 x 222 at 205, 60 of the layout) and its reset button (128 x 29
# at 256, 165).
session_beside 464
# Its figure is orange, not the NPCs' blue: the middle of the blue is the hero's staff beside it, where a
# click walks the hero off (once as far as the Dungeon's gate).
reset_box_drawn() { [ "$(region_change aim "$1" 287x277+256+75)" -gt 20000 ]; }
open_npc_window "^# npc: $NAME opens the point reset\$" reset_box skin_centre reset_box_drawn ||
    { keep_logs; fail "the point-reset box is not drawn"; }
read -r RX RY < <(layout_point 320 179)
for _ in 1 2 3; do
    dev_has "^# npc: $NAME resets its points" && break
    click_at "$RX" "$RY"
    client_worked "$CLOCK_TICKS"
done
wait_dev "^# npc: $NAME resets its points"
dev_has '^gs C[13] F2 00 ' || { keep_logs; fail "no point-reset request in the request log"; }
shot reset_done
end_session 464
echo "npc_talks: ok"
