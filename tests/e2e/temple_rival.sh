#!/usr/bin/env bash
# A Durizi Ridazi match of two real clients in which the hero binds its rival: the operator opens the
# first temple; the hero and then the rival, of its level band and on the other side, talk to the
# temples' herald and enter; the match starts; the rival steps two tiles aside; the hero turns its event
# skill to the bind, points at the rival and holds Shift with the right button: the dev server takes the
# bind and tells both clients its strike, and the hero's client draws the bind's chain from the hero to
# the rival (effect 217). Pictures in the build folder's e2e_output/temple_rival.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/temple_rival
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The herald a tile east of the start, nothing else in the town and nothing in the temple; nothing on the
# ground. The temple opens 45 s, runs 40 s, shows its result 60 s; three skill points to start. Those times
# pass on a held clock that the script moves once the steps they bound are done: on the real one a loaded
# machine let the open time run out between the two entries. It is held at minute 7 of this hour, when no
# timetable row opens anything.
only_spawns $'0\t233\t126\t125\t3\t0\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
{ grep '^#' "$WORK/run/Data/Server/cursed_temples.txt"; printf 'dusk\t21\t1\t233\t160\t4\t10\t45\t40\t60\t3\t8000\n'; } \
    >"$WORK/cursed_temples.txt"
mv "$WORK/cursed_temples.txt" "$WORK/run/Data/Server/cursed_temples.txt"
EVENT_CLOCK=$(quiet_event_clock) start_devserver
# The rival, of the same band and with the same ticket (sample account 2), in the town first, its
# window on the right: its game slot comes before the hero's, and the dev server serves the slots in
# their order.
second_run
read_sample_account 2
ENTRY_LEVEL=230 hero_with_entry_item Larkspur 6707 1
xdotool windowmove --sync "$WID" 1000 0
RIVAL=$NAME RIVAL_WID=$WID CLIENT2=$CLIENT CLIENT="" OTHER_WID=$WID
RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
read_sample_account
# A hero of the first temple's band (220 to 270) with only the first temple's ticket.
ENTRY_LEVEL=230 hero_with_entry_item Ironvale 6707 1
xdotool windowmove --sync "$WID" 0 0
HERO_WID=$WID HERO_CLIENT=$CLIENT HERO=$NAME
grep -q "^# world: $NAME sees $RIVAL\$" "$DEVLOG" || { keep_logs; fail "$NAME does not see $RIVAL in the town"; }

echo "event dusk start" >"$DEVCONTROL"
wait_dev '^# temple: dusk opens for entry'
xdotool mousemove --window "$WID" 400 20
shot before_talk
# The entry window, 230 x 252 at (205, 80) of the interface.
entry_drawn() { [ "$(region_change before_talk "$1" 287x315+256+100)" -gt 20000 ]; }
open_npc_window "^# temple: $NAME talks to the temples' herald" entry npc_patch_centre entry_drawn ||
    { keep_logs; fail "the herald's talk opened no entry window"; }
grep "^# temple: $NAME talks to the temples' herald (level 230, open)" "$DEVLOG" ||
    { keep_logs; fail "the herald did not take the hero for the open first temple"; }

