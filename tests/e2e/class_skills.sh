#!/usr/bin/env bash
# Class skills as their casters use them: one new hero, stored as a monk (base class 6) and then as a
# class-2 archer with a bow, enters again and again two tiles from a monster that does not strike, each
# time with one skill of its class from the dev server, which a right click on the monster casts. The
# monk's lunge goes to the dev server naming the monster, bursts into the wolf heads that speed the
# caster and pushes the monster back a tile; its gale, a straight attack on the monster, throws a punch
# and is told back; its combo asks which monsters it goes to and flies at the one named; its rending
# arc, with the class's weapon in hand, starts its giant swing. Each of the archer's skills sends its
# request; one cast on its tile strikes the monster and is named back, and one leaves its state on the
# hero, ended later. As class 0 the hero holds a charge over the monster, told its level, and drinks a
# draught of speed; wearing the ring of guises, as a class with no skills, it is shown as a monster and
# its skill box stays bare. The client's reach log names the effects made and the messages taken.
# Pictures in the build folder's e2e_output/class_skills.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/class_skills
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Galewright
close_client
stop_devserver

# Lines of the script's reach log naming the effect $1 of sub-type $2 (one a client that made it).
effect_count() { reach_count effect "$1" "$2"; }
# Closed, stopped, to enter again.
leave() {
    close_client
    stop_devserver
}
# The monk enters with skill $1 (the picture $2) and casts it on the monster: the dev server logs a
# request matching $3, and the client makes the effect $4 of sub-type $5 once more than before.
monk_casts() {
    local made
    made=$(effect_count "$4" "$5")
    enter_with_skill 6 "$1" 30 "$2"
    cast_on_monster "$3" ||
        { keep_logs; fail "a right click on the monster did not cast skill $1: $(grep '^gs C[13] \(19\|4A\) ' "$DEVLOG" | tail -3)"; }
    wait_until '[ "$(effect_count "$1" "$2")" -gt "$3" ]' 20 "" "$4" "$5" "$made" ||
        { keep_logs; fail "skill $1 made no effect $4 $5: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"; }
    shot "$2_cast"
}

# The monk: the lunge (260), its request naming the monster, then the burst's two wolf heads.
second=$(effect_count 582 2)
monk_casts 260 monk '^gs C[13] 19 -- \[01 04 02 00' 582 1
[ "$(effect_count 582 2)" -gt "$second" ] || { keep_logs; fail "the lunge made the first wolf head, not the second"; }
# The lunge's blow pushes the monster a tile on east of the tile the monk dashed to: the client is
# told and glides it there.
wait_dev '^# fight: monster 0200 is pushed back to 153,125$'
wait_until '[ "$(reach_count game 21 -1)" -gt 0 ]' 10 "the client was not told the monster's push-back"
leave
# The gale (261): a straight attack on the monster and its first punch; the dev server tells it back.
monk_casts 261 monk_gale '^gs C[13] 4A -- \[01 05 00 02 00' 589 0
wait_until '[ "$(reach_count game 74 -1)" -gt 0 ]' 10 "the client was not told the monk's straight attack"
leave
# The combo (263) asks the dev server for its targets first: the one monster, named back to the client.
enter_with_skill 6 263 30 monk_combo
cast_on_monster '^gs C[13] 4B -- \[01 07 02 00' ||
    { keep_logs; fail "the combo asked no targets: $(grep '^gs C[13] 4[AB] ' "$DEVLOG" | tail -3)"; }
wait_dev '^# fight: skill 263 of slot [0-9]* goes to 1 monsters$'
wait_until '[ "$(reach_count game 75 -1)" -gt 0 ]' 10 "the client got no answer naming the combo's targets"
# In the combo's own action the hero flies at the targets named, a strike request for each once the
# action's ticks have run: the first goes to the monster.
wait_dev '^gs C[13] 19 -- \[01 07 02 00\]$'
shot monk_combo_cast
leave
# The rending arc (262) needs the class's weapon in the right hand: it starts its giant swing.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
shed=$(( $(effect_count 595 4) + $(effect_count 595 6) ))
monk_casts 262 monk_arc '^gs C[13] 4A -- \[01 06 00 02 00' 32468 0
# Past the swing's sixth frame its first blow's wolf head sheds the small heads (which hurry the monk on).
wait_until '[ "$(effect_count 595 4)" -gt 0 ] && [ "$(effect_count 595 6)" -gt 0 ] &&
    [ $(( $(effect_count 595 4) + $(effect_count 595 6) )) -gt "$shed" ]' 10 "the giant swing's wolf head shed no heads"
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"

