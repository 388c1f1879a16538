#!/usr/bin/env bash
# Class skills as their casters use them: one new hero, stored as a monk (base class 6) and then as a
# class-2 archer with a bow, enters again and again two tiles from a monster that does not strike, each
# time with one skill of its class from the dev server, which a right click on the monster casts. The
# monk's lunge goes to the dev server naming the monster, bursts into its wolf heads and pushes the
# monster back a tile; its gale, a straight attack on the monster, throws a punch
# and is told back; its combo asks which monsters it goes to and flies at the one named; its rending
# arc, with the class's weapon in hand, starts its giant swing. Each of the archer's skills sends its
# request, the self skills on the hero's own key; one cast on its tile strikes the monster and is named
# back, and one leaves its state on the hero, ended later. The quickened draw's buff holds the draw back
# until it is off, and the steady draw beside it too, and so does the steady draw's own; the four nets
# after the sky net, chosen one after another by the hot keys the hero saved, each go out on the hero's
# key; the arrow squall names the monster (Ctrl held) only once a queue step set it; the far mark,
# entered beyond its reach, only walks the hero on, then in reach names the monster with its serial;
# under the maker's word in its name the hero looses the squall's arrows and asks nothing. As class 0
# the hero holds a charge over the monster, told its level, drinks a draught of speed, and rings its
# second skill, chosen by a click on its entry in the skill popup, at its tile, the requests' serials
# running on one after another; wearing the ring of guises, as a class with no skills, it is shown as a
# monster and its skill box stays bare. The client's reach log names the effects made and the messages
# taken.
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
# Past the swing's sixth frame its first blow's wolf head sheds the small heads.
wait_until '[ "$(effect_count 595 4)" -gt 0 ] && [ "$(effect_count 595 6)" -gt 0 ] &&
    [ $(( $(effect_count 595 4) + $(effect_count 595 6) )) -gt "$shed" ]' 10 "the giant swing's wolf head shed no heads"
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"

