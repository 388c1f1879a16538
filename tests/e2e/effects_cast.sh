#!/usr/bin/env bash
# Effects made by skills in play and drawn where their owner stands: one new hero, beside a monster
# that never strikes back, enters as each class the dev server gives one skill, then with a ring on.
# The knight's self skill (48) raises a ring of ribbons with two wide ground circles (effect 32141,
# sub-type 4) about the caster, its skill of every class on the monster (69) a blue circle
# (sub-type 10) and its veil cast on itself (70) the glitter over its bones (sub-type 6); the monk's
# molten stride (264) sets the lava (effect 32238) whose ribbons (32238, a set on bone 36 and one on
# bone 28) are put on the monk's bones as its action plays; the archer's quickened draw (77) sets its
# ring of arrows (effect 395) at the caster; the figure ring shows the hero as the player-look figure
# whose body sheds sparks, among them streaks (particle 32282, sub-type 8) that follow its bone 20.
# Each is found around the hero in the picture, in the effect's own colour, and the casts' effects,
# ribbons and particles in the reach log. Pictures in the build folder's e2e_output/effects_cast.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/effects_cast
rm -rf "$KEEP"
mkdir -p "$KEEP"

printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Emberwick
close_client
stop_devserver

# The hero's place in the view, above the world's name plate: where the caster's circles and
# ribbons are drawn.
AROUND=300x130+250+140
# Pixels of the hue $2 (an -fx expression on RGB) around the hero in picture $1.
around_hero() {
    convert "$KEEP/$1.png" -crop "$AROUND" +repage -fx "$2" -channel R -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# The cast of skill $1 (its request matching $2, on the monster when $3 is "monster") makes the effect
# $4 of sub-type $5 at the hero, and pictures taken one after another from the cast on find more than
# 150 pixels of the hue $6 around the hero than the picture before the cast held.
cast_and_see() {
    local made before glow=0 name=$1_$4_$5 try
    made=$(reached_this_run effect "$4" "$5")
    shot "${name}_before"
    before=$(around_hero "${name}_before" "$6")
    # A loaded machine draws a few frames a second and takes each picture slowly: an effect of a second
    # or two can be made and gone between two pictures. Made but not seen, the skill is cast again.
    for try in 1 2 3; do
        if [ "$3" = monster ]; then
            cast_on_monster "$2" || { keep_logs; fail "skill $1 was not cast on the monster"; }
        else
            local sent
            sent=$(dev_count "$2")
            # On the grass below the hero's place, where the cursor stays out of the pictures' count.
            right_click_at 330 330
            xdotool mousemove --window "$WID" 400 20
            wait_dev_more "$2" "$sent"
        fi
        # Condition's $1..$4: the effect, its sub-type, its hue and the picture's name.
        WAIT_STEP=0 wait_until 'import -window "$WID" -define png:compression-level=1 "$KEEP/$4.png"
            [ "$(reached_this_run effect "$1" "$2")" -gt "$made" ] && glow=$(around_hero "$4" "$3") &&
            [ "$glow" -gt $((before + 150)) ]' 15 "" "$4" "$5" "$6" "${name}_cast" || true
        [ "$glow" -le $((before + 150)) ] && [ "$(reached_this_run effect "$4" "$5")" -gt "$made" ] || break
        echo "try $try: skill $1 made its effect $4 $5, gone before a picture showed it ($glow pixels); cast again"
    done
    echo "effects made this run by skill $1 and before: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep '^effect ' | sort -u | tr '\n' ' ')"
    echo "skill $1: $before pixels of its hue around the hero before the cast, $glow as it shows"
    [ "$(reached_this_run effect "$4" "$5")" -gt "$made" ] || { keep_logs; fail "skill $1 made no effect $4 $5"; }
    [ "$glow" -gt $((before + 150)) ] || { keep_logs; fail "skill $1's effect $4 $5 was not drawn around the hero"; }
}
# Closed, stopped, to enter again.
leave() {
    keep_logs
    close_client
    stop_devserver
}

# Drawn with their light added to the grass, the orange and red effects show a bright yellow that
# neither the hero's bodies nor the ground have.
YELLOW='u.r > 0.85 && u.g > 0.85 && u.b < 0.7 ? 1 : 0'
# The cyan of blue light on the grass.
CYAN='u.g > 0.7 && u.b > 0.7 && u.r < 0.6 ? 1 : 0'
# The white of sparks, found on none of the bodies either.
WHITE='u.r > 0.8 && u.g > 0.8 && u.b > 0.7 ? 1 : 0'
# The knight's ring: orange circles (full red, half green, a tenth blue) and ribbons. Then its skill of
# every class on the monster, which the skill box passes over: its saved hot key 1 picks it, and it
# raises blue circles (a tenth red, half green, full blue) and white ribbons.
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, x'FFFF00450046$(printf 'FF%.0s' $(seq 1 14))00$(printf 'FF%.0s' $(seq 1 5))00000000')" "$NAME"
enter_with_skill 1 "48 69 70" 30 knight
cast_and_see 48 '^gs C[13] 19 -- \[00 30 ' self 32141 4 "$YELLOW"
xdotool key 1
cast_and_see 69 '^gs C[13] 19 -- \[00 45 02 00' monster 32141 10 "$CYAN"
# Hot key 2 picks the veil of every class, cast with no one chosen: on the knight itself, which glitters
# white over its bones and fades while the circle lasts.
xdotool key 2
cast_and_see 70 '^gs C[13] 19 -- \[00 46 ' self 32141 6 "$WHITE"
leave
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"
# The monk's lava, the class's weapon in its right hand: its red ribbons on the monk's bones and the
# fire over them. Cast from three tiles off, the skill's reach: the monster stands beyond the two
# tiles the dev server strikes around the caster, takes its blow alone and sends no list of the
# struck (C1 1A), which would turn the caster to its hit action and end the lava's own before its
# ribbons.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
enter_with_skill 6 264 30 monk 149
knee=$(reached_this_run ribbon 32238 7)
foot=$(reached_this_run ribbon 32238 0)
cast_and_see 264 '^gs C[13] 1E -- \[01 08 ' monster 32238 0 "$YELLOW"
# The lava's first ribbon of each set, the monk their target: sub-type 0 on bone 36, 7 on bone 28.
wait_until '[ "$(reached_this_run ribbon 32238 0)" -gt "$1" ] && [ "$(reached_this_run ribbon 32238 7)" -gt "$2" ]' 10 \
    "the lava put no ribbons on the monk's bones" "$foot" "$knee"
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
# The archer's quickened draw, a bow in its left hand and arrows in its right: the ring of arrows at
# the caster, which keeps to its owner's bone 29 where the owner's model has one.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
enter_with_skill 2 77 30 archer
cast_and_see 77 '^gs C[13] \(19\|1E\) -- \[00 4D ' monster 395 1 "$WHITE"
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"