# The archer, a bow in its left hand and arrows in its right, casts each of its skills on the monster;
# a skill on the hero names the hero's own key, so only the skill is matched.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
for skill in 77 53 205 235 76; do
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    enter_with_skill 2 "$skill" 30 "archer_$skill"
    cast_on_monster "^gs C[13] \\(19\\|1E\\) -- \\[$bytes " ||
        { keep_logs; fail "skill $skill sent no request: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    echo "skill $skill: $(grep "^gs C[13] \(19\|1E\) -- \[$bytes " "$DEVLOG" | tail -1)"
    # A skill cast on the hero's tile strikes the monster two tiles off and names it back; the archer's
    # volley (53), cast on the hero, leaves its state there, which ends seven seconds on.
    if dev_has "^gs C[13] 1E -- \[$bytes "; then
        wait_dev "^# fight: area skill $skill of slot [0-9]* at [0-9]*,[0-9]* strikes 1\$"
        wait_until '[ "$(reach_count game 26 -1)" -gt 0 ] && [ "$(reach_count game 30 -1)" -gt 0 ]' 10 \
            "the client was not told the area skill $skill and what it struck"
    fi
    if [ "$skill" = 53 ]; then
        wait_dev '^# skill state: skill 53 of slot [0-9]* puts buff 7 on [0-9A-F]\{4\}$'
        wait_dev '^# skill state: skill 53 on [0-9A-F]\{4\} ends$'
        wait_until '[ "$(reach_count game 7 -1)" -gt 0 ] && [ "$(reach_count game 27 -1)" -gt 0 ]' 10 \
            "the client was not told the state of skill 53 and its end"
    fi
    keep_logs
    leave
done
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"

# The class-0 hero holds the right button over the monster: the charge starts, its level rises on the
# dev server and is told to the client, and the release lets the charged blow go at the monster. Then
# it drinks the draught of speed from the bag's eighth cell: the client is told the speed effect.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 19, 7177, 0, 1)' "$NAME"
enter_with_skill 0 40 30 charge
shot charge_aim
read -r mx my < <(creature_centre charge_aim)
[ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
xdotool mousemove --window "$WID" "$mx" "$my"
sleep 0.3
xdotool mousedown 3
wait_dev '^# charge: slot [0-9]* charged to level 1$' || { xdotool mouseup 3; false; }
xdotool mouseup 3
wait_dev '^# charge: slot [0-9]* lets go at level [1-3]$'
wait_until '[ "$(reach_count game 186 -1)" -gt 0 ]' 10 "the client was not told the charge's level"
xdotool mousemove --window "$WID" 400 20
xdotool key i
shot_until inventory '[ "$(ink_in inventory 45x36+572+486)" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
right_click_at 769 262
wait_dev "^# world: $NAME drinks item 7177: "
wait_until '[ "$(reach_count game 41 -1)" -gt 0 ]' 10 "the client was not told the speed effect"
xdotool mousemove --window "$WID" 400 20
keep_logs
leave

# The ring of guises worn at level 0 shows the hero as the monster type 0: the dev server tells the
# client so, and where the hero stands the player model's violet is gone. The hero enters as base
# class 3, which the dev server gives no skills: its empty skill list leaves the skill box bare, where
# the charge's icon stood.
hero_violet() {
    convert "$KEEP/$1.png" -crop 100x140+350+150 +repage -colorspace HSL -channel R -fx "$PLAYER_HUE" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
SKILL_BOX=28x30+489+548
skill_box_light() { convert "$KEEP/$1.png" -crop "$SKILL_BOX" +repage -colorspace Gray -format '%[fx:int(mean*100)]' info:; }
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6666, 0, 50)' "$NAME"
enter_with_skill 3 "" 30 transformed
wait_dev "^# world: $NAME has level 30, experience 0\$"
echo "the skill box's light: $(skill_box_light charge) with the charge, $(skill_box_light transformed) with no skills"
[ "$(skill_box_light charge)" -gt $(($(skill_box_light transformed) + 15)) ] ||
    { keep_logs; fail "the skill box was not left bare by the empty skill list"; }
wait_dev "^# world: $NAME is shown to slot [0-9]* as monster type 0\$"
wait_until '[ "$(reach_count game 69 -1)" -gt 0 ]' 10 "the client was not told the hero's transformation"
shot_until transformed_shown '[ "$(hero_violet transformed_shown)" -lt 20 ]' 10 ||
    { keep_logs; fail "the hero still shows the player model: $(hero_violet transformed_shown) violet pixels, $(hero_violet charge) before"; }
[ "$(hero_violet charge)" -gt 100 ] || fail "the untransformed hero showed no violet: $(hero_violet charge)"
keep_logs
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 10' "$NAME"

echo "effects made: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"
echo "class_skills: ok"
