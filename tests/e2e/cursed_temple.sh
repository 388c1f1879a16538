#!/usr/bin/env bash
# A Durizi Ridazi match with a real client: the operator opens the first temple; the hero of its level
# band talks to the temples' herald and the entry window opens; its enter button takes the ticket in and
# the hero arrives in the temple's world 45; the match starts and the temple's own panel shows; the hero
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
# ground. The temple opens 45 s, runs 40 s, shows its result 60 s; three skill points to start.
only_spawns $'0\t233\t126\t125\t3\t0\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
{ grep '^#' "$WORK/run/Data/Server/cursed_temples.txt"; printf 'dusk\t21\t1\t233\t160\t4\t10\t45\t40\t60\t3\t8000\n'; } \
    >"$WORK/cursed_temples.txt"
mv "$WORK/cursed_temples.txt" "$WORK/run/Data/Server/cursed_temples.txt"
start_devserver
read_sample_account
# A hero of the first temple's band (220 to 270) with only the first temple's ticket.
ENTRY_LEVEL=230 hero_with_entry_item Ironvale 6707 1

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
xdotool mousemove --window "$WID" 400 20
shot_until temple '[ "$(view_colours temple)" -gt 500 ]' 20 || true
[ "$(view_colours temple)" -gt 500 ] || { keep_logs; fail "the temple's world is not drawn"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6707' "$NAME")" = 0 ] ||
    { keep_logs; fail "the ticket was not used up"; }

# The match starts: the temple's panel (its skill frame and map, 128 x 218 at (512, 179)) shows.
wait_dev_within 60 '^# temple: dusk starts with 1 players'
see_changed panel temple 160x272+640+224 3000 "temple's panel"

# Shift and the right button: the event skill, the shield, on the hero itself; the answer frees the
# hero to cast again (a second use is sent).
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
wait_dev_within 60 '^# temple: dusk ends 0 to 0, nobody wins, 1 players'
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
