#!/usr/bin/env bash
# Effects made by skills in play and drawn where their owner stands: one new hero, beside a monster
# that never strikes back, enters three times, each time as a class the dev server gives one skill.
# The knight's self skill (48) and the class-0 skill on the monster (69) each raise a ring of ribbons
# with two wide ground circles (effect 32141, sub-types 4 and 10) about the caster; the monk's molten
# stride (264) sets the lava (effect 32238) whose ribbons follow the bones of the monk's own action.
# Each is found in the reach log and in the picture around the hero, in the effect's own colour, and
# the client lives on with its casts. Pictures in the build folder's e2e_output/effects_cast.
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
# The cast of skill $1 by base class $2 (its request matching $3, on the monster when $4 is "monster")
# makes the effect $5 of sub-type $6 at the hero, and pictures taken one after another from the cast
# on find more than 150 pixels of the hue $7 around the hero than the picture before the cast held.
cast_and_see() {
    local made before glow=0 name=$1_$5_$6
    made=$(reached_this_run effect "$5" "$6")
    enter_with_skill "$2" "$1" 30 "$name"
    shot "${name}_before"
    before=$(around_hero "${name}_before" "$7")
    if [ "$4" = monster ]; then
        cast_on_monster "$3" || { keep_logs; fail "skill $1 was not cast on the monster"; }
    else
        local sent
        sent=$(dev_count "$3")
        right_click_at 400 200
        wait_dev_more "$3" "$sent"
    fi
    WAIT_STEP=0 wait_until 'import -window "$WID" -define png:compression-level=1 "$KEEP/${name}_cast.png"
        [ "$(reached_this_run effect "$5" "$6")" -gt "$made" ] &&
        glow=$(around_hero "${name}_cast" "$7") && [ "$glow" -gt $((before + 150)) ]' 15 "" || true
    echo "skill $1: $(grep '^effect ' "$VASK_REACH_LOG" | tail -n "+$((REACH_START + 1))" | sort -u | tr '\n' ' ')"
    echo "skill $1: $before pixels of its hue around the hero before the cast, $glow as it shows"
    [ "$(reached_this_run effect "$5" "$6")" -gt "$made" ] || { keep_logs; fail "skill $1 made no effect $5 $6"; }
    [ "$glow" -gt $((before + 150)) ] || { keep_logs; fail "skill $1's effect $5 $6 was not drawn around the hero"; }
    keep_logs
    close_client
    stop_devserver
}

# The knight's ring: orange ground circles (full red, half green, a tenth blue).
cast_and_see 48 1 '^gs C[13] 19 -- \[00 30 ' self 32141 4 'u.r > 0.5 && u.g > 0.3 * u.r && u.g < 0.7 * u.r && u.b < 0.3 * u.r ? 1 : 0'
# The class-0 ring on the monster: blue ground circles (a tenth red, half green, full blue).
cast_and_see 69 0 '^gs C[13] 19 -- \[00 45 02 00' monster 32141 10 'u.b > 0.5 && u.g > 0.3 * u.b && u.g < 0.7 * u.b && u.r < 0.3 * u.b ? 1 : 0'
# The monk's lava: its red ribbons on the monk's legs and the fire over them.
cast_and_see 264 6 '^gs C[13] 4A -- \[01 08 00 02 00' monster 32238 0 'u.r > 0.6 && u.g < 0.45 * u.r && u.b < 0.2 * u.r ? 1 : 0'

# The figure ring worn at level 0: the dev server shows the hero to itself as the player-look figure
# (monster type 373), whose body lights an orange flare at its bone with the sparks that follow it.
FIGURE_HUE='u.r > 0.6 && u.g > 0.2 * u.r && u.g < 0.6 * u.r && u.b < 0.15 * u.r ? 1 : 0'
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6724, 0, 50)' "$NAME"
enter_with_skill 0 "" 30 figure
wait_dev "^# world: $NAME is shown to slot [0-9]* as monster type 373\$"
plain=$(around_hero 48_32141_4_before "$FIGURE_HUE")
shot_until figure_lit '[ "$(around_hero figure_lit "$FIGURE_HUE")" -gt $((plain + 100)) ]' 10 || true
echo "the figure's glow: $plain pixels of its hue around the plain hero, $(around_hero figure_lit "$FIGURE_HUE") as the figure"
[ "$(around_hero figure_lit "$FIGURE_HUE")" -gt $((plain + 100)) ] || { keep_logs; fail "the figure's body drew no glow at the hero"; }
keep_logs
close_client
stop_devserver
store_sql 'DELETE FROM items WHERE owner = ? AND place = 10' "$NAME"

echo "effects_cast: ok"
