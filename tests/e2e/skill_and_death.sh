#!/usr/bin/env bash
# A fight with two monsters, then a death: a new class 0 hero enters with its class's skills from the
# dev server between two monsters. It clicks the weak one east of it until the dev server logs its
# kill, then a right click on the other, west of it, uses the class's first skill: the request names
# that monster, the dev server's hit does too, its life bar shows over its head and the mana gauge
# empties in part. That monster's blows kill the hero, who lies a while and comes back at the town's
# revival place, where the client reports it standing, its life full again.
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
# The hero stands in the view's middle: the east monster is drawn right of it, the west one left.
MIDDLE_X=400

# Monster 0200 east of the hero falls to a few blows and cannot reach it (range 0), dropping nothing.
# Monster 0201 on the tile west of it has life for many blows and kills a new hero in a few of its
# own. No monster moves, and their blows wait until the skill was seen: on a slow machine they killed
# the hero before it could cast.
WEAK=$'0\t2\t20\t1\t1\t0\t0\t3000\t30\t0\t0\t0\t0\t0'
STRONG=$'1\t2\t4000\t12\t15\t1\t0\t3000\t30\t12\t0\t0\t0\t0'
MONSTER_STRIKES=0 WANDER_MS=0 enter_beside_monster Cindervale "$WEAK"$'\n'"$STRONG" entered $'0\t1\t149\t125\t3\t60\t0'

blows_at_first() { dev_count '^gs C1 11 -- \[02 00 '; }
kill_by_clicks 0200 "$MIDDLE_X" 800
echo "blows at the first monster: $(blows_at_first)"
[ "$(blows_at_first)" -ge 2 ] || { keep_logs; fail "the first monster died of fewer blows than its life takes"; }
kill_gave_experience "$NAME" "the first monster's kill"

# Then the second: the class's first skill is the selected one, and a right click on the monster uses
# it. The monster is looked for in a new picture before each try. The hero casts on while it has the
# mana: only what came before the first hit tells of the request that made it.
SKILL_HIT='^# fight: skill [0-9]* of slot [0-9]* hits monster 0201 for '
xdotool mousemove --window "$WID" 400 20
shot before_skill
for try in $(seq 1 8); do
    dev_has "$SKILL_HIT" && break
    shot "aim_$try"
    IFS='x+' read -r w h x y <<<"$(largest_creature_box "aim_$try" 0 "$MIDDLE_X")"
    [ -n "$w" ] || { keep_logs; fail "the monster west of $NAME is not drawn"; }
    MX=$((x + w / 2)) MY=$((y + h / 2))
    right_click_at "$MX" "$MY"
    xdotool mousemove --window "$WID" 400 20
    wait_until 'dev_has "$SKILL_HIT"' 3 || true
done
hit_at=$(grep -n "$SKILL_HIT" "$DEVLOG" | head -1 | cut -d: -f1)
[ -n "$hit_at" ] || { keep_logs; fail "no skill hit on the monster west of $NAME: $(grep '^gs C[13] 19 \|^# fight: skill ' "$DEVLOG")"; }
head -n "$hit_at" "$DEVLOG" | grep '^gs C[13] 19 \|^# fight: skill '
request=$(head -n "$hit_at" "$DEVLOG" | grep '^gs C[13] 19 ' | tail -1)
echo "$request" | grep -q '^gs C[13] 19 -- \[.. .. 02 01\]$' || { keep_logs; fail "the skill request did not name the monster west of $NAME"; }
[ "$(grep -n '^gs C[13] 19 ' "$DEVLOG" | head -1 | cut -d: -f1)" -gt "$(dev_last '^# fight: monster 0200 killed by slot ')" ] ||
    { keep_logs; fail "the skill request came before the first monster's kill"; }
dev_has "$SKILL_HIT[1-9]" || { keep_logs; fail "the skill did no damage"; }
! dev_has '^gs C[13] 19 -- \[.. .. 02 00\]$' && ! dev_has '^# fight: skill .* hits monster 0200 ' ||
    { keep_logs; fail "a skill went to the first monster"; }
# Struck, the monster shows its life bar over its head, which it did not before.
! bar_over before_skill "$MX" "$MY" || { keep_logs; fail "a life bar stood over the second monster before the skill"; }
shot_until struck 'bar_over struck "$MX" "$MY"' 10 || true
bar_over struck "$MX" "$MY" || { keep_logs; fail "no life bar over the monster the skill struck (at $MX,$MY)"; }
echo "the second monster's life bar, its background ${BW}x$BH+$BX+$BY, over its middle at $MX,$MY"
shot_until cast '[ "$(region_change before_skill cast "$MANA")" -gt 20 ]' 10 || true
mana_n=$(region_change before_skill cast "$MANA")
echo "the mana gauge changed by $mana_n pixels with the skill"
[ "$mana_n" -gt 20 ] || { keep_logs; fail "the mana gauge did not change with the skill"; }
echo "strikes on" >"$DEVCONTROL"
wait_dev '^# control: monsters strike again$'

# Killed, the hero lies a while and comes back at the revival place.
reports=$(dev_count "^# world: $NAME stands at $REVIVE_AT\$")
wait_until 'dev_has "^# fight: $NAME is killed by monster 0201\$"' 30 "the monster did not kill $NAME"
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
