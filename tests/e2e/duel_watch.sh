#!/usr/bin/env bash
# A third real client watches a duel between two others on one dev server: the duellists start their
# duel as in the duel script; the spectator talks to the duel channel NPC, whose window (63) lists the
# duel on channel 0, and its watch button asks to watch it (AA 07). The answer and the spectator buff
# hide the interface and open the spectator frame (64) and list (65), filled by the spectator list (AA
# 0B), the score and the bars; the duellists are told it came (AA 08). Its leave button ends the watch
# (AA 09 both ways): the duellists are told it went (AA 0A) and the interface comes back. It watches
# again: a blow of the duel reaches its frame (AA 05); the other leaves, which ends the duel and the
# watch and leaves the challenger's screen as it was. Pictures in the build folder's e2e_output/duel_watch.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/duel_watch
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# Only the duel channel NPC, nothing on the ground.
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t479\t137\t125\t3\t0\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_devserver

# This run's reach log has (kind, a, b) of $1 at least $2 times (one for each client that reached it).
wait_reached() {
    wait_until '[ "$(reached_this_run $1)" -ge "$2" ]' 20 "the reach log has no $2 of \"$1\" ($3)" "$1" "$2"
}
focus() {
    WID=$1
    xdotool windowraise "$WID"
    xdotool windowfocus --sync "$WID"
}

duellists_enter
read -r PX PY < <(player_centre challenger_sees)
[ "$PX" != none ] || { keep_logs; fail "$OTHER is not drawn in the view of $CHALLENGER"; }
command_on_player $((491 + 54)) $((303 + 14)) "$PX" "$PY" "^# duel: $CHALLENGER asks $OTHER for a duel\$" ||
    { keep_logs; shot no_request; fail "$CHALLENGER could not ask $OTHER for a duel"; }
focus "$OTHER_WID"
read -r OX OY < <(layout_point 262 257)
for _ in 1 2 3; do
    dev_has "^# duel: $CHALLENGER and $OTHER start a duel\$" && break
    shot invitation
    click_at "$OX" "$OY"
    wait_until 'dev_has "^# duel: $CHALLENGER and $OTHER start a duel\$"' 3 || true
done
wait_dev "^# duel: $CHALLENGER and $OTHER start a duel\$"