# The figure ring worn at level 0: the dev server shows the hero to itself as the player-look figure
# (monster type 373), whose body sheds white sparks at its bone every frame. Looked for once the
# glow of the world entry is long gone.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6724, 0, 50)' "$NAME"
streaks=$(reached_this_run particle 32282 8)
enter_with_skill 0 "" 30 figure
wait_dev "^# world: $NAME is shown to slot [0-9]* as monster type 373\$"
client_worked $((4 * CLOCK_TICKS))
plain=$(around_hero 48_32141_4_before "$WHITE")
# The sparks are few and flicker: seen in a picture, and again in one a second of drawing later.
for pic in figure_sparks figure_sparks_later; do
    shot_until "$pic" '[ "$(around_hero "$1" "$WHITE")" -gt $((plain + 25)) ]' 10 || true
    sparks=$(around_hero "$pic" "$WHITE")
    echo "the figure's sparks: $plain white pixels around the plain hero, $sparks around the figure in $pic"
    [ "$sparks" -gt $((plain + 25)) ] || { keep_logs; fail "the figure's body shed no sparks at the hero"; }
    client_worked "$CLOCK_TICKS"
done
# Half the figure's frames add a streak that keeps to its bone 20.
wait_until '[ "$(reached_this_run particle 32282 8)" -gt "$1" ]' 10 \
    "the figure's body made no streak on its bone 20" "$streaks"
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 10' "$NAME"

echo "effects_cast: ok"
