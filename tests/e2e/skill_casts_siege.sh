#!/usr/bin/env bash
# The skills a player may cast only in the castle's world while its battle runs, each cast as its
# class casts it and checked by the effects its cast and the dev server's answer made. One new hero
# enters the castle's world (30) beside a monster that never strikes back, once a class, and the
# operator starts the battle, which the client is told; its skill on the hot key 1 of its saved options
# is chosen and a right click on the monster casts it: the wizard's frost spear, the archer's piercing
# shot (a bow and arrows in hand), the knight's sundering force and the dark lord's spear storm (a blade
# in hand), and the monk's rending lunge (its gauntlet in hand). Pictures in the build folder's
# e2e_output/skill_casts_siege.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_casts_siege
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east of the hero's place in the castle's world, with life for many skills, which
# never strikes back: south of the walls (row 190), where the battle's stones and arrows do not fly.
printf '30\t0\t152\t190\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Besieger
close_client
stop_devserver

# Once the hero is in the castle's world the operator starts the battle, and the client is told it.
battle_on() {
    echo "event siege start" >"$DEVCONTROL"
    wait_dev '^# siege: the battle starts with '
    wait_dev "^# siege: $NAME is told the battle "
    wait_until 'made_match_since "$1" "game 178 23"' 15 "the client was not told the battle" "$session"
}
# The battle's haze darkens the view: the right click goes where the monster stands.
export SKILL_WORLD=30 SKILL_ROW=190 CASTS_ON_ENTRY=battle_on CASTS_AT="458 315"
casts_of 0 wizard "45 effect.364.0 effect.364.1 effect.364.2"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
casts_of 2 archer "46 effect.365.0"
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
casts_of 1 knight "44 effect.366.0"
casts_of 4 lord "74 effect.329.2"
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
casts_of 6 monk "269 effect.366.2"
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

echo "skill_casts_siege: ok"
