#!/usr/bin/env bash
# A Durizi Ridazi match with real clients: the operator opens the first temple; the hero of its level
# band talks to the temples' herald and the entry window opens; its enter button takes the ticket in and
# the hero arrives in the temple's world 45, a rival after it; the match starts and the temple's own
# panel shows; the hero aims the bind at the rival, who leaves before the answer; the hero then
# holds Shift and uses its event skill, the shield, on itself, answered; the time runs out and the result
# board shows; its close button sends the hero home to the town. Pictures in the build folder's
# e2e_output/cursed_temple.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/cursed_temple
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

# The rival leaves between the hero's event skill and its answer. The wheel over the skill frame's
# picture (at 685, 267 of the window) turns the event skill, up to the next: the bind. The frame shows
# the chosen skill's cost in red left of the points (at 735, 260); a turn the loaded client missed is
# made again until that digit changed.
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
# What the dev server has not read yet of the game connection of client $1.
unread_of() {
    local port
    port=$(ss -tnpH "dport = :$GPORT" | grep "pid=$1," | awk '{ split($4, a, ":"); print a[2] }' | head -1)
    [ -n "$port" ] || fail "no game connection of client $1"
    ss -tnH "sport = :$GPORT and dport = :$port" | awk '{ print $2 }' | head -1
}
unread() { unread_of "$CLIENT"; }
# The dev server is held (its kernel keeps what comes unread) while the hero aims the bind at the rival
# and the rival's client ends; run again, it serves the slots in order: the rival's end takes it out of
# the hero's view, then the bind is refused with an answer naming a target the hero's client no
# longer has, which must free the hero to cast again.
# The figure's coloured middle is not always on its box: points round it are tried with the plain right
# button, which the dev server logs as a refused strike at the rival, until one hits; the rival's tile
# is then the hero's target tile, from which the bind reaches.
# (Outside a duel a blow at a player strikes him, a player kill: that is logged as his strike.)
strikes="^# \(fight: slot [0-9]* strikes [0-9A-F]*, .*: refused\|pk: $NAME strikes $RIVAL for \)"
aimed=0
for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40" "0 40"; do
    set -- $d
    struck=$(dev_count "$strikes")
    xdotool mousemove --window "$WID" $((PX + $1)) $((PY + $2))
    sleep 0.3
    xdotool mousedown 3
    sleep 0.4
    xdotool mouseup 3
    wait_until '[ "$(dev_count "$strikes")" -gt "$struck" ]' 3 && { aimed=1; break; }
done
[ "$aimed" -eq 1 ] || { keep_logs; fail "$NAME could not point at $RIVAL"; }
# The rival's client is held first, and the server reads what it sent: at its end the server finds
# nothing but the end on its connection.
kill -STOP "$CLIENT2"
wait_until '[ "$(unread_of "$CLIENT2")" = 0 ]' 10 "the dev server did not read the rival's last frames"
kill -STOP "$SERVER"
queued=$(unread)
# Shift is held a moment before the press, as a player holds it; the press is held until the bind's
# nine bytes (C1 BF 02) lie unread.
xdotool keydown shift
sleep 0.5
xdotool mousedown 3
wait_until '[ "$(unread)" -ge $((queued + 9)) ]' 10 || true
sleep 0.4
xdotool mouseup 3
xdotool keyup shift
kill -KILL "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
kill -CONT "$SERVER"
wait_dev "^# temple: skill 211 of $NAME on [0-9A-F]* refused: the target is in no match"
gone=$(grep -n "^# world: $NAME loses $RIVAL\$" "$DEVLOG" | head -1 | cut -d: -f1)
refused=$(grep -n "^# temple: skill 211 of $NAME on " "$DEVLOG" | head -1 | cut -d: -f1)
[ -n "$gone" ] && [ "$gone" -lt "$refused" ] ||
    { keep_logs; fail "$RIVAL did not leave the view of $NAME before the bind's answer"; }
wait_until '[ "$(reached_this_run game 191 2)" -ge 1 ]' 20 "the bind's answer did not reach $NAME"
# The wheel turned down is the shield again.
turn_skill bind_chosen shield_chosen 5

# Shift and the right button: the event skill, the shield, on the hero itself, sent although the bind's
# target had gone; its answer frees the hero to cast again (a second use is sent).
used=0
for try in 1 2 3 4 5 6; do
    xdotool keydown shift
    right_click_at 400 330
    xdotool keyup shift
    if wait_until '[ "$(dev_count "^# temple: $NAME uses skill 210 on ")" -gt "$used" ]' 5; then
        used=$(dev_count "^# temple: $NAME uses skill 210 on ")
        [ "$used" -ge 2 ] && break
    else
        echo "no skill use after try $try"
    fi
done
[ "$used" -ge 2 ] || { keep_logs; fail "the event skill was used $used times, not twice"; }
grep "^# temple: $NAME uses skill 210 on .*, 1 skill points left" "$DEVLOG" ||
    { keep_logs; fail "the shields did not cost their points"; }

# The time runs out: the result board, 230 x 282 at (205, 120), shows.
echo "clock +40000" >"$DEVCONTROL"
wait_dev '^# temple: dusk ends 0 to 0, nobody wins, 1 players'
xdotool mousemove --window "$WID" 400 20
see_changed board panel 287x352+256+150 20000 "result board"

# Its close button, 54 wide at (293, 365), sends the hero home.
loads=$(dev_count '^gs C[13] F3 12')
read -r BX BY < <(layout_point 320 375)
click_at "$BX" "$BY"
wait_dev "^# temple: $NAME closes the board and leaves dusk"
grep "^# world: $NAME goes through gate 4 to world 0 " "$DEVLOG" || { keep_logs; fail "$NAME was not sent home"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
shot_until home '[ "$(view_colours home)" -gt 500 ]' 20 || true
keep_logs
close_client
echo "cursed_temple: ok"
