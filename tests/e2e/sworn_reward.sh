#!/usr/bin/env bash
# A Sworn faction's reward claimed at the smith (229): the operator swears the hero to the first
# faction, and its client is shown its hero sworn (F8 05); in the smith's dialogue the sixth answer
# claims the faction's reward, and the server's answer (F8 0A: none earned yet) turns the dialogue to
# the text that says so. Pictures in the build folder's e2e_output/sworn_reward.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/sworn_reward
rm -rf "$KEEP"
mkdir -p "$KEEP"

# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 229
enter_world world_229
NAME=$(entered_name)
# Its class-change quests done, the smith talks through its dialogue.
for quest in 0 1 5; do
    store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, ?, 2, 0)' "$NAME" "$quest"
done

# The reach log holds what the script's earlier runs reached too: each check counts from here.
shown=$(reach_count game 248 5)
answers=$(reach_count game 248 10)
echo "sworn $NAME 1" >"$DEVCONTROL"
wait_dev "^# sworn: $NAME shown as faction 1 to 1 players\$"
wait_until '[ "$(reach_count game 248 5)" -gt "$shown" ]' 10 "the client was not shown its hero sworn"

# The talk may start a walk to the smith that closes the window again: then it is clicked again.
open_npc_window "^# npc: $NAME opens the dialogue of NPC 229\$" dialogue npc_centre ||
    { keep_logs; fail "the smith's talk drew no dialogue window"; }
# The answers stand one a row, 15 a row from 203 of the window at (450, 0): the sixth claims the reward.
claimed="^# sworn: slot [0-9]* claims the reward of faction 1: result 1\$"
read -r AX AY < <(layout_point 545 285)
for _ in 1 2 3; do
    click_at "$AX" "$AY"
    wait_until 'dev_has "$claimed"' 10 && break
done
wait_dev "$claimed"
wait_until '[ "$(reach_count game 248 10)" -gt "$answers" ]' 10 "the client got no answer to the claim"
# The answer's dialogue takes the place of the first: its text and its one answer.
xdotool mousemove --window "$WID" 400 20
shot_until answered '[ "$(region_change dialogue answered 237x300+563+60)" -gt 500 ]' 10 || true
changed=$(region_change dialogue answered 237x300+563+60)
echo "changed pixels of the dialogue after the claim's answer: $changed"
[ "$changed" -gt 500 ] || { keep_logs; fail "the claim's answer did not turn the dialogue ($changed pixels)"; }
keep_logs
close_client
echo "sworn_reward: ok"
