#!/usr/bin/env bash
# The close-combat classes' skills cast as their players cast them, each checked by the effects its
# cast and the dev server's answer made. One new hero beside a monster that never strikes back enters
# once a class, its skills on the hot keys 1 to 9 of its saved options: a key chooses the skill and a
# right click on the monster casts it. The monk with its gauntlet in hand: the molten stride, the
# dragon kick, the three stances, the phoenix shot and the gale, whose left punch ends in the right;
# the knight with a blade: the ember cleave, the flame strike and the ghost sweep, whose lines carry
# feathers; the dark lord with a blade: the rallying cry, the fire burst and the spear rush; the
# knight riding its strider, a pike in hand: the riding impale. Pictures in the build folder's
# e2e_output/skill_casts_melee.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_casts_melee
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for all the monk's skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t30000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Brawlmark
close_client
stop_devserver

# The monk's skills need the class's weapon in the right hand.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
casts_of 6 monk "261 effect.589.0 effect.588.0" "264 effect.599.0" "265 effect.597.0" \
    "266 effect.32280.[0-9]* effect.596.0" "267 effect.32280.[0-9]*" "268 effect.32280.[0-9]*" "270 effect.603.0"
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
# The knight and the dark lord with a blade in the right hand.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
casts_of 1 knight "49 effect.32264.0" "236 effect.506.0" "238 effect.495.0"
casts_of 4 lord "509 effect.327.1 effect.328.0" "61 effect.329.0" "65 effect.32230.0"
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
# The knight riding its strider with a pike: the riding impale, whose charge bursts at the spear.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 1537, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 8, 6658, 0, 255)' "$NAME"
casts_of 1 rider "47 effect.322.[0-9]*"
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 8)' "$NAME"
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

echo "skill_casts_melee: ok"
