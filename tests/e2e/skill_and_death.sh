#!/usr/bin/env bash
# A skill in a fight, then a death: a new class 0 hero enters with its class's skills from the dev
# server, a right click on the monster beside it uses the first (the request and its mana reach the
# dev server, the mana gauge empties in part); the monster's blows kill the hero, who lies a while and
# comes back at the town's revival place, where the client reports it standing, its life full again.
# Pictures in the build folder's e2e_output/skill_and_death.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_and_death
rm -rf "$KEEP"
mkdir -p "$KEEP"
REVIVE_AT=140,115
# The gauges: the interface frame's 640 x 480 layout times 1.25.
LIFE=60x58+196+540
MANA=60x58+544+540

# The monster beside the hero has life for many blows and kills a new hero in a few of its own. Its
# blows wait until the skill was seen: on a slow machine they killed the hero before it could cast.
MONSTER_STRIKES=0 enter_beside_monster Cindervale $'0\t2\t4000\t12\t15\t1\t0\t3000\t30\t12\t0\t0\t0\t0' entered

shot before_skill
box=$(largest_creature_box before_skill)
[ -n "$box" ] || { keep_logs; fail "the monster is not drawn beside $NAME"; }
read -r w h x y < <(echo "$box" | awk -F'[x+]' '{ print $1, $2, $3, $4 }')
echo "the monster is drawn in $box"
# The class's first skill is the selected one: a right click on the monster uses it. The monster is
# looked for again before each try: it moves as it strikes.
skills=$(dev_count '^gs C[13] 19 ')
for try in $(seq 1 8); do
    [ "$(dev_count '^gs C[13] 19 ')" -gt "$skills" ] && break
    if [ "$try" -gt 1 ]; then
        shot aim
        box=$(largest_creature_box aim)
        [ -n "$box" ] && read -r w h x y < <(echo "$box" | awk -F'[x+]' '{ print $1, $2, $3, $4 }')
    fi
    xdotool mousemove --window "$WID" $((x + w / 2)) $((y + h / 2))
    sleep 0.3
    xdotool mousedown 3
    sleep 0.4
    xdotool mouseup 3
    sleep 1
done
grep '^gs C[13] 19 ' "$DEVLOG" | tail -1 || true
[ "$(dev_count '^gs C[13] 19 ')" -gt "$skills" ] || { keep_logs; fail "a right click on the monster used no skill"; }
! dev_has '^# fight: skill .* refused' || { keep_logs; fail "the dev server refused the skill: $(grep 'refused' "$DEVLOG")"; }
xdotool mousemove --window "$WID" 400 20
shot_until cast '[ "$(region_change before_skill cast "$MANA")" -gt 20 ]' 10 || true
mana_n=$(region_change before_skill cast "$MANA")
echo "the mana gauge changed by $mana_n pixels with the skill"
[ "$mana_n" -gt 20 ] || { keep_logs; fail "the mana gauge did not change with the skill"; }
echo "strikes on" >"$DEVCONTROL"
wait_dev '^# control: monsters strike again$'

# Killed, the hero lies a while and comes back at the revival place.
reports=$(dev_count "^# world: $NAME stands at $REVIVE_AT\$")
for _ in $(seq 1 150); do dev_has "^# fight: $NAME is killed by monster 0200\$" && break; sleep 0.2; done
dev_has "^# fight: $NAME is killed by monster 0200\$" || { keep_logs; fail "the monster did not kill $NAME"; }
shot dead
wait_dev "^# world: $NAME revives at $REVIVE_AT\$"
wait_dev_more "^# world: $NAME stands at $REVIVE_AT\$" "$reports"
shot_until revived '[ "$(region_change dead revived "$LIFE")" -gt 40 ]' 10 || true
life_n=$(region_change dead revived "$LIFE")
echo "the life gauge changed by $life_n pixels with the revival"
[ "$life_n" -gt 40 ] || { keep_logs; fail "the life gauge did not fill again with the revival"; }
keep_logs
close_client
echo "skill_and_death: ok"
