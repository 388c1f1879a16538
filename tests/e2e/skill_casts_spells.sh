#!/usr/bin/env bash
# The spells and blows of the first classes, cast as their casters cast them, and the monsters whose
# own blows make the same effects. One new hero beside a monster that never strikes back enters as
# each class with its skills on the hot keys its options saved: each key chooses a skill and a right
# click on the monster casts it, the dev server logs the request and the client makes the skill's
# effects. As class 0: the rime spear's ice on the monster, the cinder gyre's storm, the pyre wheel's
# two circles, the gale disc, the flame tongue, the falling stars, the hoarfrost veil's ice shells and
# the flame lance's poison cloud. As class 1 with a sword: the whirling edge's thrown blade with its
# arms, the quake blow's blow with its ground pieces, flash and tail, the closing rush's blades and the
# spinning reap's launcher. As class 2 with a bow the gilded shot. Then the hero stands among monsters
# that strike and takes two buffs from the operator, meets the horned beast in the new town, and last
# strikes a figure dead, which bursts. The reach log names what each made.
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
# The client of this entry (its reach log from $SESSION on) made each "kind type sub-type" after $1.
SESSION=0
session_made() {
    local what=$1 line
    shift
    for line in "$@"; do
        wait_until 'made_match_since "$SESSION" "$1"' 15 "" "$line" ||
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
# The knight's blows but the whirling edge need a weapon in the right hand: a sword; the spinning reap
# a strength of 596.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
store_sql 'UPDATE characters SET strength = 600 WHERE name = ?' "$NAME"
cast_each 1 41:effect/290/0,effect/291/0 42:effect/301/0,effect/302/0,effect/310/0,effect/311/0 \
    78:effect/415/0,effect/416/0 55:effect/32039/0
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
# The archer's gilded shot, told back on the monster, strikes it with its glints (32131, sub-type 3).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
cast_each 2 234:effect/32131/3
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"

# Monsters that strike the hero from around it, each blow told as a cast: the bolt thrower's bolt
# (effect 273), the fire caller's rain of flames on the hero (32149), the storm lord's falling bolts
# (313) with the whirls they leave (312), the saw trap's blade (259), the fire trap's flame (32072), and
# the lightning blow (skill 17, told as a skill the monster used on the hero) of the horned warrior
# (32054) and of the yeti, who throws a snowball (262) that bursts into its pieces (263, 264). The
# operator then gives the hero the buff of the reflecting shield, whose mirror (316) each blow from a
# monster facing it makes, and buff 85, the orb of embers (223, sub-type 2).
printf '0\t%s\t%s\t%s\t3\t600\t0\n' 54 152 125 70 148 125 73 150 127 0 150 123 19 152 127 100 148 123 102 148 127 \
    >"$WORK/run/Data/Server/spawns.txt"
for type in 54 70 73 0 19 100 102; do printf '%s\t2\t5000\t1\t1\t2\t0\t1500\t30\t12\t0\t0\t0\t0\n' "$type"; done \
    >"$WORK/run/Data/Server/monsters.txt"
printf '%s\t%s\n' 54 1 70 1 73 1 100 1 102 1 >"$WORK/run/Data/Server/monster_casts.txt"
printf '%s\t%s\n' 0 17 19 17 >"$WORK/run/Data/Server/monster_magic.txt"
SESSION=$(reach_lines)
MONSTER_STRIKES=1 enter_with_skill 1 "" 30 struck
wait_dev '^# fight: monster 0202 casts skill 1 at '
session_made "the monsters' blows" "effect 273 0" "effect 32149 0" "effect 313 1" "effect 312 1" "effect 259 0" \
    "effect 32072 0" "effect 32054 0" "effect 262 0" "effect 263 0"
for buff in 4 85; do
    echo "buff $NAME $buff 600" >"$DEVCONTROL"
    wait_dev "^# buff: $NAME gets buff $buff for 600 s"
done
session_made "the buffs" "effect 316 0" "effect 223 2"
shot struck
echo "the monsters made: $(made_since "$SESSION")"
leave

# In the new town (world 51) the horned beast's lightning blow, used on the hero, throws its boulder
# (258), which bursts into its pieces there.
printf '51\t424\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '424\t2\t5000\t1\t1\t2\t0\t1500\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
printf '424\t17\n' >"$WORK/run/Data/Server/monster_magic.txt"
rm -f "$WORK/run/Data/Server/monster_casts.txt"
: >"$WORK/run/Data/Server/class_skills.txt"
store_place "$NAME" 51 150 125 3 || fail "no $NAME in the store to place"
SESSION=$(reach_lines)
MONSTER_STRIKES=1 start_devserver
start_and_log_in
enter_world new_town
dev_has "^# world: $NAME enters world 51 at 150,125\$" || { keep_logs; fail "$NAME did not enter world 51"; }
wait_dev '^# fight: monster 0200 casts spell 17 at '
session_made "the horned beast's blow" "effect 258 0"
shot new_town_boulder
leave

# A figure (monster type 236, shown on the player's body) bursts into its pieces (effects 260 and 261)
# when it dies: the knight's whirling edge, cast on the grass beside the hero, strikes it.
printf '0\t236\t151\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '236\t2\t1\t1\t1\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
rm -f "$WORK/run/Data/Server/monster_magic.txt"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
SESSION=$(reach_lines)
enter_with_skill 1 41 30 figure
for try in 1 2 3 4; do
    right_click_at 330 330
    xdotool mousemove --window "$WID" 400 20
    wait_until 'dev_has "^# fight: monster 0200 killed by slot "' 4 && break
done
wait_dev '^# fight: monster 0200 killed by slot '
session_made "the figure's death" "effect 260 0" "effect 261 0"
shot figure_burst
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"

echo "skill_casts_spells: ok"
