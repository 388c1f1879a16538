#!/usr/bin/env bash
# The charge let go by the left button: a class-0 hero holds the right button over a monster that
# never strikes, and the dev server raises the charge; with the right button still down the player
# opens the move list (M) and presses the left button on its panel. The window takes that press, so
# the hero's own click is skipped, and the skill step lets the charge go: the dev server logs the
# release while the right button is still held.
# Pictures in the build folder's e2e_output/charge_release.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/charge_release
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Chargehand
close_client
stop_devserver

enter_with_skill 0 40 30 charge
shot charge_aim
read -r mx my < <(creature_centre charge_aim)
[ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
xdotool mousemove --window "$WID" "$mx" "$my"
sleep 0.3
xdotool mousedown 3
wait_dev '^# charge: slot [0-9]* charged to level 1$' || { xdotool mouseup 3; keep_logs; fail "the held right button charged nothing"; }
# The move list over the left of the view, opened with the button still down.
xdotool key m
shot_until list '[ "$(dark_in list 170x400+10+30)" -gt 50000 ]' 10 ||
    { xdotool mouseup 3; keep_logs; fail "M did not open the move list during the charge"; }
! dev_has '^# charge: slot [0-9]* lets go ' || { xdotool mouseup 3; keep_logs; fail "the charge went before the left press"; }
# A press on the panel below its rows, which moves nobody.
moves=$(dev_count '^gs C1 8E 02 ')
xdotool mousemove --window "$WID" 150 420
# The client sees the pointer over the panel before the press.
client_worked $((CLOCK_TICKS / 4))
xdotool mousedown 1
wait_dev '^# charge: slot [0-9]* lets go at level [1-3]$' || { xdotool mouseup 1 mouseup 3; keep_logs; fail "the left press on the move list did not let the charge go"; }
xdotool mouseup 1
grep '^# charge: ' "$DEVLOG"
xdotool mouseup 3
[ "$(dev_count '^gs C1 8E 02 ')" = "$moves" ] || { keep_logs; fail "the press on the panel asked for a move"; }
shot released
keep_logs
close_client
stop_devserver
echo "charge_release: ok"