# The draw $1 is held back by the buff $2, which the draw $4 (the same draw when not given) went out to
# put on the hero (the reach log held $3 lines of C1 07 before): while the buff lasts a click sends
# nothing, request and all; once the buff is taken off the draw goes out again. The buff lasts seven
# seconds of the dev server's clock; on a slow machine the client can read the click after it, which
# proves nothing, so such a try puts the buff on again (another draw chosen by the hot key 1, the held
# one by 2). The monster stands still: where it is drawn is found once, and each later try clicks as
# soon as the client has read the new buff. A draw logged between the buff and its end is the fault,
# whenever the click was made.
held_by_buff() {
    local skill=$1 buff=$2 states=$3 caster=${4:-$1} put ended drawn code try puts mx my before inside
    code=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    put="^# skill state: skill $caster of slot [0-9]* puts buff $buff "
    ended="^# skill state: skill $caster on [0-9A-F]\{4\} ends\$"
    drawn="^gs C[13] 19 -- \[$code "
    wait_dev "$put"
    for try in 1 2 3 4 5 6 7 8; do
        puts=$(dev_count "$put")
        # The reach log names a client's first C1 07 alone: a later buff has been read once the client
        # has had half a second to work.
        if [ "$try" = 1 ]; then
            wait_until '[ "$(reach_count game 7 -1)" -gt "$1" ]' 10 "the client was not told the buff $buff" "$states"
            shot "held_${skill}_${buff}"
            read -r mx my < <(creature_centre "held_${skill}_${buff}")
            [ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
        else
            client_worked $((CLOCK_TICKS / 2))
        fi
        right_click_at "$mx" "$my"
        xdotool mousemove --window "$WID" 400 20
        # Only a buff still on once the client has had a quarter second to read the click shows that the
        # click met it.
        client_worked $((CLOCK_TICKS / 4))
        # Each buff put is taken off once: the one put last is still on while fewer ends than puts are
        # logged, however long the steps before the click took.
        before=$([ "$(dev_count "$ended")" -lt "$puts" ] && echo yes || true)
        wait_dev_more "$ended" $((puts - 1))
        inside=$(awk -v put="$put" -v drawn="^gs C[13] 19 -- [[]$code " -v ended="^# skill state: skill $caster on [0-9A-F]+ ends\$" \
            '$0 ~ put {on = 1; n = 0} on && $0 ~ drawn {n++} $0 ~ ended {if (on) print n; on = 0}' "$DEVLOG" | tail -1)
        [ "$inside" = 0 ] || { keep_logs; fail "skill $skill went out while buff $buff was on the hero"; }
        [ "$before" = yes ] && break
        echo "try $try: the client read the click after the buff's end; skill $caster again"
        [ "$caster" = "$skill" ] || xdotool key 1
        cast_on_monster "$put" || { keep_logs; fail "skill $caster did not go out again once its buff was off"; }
        [ "$(dev_count "$put")" -gt "$puts" ] || fail "no new buff"
        [ "$caster" = "$skill" ] || xdotool key 2
    done
    [ "$before" = yes ] || { keep_logs; fail "no click landed while buff $buff was on the hero"; }
    cast_on_monster "$drawn" || { keep_logs; fail "skill $skill did not go out once buff $buff was off"; }
}

# The archer, a bow in its left hand and arrows in its right, casts each of its skills on the monster;
# a skill on the hero names the hero's own key, so only the skill is matched.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
for skill in 77 441 53 205 235 76; do
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    states=$(reach_count game 7 -1)
    if [ "$skill" = 76 ]; then
        # The far mark enters eight tiles from the monster, beyond its reach of six: a click on the
        # monster only walks the hero on towards it, and nothing is asked. A walk then brings it in reach.
        enter_with_skill 2 76 30 archer_76 144
        stands=$(dev_count "^# world: $NAME stands at ")
        click_monster_until "$stands" '[ "$(dev_count "^# world: $NAME stands at ")" -gt "$1" ]' 4 ||
            { keep_logs; fail "the far mark beyond its reach did not walk the hero"; }
        wait_walk_over "$NAME"
        echo "beyond its reach the far mark walked the hero to $(grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* at //')"
        # A walk that a starved client's held button took on into reach may cast it there: each request
        # must come from a tile within six of the monster's (152,125), where the dev server last saw him.
        far=$(awk -v me="$NAME" '$1 == "#" && $2 == "world:" && $3 == me && ($4 == "stands" || $4 == "enters") { split($NF, t, ","); x = t[1]; y = t[2] }
            /^gs C[13] 1E -- \[00 4C / { d = x > 152 ? x - 152 : 152 - x; e = y > 125 ? y - 125 : 125 - y; if ((d > e ? d : e) > 6) print x "," y }' \
            "$DEVLOG" | head -1)
        [ -z "$far" ] || { keep_logs; fail "the far mark was asked beyond its reach, from $far"; }
        # Some five tiles east on the ground (east runs down to the right of the view), two from the monster.
        click_ground "$WID" 630 375 "$NAME"
        wait_walk_over "$NAME"
    else
        # The sky net enters with the four other nets, which its saved options put on the keys 1 to 4 (the
        # skill numbers of keys 0 to 9, high byte first, FFFF for none; then the flags: automatic attack
        # on; no item keys).
        if [ "$skill" = 205 ]; then
            store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'FFFF00CE00CF00D000D1FFFFFFFFFFFFFFFFFFFF09FFFFFF00FF00000000')" "$NAME"
            enter_with_skill 2 "205 206 207 208 209" 30 archer_205
        elif [ "$skill" = 77 ]; then
            # The quickened draw enters with the steady draw too, on the keys 1 and 2.
            store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'FFFF004D01B9FFFFFFFFFFFFFFFFFFFFFFFFFFFF09FFFFFF00FF00000000')" "$NAME"
            enter_with_skill 2 "77 441" 30 archer_77
        else
            enter_with_skill 2 "$skill" 30 "archer_$skill"
        fi
    fi
    # A monster is a skill's named target only while Ctrl is held: the squall and the far mark hold it.
    case $skill in 235 | 76) xdotool keydown ctrl ;; esac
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
    # The quickened draw (77) leaves buff 6 on the hero, which holds it back, and the steady draw (441)
    # too, chosen by its key once the quickened draw has gone out again; the steady draw's own buff 143
    # holds it back in the same way.
    if [ "$skill" = 77 ]; then
        held_by_buff 77 6 "$states"
        HERO_KEY=$(grep '^# skill state: skill 77 of slot ' "$DEVLOG" | head -1 | sed 's/.* on \(..\)\(..\)$/\1 \2/')
        xdotool key 2
        held_by_buff 441 6 "$states" 77
    fi
    [ "$skill" != 441 ] || held_by_buff 441 143 "$states"
    # The other nets (206 to 209) on the hot keys 1 to 4 of the options the hero saved before: each key
    # chooses its net, which a right click on the ground beside the hero sends on the hero's own key.
    if [ "$skill" = 205 ]; then
        for key in 1 2 3 4; do
            net="^gs C[13] 19 -- \[$(printf '00 %02X' $((205 + key))) $HERO_KEY\]\$"
            cast=$(dev_count "$net")
            xdotool key "$key"
            right_click_at 330 330
            xdotool mousemove --window "$WID" 400 20
            wait_dev_more "$net" "$cast"
        done
    fi
    # The self skills name the hero's own key.
    if [ "$skill" = 77 ] || [ "$skill" = 441 ] || [ "$skill" = 53 ] || [ "$skill" = 205 ]; then
        dev_has "^gs C[13] 19 -- \[$bytes $HERO_KEY\]\$" || { keep_logs; fail "skill $skill did not name the hero's key $HERO_KEY"; }
    fi
    # The arrow squall (235) names no target when nothing was queued as it began; a later squall
    # names the monster the first one's queue step left behind.
    if [ "$skill" = 235 ]; then
        dev_has '^gs C[13] 1E -- \[00 EB .* 02 00 00\]$' || cast_on_monster '^gs C[13] 1E -- \[00 EB .* 02 00 00\]$' ||
            { xdotool keyup ctrl; keep_logs; fail "a later squall did not name the monster: $(grep '^gs C[13] 1E ' "$DEVLOG" | tail -3)"; }
        grep -m1 '^gs C[13] 1E -- \[00 EB ' "$DEVLOG" | grep -q ' FF FF 00\]$' ||
            { xdotool keyup ctrl; keep_logs; fail "the first squall named a target: $(grep '^gs C[13] 1E ' "$DEVLOG" | head -1)"; }
        grep '^gs C[13] 1E -- \[00 EB ' "$DEVLOG" | head -3
    fi
    xdotool keyup ctrl
    # The far mark (76) names the monster and draws the first serial of the client's run.
    if [ "$skill" = 76 ]; then
        dev_has '^gs C[13] 1E -- \[00 4C .. .. .. 00 .. 02 00 01\]$' ||
            { keep_logs; fail "the far mark did not name the monster with serial 1: $(grep '^gs C[13] 1E ' "$DEVLOG" | tail -2)"; }
    fi
    keep_logs
    leave
    store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"
