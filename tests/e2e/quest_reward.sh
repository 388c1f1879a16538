#!/usr/bin/env bash
# A quest taken, done and rewarded by a real client: the hero (level 20, its first quest behind it)
# talks to the old smith, reads on in the quest window and accepts; it kills the five monsters the quest
# asks for, one blow each as they come back; talked to again, the smith's window offers the finish, and
# its accept gives the reward: the store has the quest done and the points given, and the character
# window shows the free points. Pictures in the build folder's e2e_output/quest_reward.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/quest_reward
rm -rf "$KEEP"
mkdir -p "$KEEP"

SERVER_DATA=$WORK/run/Data/Server
QUEST=1  # the smith's second quest: five kills of monster type 0, from level 20 once quest 0 is done
# Outside the town's safe zone: the smith a tile west of the hero's tile, and a monster two tiles east
# that stands again six seconds after each kill, when its body has left the view.
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t229\t149\t125\t3\t0\t0\n0\t0\t152\t125\t7\t6\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
# The monster falls to one blow and leaves nothing on the ground to click by mistake.
printf '0\t2\t1\t1\t1\t1\t0\t2200\t30\t0\t0\t0\t0\t0\n' >"$SERVER_DATA/monsters.txt"
# It stands still, so that a click aimed from a picture lands on it. The timed events' clock is held at
# minute 7 of this hour, when no timetable row opens an event: an opening's notice to all players put a
# long system line in the NPCs' blue beside the smith, and the search took its middle on the ground
# between them (the click walked the hero off, out of the smith's reach).
WANDER_MS=0 EVENT_CLOCK=$(quiet_event_clock) start_devserver
raise_character 1 Quillby 20
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
store_sql 'UPDATE characters SET points = 0 WHERE name = ?' "$NAME"
store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, 0, 2, 0)' "$NAME"
start_and_log_in
enter_world entered
NAME=$(entered_name)
quest_state() { store_sql 'SELECT state FROM quest_states WHERE name = ? AND quest = ?' "$NAME" "$QUEST"; }
# Orange pixels (255, 138, 0) of the character window's free points line in picture $1.
orange_in() {
    convert "$KEEP/$1.png" -crop 110x22+695+66 +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.05 && u.r < 0.12 && u.g > 0.7 && u.b > 0.3 && u.b < 0.7 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}

# The quest window stands at (450, 0) of the layout; the answers of an untaken quest begin at y 250,
# 18 a line, across the window's middle (545). The offer's first answer reads on, the terms' first
# answer accepts: both at the first line.
ANSWER=$(layout_point 545 259)
OFFER="^# quest: $NAME talks about quest $QUEST, state 3"
# The window is open while the smith's last talk came after the client's last close of an NPC window
# (C1 31): a click that walked the hero off closed it, and an answer clicked then walks him further.
quest_window_open() { [ "$(dev_last "$OFFER")" -gt "$(dev_last '^gs C[13] 31 ')" ]; }
# The window (190 x 429 at 450, 0) drawn in picture $1 where the picture "aim" before the talk had none.
offer_drawn() { quest_window_open && [ "$(region_change aim "$1" 237x536+562+0)" -gt 20000 ]; }
wait_banner_gone
# Each click waits for the window to change (the offer reads on to the terms) before the next: a
# second click while a loaded client has not yet drawn the terms would be taken by the same offer. The
# terms differ from the offer by their text lines alone, some 1,700 pixels; a window drawn again
# unchanged differs by none. A window that closed is opened again by a talk first.
for _ in 1 2 3 4 5 6; do
    dev_has "^# quest: $NAME takes quest $QUEST\$" && break
    if ! quest_window_open; then
        open_npc_window "$OFFER" offer npc_patch_centre offer_drawn || { echo "no quest window after the talk"; continue; }
    fi
    xdotool mousemove --window "$WID" $ANSWER
    client_worked 10
    shot before_answer
    click_at $ANSWER
    shot_until answered 'dev_has "^# quest: $NAME takes quest $QUEST\$" || ! quest_window_open ||
        [ "$(region_change before_answer answered 237x536+562+0)" -gt 500 ]' 15 || true
    dev_has "^# quest: $NAME takes quest $QUEST\$" || quest_window_open || echo "the quest window closed"
done
wait_dev "^# quest: $NAME takes quest $QUEST\$"
shot taken
[ "$(quest_state)" = 1 ] || { keep_logs; fail "the store does not have quest $QUEST running"; }
xdotool key Escape
shot_until taken_closed '! npc_window_drawn "$1"' ||
    { keep_logs; fail "Esc did not close the quest window"; }