# Its enter button, 54 wide at (235, 283).
loads=$(dev_count '^gs C[13] F3 12')
read -r BX BY < <(layout_point 262 294)
click_at "$BX" "$BY"
wait_dev "^# temple: $NAME enters dusk on the allied side"
grep "^# world: $NAME goes through gate 160 to world 45 " "$DEVLOG" ||
    { keep_logs; fail "$NAME did not arrive at gate 160 of world 45"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
# The rival talks to the herald and enters in the same way, on the other side.
WID=$RIVAL_WID NAME=$RIVAL CLIENT=$CLIENT2
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 20
shot rival_before_talk
rival_entry_drawn() { [ "$(region_change rival_before_talk "$1" 287x315+256+100)" -gt 20000 ]; }
open_npc_window "^# temple: $NAME talks to the temples' herald" rival_entry npc_patch_centre rival_entry_drawn ||
    { keep_logs; fail "the herald's talk opened no entry window for $RIVAL"; }
loads=$(dev_count '^gs C[13] F3 12')
click_at "$BX" "$BY"
wait_dev "^# temple: $RIVAL enters dusk on the illusion side"
wait_dev_more '^gs C[13] F3 12' "$loads"
# Both arrive on one tile: the rival steps two tiles aside, in reach of the bind (four tiles).
xdotool mousemove --window "$WID" 400 20
shot_until rival_temple '[ "$(view_colours rival_temple)" -gt 500 ]' 20 || true
click_ground "$WID" 500 330 "$RIVAL"
wait_walk_over "$RIVAL"
WID=$HERO_WID NAME=$HERO CLIENT=$HERO_CLIENT
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 20
shot_until temple '[ "$(view_colours temple)" -gt 500 ]' 20 || true
[ "$(view_colours temple)" -gt 500 ] || { keep_logs; fail "the temple's world is not drawn"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6707' "$NAME")" = 0 ] ||
    { keep_logs; fail "the ticket was not used up"; }

# The open time is up and the match starts: the temple's panel (its skill frame and map, 128 x 218 at
# (512, 179)) shows.
echo "clock +45000" >"$DEVCONTROL"
wait_dev '^# temple: dusk starts with 2 players'
see_changed panel temple 160x272+640+224 3000 "temple's panel"

turn_skill() {
    local before=$1 pic=$2
    for _ in 1 2 3 4; do
        xdotool mousemove --window "$WID" 685 267
        sleep 0.3
        xdotool click "$3"
        xdotool mousemove --window "$WID" 400 20
        shot_until "$pic" '[ "$(region_change "$before" "$pic" 12x16+735+260)" -gt 15 ]' 3 && return
    done
    keep_logs
    fail "the wheel did not turn the event skill"
}
turn_skill panel bind_chosen 4
read -r PX PY < <(player_centre bind_chosen)
[ "$PX" != none ] || { keep_logs; fail "$RIVAL is not drawn in the temple for $NAME"; }
# The figure's coloured middle is not always on its box: points round it are tried with the plain right
# button, which the dev server logs as a strike at the rival, until one hits; that point is then the one
# the bind is aimed at. (Outside a duel a blow at a player strikes him, a player kill.)
strikes="^# \(fight: slot [0-9]* strikes [0-9A-F]*, .*: refused\|pk: $NAME strikes $RIVAL for \)"
aimed=""
for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40" "0 40"; do
    set -- $d
    struck=$(dev_count "$strikes")
    xdotool mousemove --window "$WID" $((PX + $1)) $((PY + $2))
    sleep 0.3
    xdotool mousedown 3
    sleep 0.4
    xdotool mouseup 3
    wait_until '[ "$(dev_count "$strikes")" -gt "$struck" ]' 3 && { aimed="$((PX + $1)) $((PY + $2))"; break; }
done
[ -n "$aimed" ] || { keep_logs; fail "$NAME could not point at $RIVAL"; }
MARK=$(reach_lines)
# Shift and the right button on the rival: the bind, on the other side, two points of the three.
bound=0
for try in 1 2 3 4; do
    xdotool mousemove --window "$WID" $aimed
    xdotool keydown shift
    sleep 0.3
    xdotool mousedown 3
    sleep 0.4
    xdotool mouseup 3
    xdotool keyup shift
    if wait_until 'dev_has "^# temple: $NAME uses skill 211 on "' 5; then bound=1; break; fi
    echo "no bind after try $try: $(grep '^# temple: skill 211 ' "$DEVLOG" | tail -1)"
done
[ "$bound" = 1 ] || { keep_logs; fail "$NAME did not bind $RIVAL"; }
wait_until 'made_type_since "$MARK" effect 217' 20 ||
    { keep_logs; fail "the bind drew no chain to $RIVAL (effect 217): $(made_since "$MARK")"; }
shot bound
keep_logs
close_client
echo "temple_rival: ok"