# The spectator (sample account 3) beside the NPC, its window below the others, clear of the first.
CLIENT1=$CLIENT CLIENT=""
second_run 3
OTHER_WID="$CHALLENGER_WID $OTHER_WID"
raise_and_enter 3 Thistle 30 136 125 800 watcher_enters 480
WATCHER=$ENTERED
WATCHER_WID=$WID CLIENT3=$CLIENT
OTHER_WID=${OTHER_WID#* }
# Talks to the duel channel NPC and asks to watch channel 0 (its watch button, 53 wide at 68, 100 of
# the window at 450, 0) until the dev server makes the hero a spectator; the picture $1 shows it.
watch_channel_0() {
    local asked talks
    asked=$(dev_count "^# npc: $WATCHER watches duel channel 0\$")
    talks=$(dev_count "^# npc: $WATCHER opens the duel channels\$")
    focus "$WATCHER_WID"
    CLIENT=$CLIENT3
    # A click beside the NPC walks the hero, and a walk closes the window the talk opened: talked to
    # again until the window stands.
    for _ in 1 2 3 4; do
        talk_to_npc_again
        xdotool mousemove --window "$WID" 100 500
        shot_until "channels_$1" 'channels_drawn "$1"' 5 && break
    done
    wait_dev_more "^# npc: $WATCHER opens the duel channels\$" "$talks"
    channels_drawn "channels_$1" || { keep_logs; fail "the duel channel window did not stay open"; }
    read -r BX BY < <(layout_point 544 110)
    # A press a starved client saw before it drew the window's buttons is lost: pressed again.
    for _ in 1 2 3 4 5 6; do
        [ "$(dev_count "^# npc: $WATCHER watches duel channel 0\$")" -gt "$asked" ] && break
        click_at "$BX" "$BY"
        wait_until '[ "$(dev_count "^# npc: $WATCHER watches duel channel 0\$")" -gt "$asked" ]' 5 || true
    done
    wait_dev_more "^# npc: $WATCHER watches duel channel 0\$" "$asked"
    xdotool mousemove --window "$WID" 400 300
    # The frame across the bottom takes the place of the interface's buttons.
    shot_until "$1" '[ "$(hud_buttons "$1")" -lt 500 ]' 10 || true
    [ "$(hud_buttons "$1")" -lt 500 ] || { keep_logs; fail "the interface did not give way to the spectator frame"; }
    [ "$(region_change "channels_$1" "$1" 800x80+0+520)" -gt 5000 ] || { keep_logs; fail "no spectator frame drawn"; }
}
# The talk: a click on the NPC in view, as talk_to_npc makes it, until its answer comes.
talk_to_npc_again() {
    local talks
    talks=$(dev_count "^# npc: $WATCHER opens the duel channels\$")
    shot aim_npc
    read -r MX MY < <(npc_centre aim_npc)
    [ "$MX" != none ] || { keep_logs; fail "no duel channel NPC in the picture"; }
    click_at "$MX" "$MY"
    wait_until '[ "$(dev_count "^# npc: $WATCHER opens the duel channels\$")" -gt "$talks" ]' 5 || true
    # The walk to the NPC ends before the window is judged.
    wait_walk_over "$WATCHER"
}
# The channel window (237 x 536 at the right of the window) stands in picture $1, which the picture
# before the talk did not show.
channels_drawn() { [ "$(region_change aim_npc "$1" 237x536+563+0)" -gt 20000 ]; }
# The interface is back once the watch ended, in the picture $1.
interface_back() {
    xdotool mousemove --window "$WID" 400 300
    shot_until "$1" '[ "$(hud_buttons "$1")" -gt 1000 ]' 10 || true
    [ "$(hud_buttons "$1")" -gt 1000 ] || { keep_logs; fail "the interface did not come back ($1)"; }
}

watch_channel_0 watching
wait_dev "^# duel: $WATCHER watches \($CHALLENGER and $OTHER\|$OTHER and $CHALLENGER\)\$"
for sub in 7 11 4; do wait_reached "game 170 $sub" 1 "AA $sub"; done
wait_reached "game 170 5" 3 "the bars to the spectator and both duellists, AA 05"
wait_reached "game 7 -1" 1 "the spectator buff, C1 07"
wait_reached "game 170 8" 2 "both duellists told of the spectator, AA 08"
wait_reached "window 63 -1" 1 "the duel channel window"
wait_reached "window 64 -1" 1 "the spectator frame"
wait_reached "window 65 -1" 1 "the spectator list"

# The spectator leaves by the frame's leave button (36 x 29 at 604, 451).
read -r LX LY < <(layout_point 622 465)
for _ in 1 2 3; do
    dev_has "^# duel: $WATCHER stops watching (it left)\$" && break
    click_at "$LX" "$LY"
    wait_until 'dev_has "^# duel: $WATCHER stops watching (it left)\$"' 3 || true
done
wait_dev "^# duel: $WATCHER stops watching (it left)\$"
wait_reached "game 170 9" 1 "the end of the watch, AA 09"
wait_reached "game 170 10" 2 "both duellists told the spectator went, AA 0A"
interface_back left

# It watches again; a blow of the duel reaches its frame: the struck one's gauges shorten. The duel
# goes on to its end, which ends the watch.
watch_channel_0 watching_again
focus "$CHALLENGER_WID"
CLIENT=$CLIENT1
strike_player_until "^# duel: $CHALLENGER scores against $OTHER (1:0)\$"
WID=$WATCHER_WID
xdotool windowraise "$WID"
shot_until struck '[ "$(region_change watching_again struck 800x80+0+520)" -gt 100 ]' 10 || true
changed=$(region_change watching_again struck 800x80+0+520)
echo "changed pixels of the spectator frame after the blow: $changed"
[ "$changed" -gt 100 ] || { keep_logs; fail "the spectator frame did not show the blow"; }
# The other leaves in the middle of the duel: that ends the duel and the watch, and the challenger's
# screen stays as it was, no box over its middle (the result panel's place, 300 x 210 at 170, 120).
focus "$CHALLENGER_WID"
xdotool mousemove --window "$WID" 400 560
MIDDLE=375x262+212+150
shot before_leave
ends=$(reached_this_run game 170 3)
keep_both_logs || fail "a client met a frame it could not read"
kill_own -TERM "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
wait_dev "^# duel: $OTHER and $CHALLENGER end their duel (one left) at "
wait_dev "^# duel: $WATCHER stops watching (the duel ended)\$"
wait_until '[ "$(reached_this_run game 170 3)" -gt "$1" ]' 20 "the challenger was not told the duel's end, AA 03" "$ends"
WID=$CHALLENGER_WID
shot_until after_leave '[ "$(region_change before_leave after_leave "$MIDDLE")" -gt 20000 ]' 3 || true
changed=$(region_change before_leave after_leave "$MIDDLE")
white=$(colour_in after_leave "$MIDDLE" 255,255,255 4)
echo "the challenger's middle after the other left: $changed pixels changed, $white white"
[ "$changed" -lt 20000 ] && [ "$white" -lt 3000 ] || { keep_logs; fail "a box over the middle after the other left"; }
focus "$WATCHER_WID"
interface_back after_duel
grep "^# duel: " "$DEVLOG"

tr -d '\r' <"$WORK/run3/VaskError.log" >"$KEEP/client3.log" || true
! grep -q 'Strange packet' "$KEEP/client3.log" || fail "the spectator's client met a frame it could not read"
kill_own -TERM "$CLIENT1"
wait "$CLIENT1" 2>/dev/null || true
CLIENT=$CLIENT3 CLIENT3=""
close_client
echo "duel_watch: ok"
