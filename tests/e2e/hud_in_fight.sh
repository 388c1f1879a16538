#!/usr/bin/env bash
# The interface frame follows a fight: a monster placed next to the hero's start tile strikes it, and
# the life gauge drops; the hero strikes the monster down, and the experience bar grows. The dev server
# runs with its monster strikes on and a world of that one monster. Pictures in the build folder's
# e2e_output/hud_in_fight.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hud_in_fight
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The monster beside the hero strikes a few points every second and a half from one tile, each blow
# cast with its skill 4, and one blow of a new hero fells it. The first picture, taken on entering, is
# from before the monster came into view.
printf '0\t4\n' >"$WORK/run/Data/Server/monster_casts.txt"
enter_beside_monster Brackenrow $'0\t2\t1\t2\t3\t1\t0\t1500\t30\t12\t0\t0\t0\t0' entered

# The gauges and the bar in the 800 x 600 window: the interface frame's 640 x 480 layout times 1.25.
LIFE=60x58+196+540
EXPERIENCE=790x8+2+591

# Struck: the life gauge empties in part (the dev server sends each blow's life left).
shot_until struck '[ "$(region_change entered struck "$LIFE")" -gt 40 ]' 20 || true
life_n=$(region_change entered struck "$LIFE")
echo "the life gauge changed by $life_n pixels under the monster's strikes"
[ "$life_n" -gt 40 ] || { keep_logs; fail "the life gauge did not change while the monster struck $NAME"; }
# Its blows came cast with its skill, and the client took the cast.
wait_dev "^# fight: monster 0200 casts skill 4 at $NAME\$"
wait_until '[ "$(reach_count game 105 -1)" -gt 0 ]' 10 "the client got no monster's skill"

# The hero strikes the monster: a click on its figure, press and release in different frames, until
# the dev server tells of the kill.
shot before_kill
box=$(largest_creature_box before_kill)
[ -n "$box" ] || { keep_logs; fail "the monster is not drawn beside $NAME"; }
read -r w h x y < <(echo "$box" | awk -F'[x+]' '{ print $1, $2, $3, $4 }')
echo "the monster is drawn in $box"
for _ in $(seq 1 8); do
    dev_has '^# fight: monster .* killed by slot ' && break
    xdotool mousemove --window "$WID" $((x + w / 2)) $((y + h / 2))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.4
    xdotool mouseup 1
    sleep 1
done
dev_has '^# fight: monster .* killed by slot ' || { keep_logs; fail "$NAME did not strike the monster down"; }
wait_dev "^# fight: $NAME gains 30 experience "
xdotool mousemove --window "$WID" 400 20
shot_until killed '[ "$(region_change before_kill killed "$EXPERIENCE")" -gt 60 ]' 10 || true
exp_n=$(region_change before_kill killed "$EXPERIENCE")
echo "the experience bar changed by $exp_n pixels with the kill"
[ "$exp_n" -gt 60 ] || { keep_logs; fail "the experience bar did not grow with the kill"; }
keep_logs
close_client
echo "hud_in_fight: ok"