done
# A hero whose name holds the maker's word looses the arrow squall with all its arrows, but no request
# goes out.
store_sql 'UPDATE characters SET name = ? WHERE name = ?' Thalvorn "$NAME"
store_sql 'UPDATE items SET owner = ? WHERE owner = ?' Thalvorn "$NAME"
KEPT_NAME=$NAME NAME=Thalvorn
ARROWS=$(effect_count 9511 0) SWEEP=$(effect_count 402 1)
enter_with_skill 2 235 30 archer_maker_word
click_monster_until "$ARROWS" '[ "$(effect_count 9511 0)" -gt "$1" ] && [ "$(effect_count 402 1)" -gt "$SWEEP" ]' ||
    { keep_logs; fail "the maker's word held the squall's arrows back"; }
! dev_has '^gs C[13] 1E -- \[00 EB ' || { keep_logs; fail "the squall's request went out under the maker's word"; }
keep_logs
leave
store_sql 'UPDATE characters SET name = ? WHERE name = ?' "$KEPT_NAME" Thalvorn
store_sql 'UPDATE items SET owner = ? WHERE owner = ?' "$KEPT_NAME" Thalvorn
NAME=$KEPT_NAME
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"

# The class-0 hero holds the right button over the monster: the charge starts, its level rises on the
# dev server and is told to the client, and the release lets the charged blow go at the monster. Then
# it drinks the draught of speed from the bag's eighth cell: the client is told the speed effect.
# Last it chooses its second skill, the spark ring, in the skill box's popup and rings it out twice at
# the ground beside it: each request, at the hero's own tile, draws the next serial of the client's run.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 19, 7177, 0, 1)' "$NAME"
enter_with_skill 0 "40 9" 30 charge
# The player model's violet where the hero stands, the measure of the guise below. A loaded client can
# draw the world a while before its figures: the untransformed hero is pictured once he shows.
hero_violet() {
    convert "$KEEP/$1.png" -crop 100x140+350+150 +repage -colorspace HSL -channel R -fx "$PLAYER_HUE" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
shot_until untransformed '[ "$(hero_violet untransformed)" -gt 100 ]' 20 || true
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
xdotool key i
choose_skill 1
RING='^gs C[13] 1E -- \[00 09 96 7D .. 00 00 FF FF ..\]$'
for ring in 1 2; do
    rung=$(dev_count "$RING")
    right_click_at 330 330
    xdotool mousemove --window "$WID" 400 20
    wait_dev_more "$RING" "$rung"
done
# The rings (the held button may ring more) and the blows their sparks ask (C3 DB, its serial the
# fifth byte) drew the serials one after another: 1, 2, 3, ...
drawn=0
for serial in $(grep "$RING\|^gs C[13] DB -- " "$DEVLOG" | tee /dev/stderr |
    sed -e '/ 1E /s/.* \(..\)\]$/\1/' -e '/ DB /s/^[^[]*\[.. .. .. .. \(..\).*/\1/'); do
    drawn=$((drawn + 1))
    [ $((16#$serial)) -eq "$drawn" ] || { keep_logs; fail "request $drawn with a serial drew the serial $serial"; }
done
keep_logs
leave

# The ring of guises worn at level 0 shows the hero as the monster type 0: the dev server tells the
# client so, and where the hero stands the player model's violet is gone. The hero enters as base
# class 3, which the dev server gives no skills: its empty skill list leaves the skill box bare, where
# the charge's icon stood.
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
    { keep_logs; fail "the hero still shows the player model: $(hero_violet transformed_shown) violet pixels, $(hero_violet untransformed) before"; }
[ "$(hero_violet untransformed)" -gt 100 ] || fail "the untransformed hero showed no violet: $(hero_violet untransformed)"
keep_logs
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 10' "$NAME"

echo "effects made: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"
echo "class_skills: ok"
