#!/usr/bin/env bash
# The spells and blows of the first classes, cast as their casters cast them, and the monsters whose
# own blows make the same effects. One new hero beside a monster that never strikes back enters as
# each class with its skills on the hot keys its options saved: each key chooses a skill and a right
# click on the monster casts it, the dev server logs the request and the client makes the skill's
# effects. As class 0: the rime spear's ice on the monster, the cinder gyre's storm, the pyre wheel's
# two circles, the gale disc, the flame tongue, the falling stars, the hoarfrost veil's ice shells and
# the flame lance's poison cloud. As class 1 with a sword: the whirling edge's thrown blade with its
# arms, the quake blow's blow with its ground pieces, flash and tail, and the closing rush's blades.
# Last the hero stands among monsters that strike: the bolt thrower, the fire caller and the storm
# lord, whose blows make their bolts and flames. The reach log names what each made.
# Pictures in the build folder's e2e_output/skill_casts_spells.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_casts_spells
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Runewright
close_client
stop_devserver

leave() {
    keep_logs
    close_client
    stop_devserver
}
# The effects, particles and ribbons the client made since the line $1 of its reach log.
made_since() { tail -n "+$(($1 + 1))" "$VASK_REACH_LOG" | grep '^\(effect\|particle\|ribbon\) ' | sort -u | tr '\n' ' '; }
reach_lines() { wc -l <"$VASK_REACH_LOG"; }
# The saved options that put the skills $@ on the hot keys 1, 2, ... (ten keys, FFFF for none; then
# automatic attack on and no item keys).
keys_block() {
    local block=FFFF n=1 skill
    for skill in "$@"; do block+=$(printf '%04X' "$skill") n=$((n + 1)); done
    while [ "$n" -lt 10 ]; do block+=FFFF n=$((n + 1)); done
    echo "${block}09FFFFFF00FF00000000"
}
# The client of this entry (its reach log from $SESSION on) made each "kind type sub-type" after $1.
SESSION=0
session_made() {
    local what=$1 line
    shift
    for line in "$@"; do
        wait_until 'tail -n "+$((SESSION + 1))" "$VASK_REACH_LOG" | grep -qx "$1"' 15 "" "$line" ||
            { keep_logs; fail "the client made no $line for $what: $(made_since "$SESSION")"; }
    done
}
# The hero enters as class $1 with the skills of the rows after it, each "skill:effect[,effect...]"
# (an effect "kind/type/sub-type"): the key of each chooses it, a right click on the monster sends its
# request (any code naming the skill first) and the client makes each effect named.
cast_each() {
    local class=$1 key=1 row skill bytes line skills=() made
    shift
    for row in "$@"; do skills+=("${row%%:*}"); done
    store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block "${skills[@]}")')" "$NAME"
    SESSION=$(reach_lines)
    enter_with_skill "$class" "${skills[*]}" 30 "class_$class"
    for row in "$@"; do
        skill=${row%%:*}
        bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
        xdotool key "$key"
        key=$((key + 1))
        cast_on_monster "^gs C[13] .. -- \\[$bytes " ||
            { keep_logs; fail "skill $skill sent no request: $(grep '^gs C[13] ' "$DEVLOG" | tail -3)"; }
        echo "skill $skill: $(grep -- "^gs C[13] .. -- \[$bytes " "$DEVLOG" | tail -1)"
        made=()
        IFS=, read -ra made <<<"${row#*:}"
        for line in "${made[@]}"; do session_made "skill $skill" "${line//\// }"; done
        shot "cast_$skill"
    done
    echo "class $class made: $(made_since "$SESSION")"
    leave
    store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"
}

cast_each 0 7:effect/228/0,effect/237/0 8:effect/242/0 10:effect/238/0,effect/239/0 11:effect/241/0 \
    12:effect/32089/0 13:effect/292/0 39:effect/315/0,effect/315/1 1:effect/230/0
# The knight's blows but the whirling edge need a weapon in the right hand: a sword.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
cast_each 1 41:effect/290/0,effect/291/0 42:effect/301/0,effect/302/0,effect/310/0,effect/311/0 \
    78:effect/415/0,effect/416/0
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"

# Monsters that strike the hero from around it, each blow told as a cast: the bolt thrower's bolt
# (effect 273), the fire caller's rain of flames on the hero (32149) and the storm lord's falling
# bolts (313) with the whirls they leave (312).
printf '0\t54\t152\t125\t3\t600\t0\n0\t70\t148\t125\t3\t600\t0\n0\t73\t150\t127\t3\t600\t0\n' \
    >"$WORK/run/Data/Server/spawns.txt"
for type in 54 70 73; do printf '%s\t2\t5000\t1\t1\t2\t0\t1500\t30\t12\t0\t0\t0\t0\n' "$type"; done \
    >"$WORK/run/Data/Server/monsters.txt"
for type in 54 70 73; do printf '%s\t1\n' "$type"; done >"$WORK/run/Data/Server/monster_casts.txt"
SESSION=$(reach_lines)
MONSTER_STRIKES=1 enter_with_skill 1 "" 30 struck
wait_dev '^# fight: monster 0202 casts skill 1 at '
session_made "the monsters' blows" "effect 273 0" "effect 32149 0" "effect 313 1" "effect 312 1"
shot struck
echo "the monsters made: $(made_since "$SESSION")"
leave

echo "skill_casts_spells: ok"