# Five kills, each of one blow at the monster in the picture. Before it stands again, a search finds only
# specks of its colour elsewhere, and a click there walks the hero away from the smith. Only the kills
# logged after the quest was taken count for it: a click of the talk that hit the monster killed it
# before, and it stands again later.
TAKEN=$(dev_last "^# quest: $NAME takes quest $QUEST\$")
kills_since_taken() { tail -n +"$TAKEN" "$DEVLOG" | grep -c '^# fight: monster 0201 killed by slot ' || true; }
BEFORE=$(($(dev_count '^# fight: monster 0201 killed by slot ') - $(kills_since_taken)))
echo "kills before the quest was taken: $BEFORE"
for kill in 1 2 3 4 5; do
    # A kill before the quest: wait for its monster to stand again too.
    WAIT_STEP=0.25 wait_until '[ "$(dev_count "^# spawns: monster 0201 respawns ")" -ge $((BEFORE + kill - 1)) ]' 15 || true
    for _ in $(seq 1 20); do
        [ "$(kills_since_taken)" -ge "$kill" ] && break
        xdotool mousemove --window "$WID" 400 580
        shot aim
        IFS='x+' read -r w h x y <<<"$(largest_creature_box aim)"
        [ -n "$w" ] || { client_worked $((CLOCK_TICKS / 2)); continue; }
        # Pressed only once the client names a monster under the pointer: the monster sent anew is drawn
        # frames later, and a press on the specks of its colour elsewhere (the smith's among them)
        # walks the hero off or talks to the smith.
        xdotool mousemove --window "$WID" $((x + w / 2)) $((y + h / 2))
        shot_until aim_on '[ "$(monster_plate "$1")" -gt 20 ]' 2 || continue
        # The button goes down only while the monster lives, and the pointer leaves at once: a press or
        # a release on a body that fell walks the hero over its tile, past the monster's own.
        [ "$(kills_since_taken)" -lt "$kill" ] || break
        xdotool mousedown 1
        sleep 0.4
        xdotool mouseup 1
        xdotool mousemove --window "$WID" 400 580
        wait_until '[ "$(kills_since_taken)" -ge "$1" ]' 4 "" "$kill" || true
    done
    [ "$(kills_since_taken)" -ge "$kill" ] || { keep_logs; fail "kill $kill did not happen"; }
done
# The dev server logs the kill before it stores the count.
WAIT_STEP=0.5 wait_until 'KILLS=$(store_sql "SELECT kills FROM quest_states WHERE name = ? AND quest = ?" "$NAME" "$QUEST")
    [ "$KILLS" = 5 ]' 10 || true
echo "kills stored for quest $QUEST: $KILLS"
[ "$KILLS" = 5 ] || { keep_logs; fail "the store counts $KILLS kills, not 5"; }
# The monster stands again before the pictures of the reward, so its return is not taken for the burst;
# a step on the ground ends the hero's attack, which would go on at the monster come back.
WAIT_STEP=0.25 wait_until '[ "$(dev_count "^# spawns: monster 0201 respawns ")" -ge $((BEFORE + 5)) ]' 10 || true
click_ground "$WID" 330 300 "$NAME"
wait_walk_over "$NAME"
# The character window (C, 190 x 429 at (450, 0)) shows no free points yet: looked at once it is drawn,
# and closed again before the smith is talked to.
xdotool mousemove --window "$WID" 400 20
shot no_window
xdotool key c
shot_until character_before '[ "$(region_change no_window character_before 237x536+562+0)" -gt 20000 ]' ||
    { keep_logs; fail "the character window did not open"; }
xdotool key c
shot_until character_closed '[ "$(region_change character_before character_closed 237x536+562+0)" -gt 20000 ]' ||
    { keep_logs; fail "the character window did not close"; }

# Talked to again, the smith's window has the finish, and its accept asks for the reward.
accept_quest_finish "$QUEST"
# The reward in the character window: its free points in orange at (560, 58), where there were none.
# The quest window closed before C is pressed: in one tick with the Esc, the Esc would close the
# character window that C opens.
shot finished
xdotool key Escape
shot_until quest_closed '[ "$(region_change finished quest_closed 237x536+562+0)" -gt 20000 ]' ||
    { keep_logs; fail "Esc did not close the quest window"; }
xdotool key c
shot_until character_after '[ "$(orange_in character_after)" -gt 20 ]' || true
echo "orange pixels of the free points line: $(orange_in character_before) before the reward, $(orange_in character_after) after"
[ "$(orange_in character_before)" -lt 5 ] && [ "$(orange_in character_after)" -gt 20 ] ||
    { keep_logs; fail "the character window does not show the reward's free points"; }
[ "$(quest_state)" = 2 ] || { keep_logs; fail "the store does not have quest $QUEST done"; }
POINTS=$(store_sql 'SELECT points FROM characters WHERE name = ?' "$NAME")
[ "$POINTS" = 5 ] || { keep_logs; fail "the store holds $POINTS level-up points, not the reward's 5"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "quest_reward: ok"
