#!/usr/bin/env bash
# A hero in the energy wings, whose frame sparks (particle 32271), stands between two monsters that
# cast their spell 17 at it and draw its ribbons from their hands: type 46 its two ribbons (32019) and
# type 66 its sweeping ones (32138). Then the operator gives the hero buff 81, whose two glitter bodies
# throw sparks (particle 32050), and buff 113, whose mist hangs about the hero (particle 32434). In his
# hatchery Vavozuv's burst rings him with fire (particle 32074). Then the hero, as a monk, flies its
# combo at both monsters, its ghosts sparking where they reach one (particle 32472), and its dragon
# kick at one sweeps its wind (ribbon 32470); as a summoner it drops its cinder orb on one, over a
# glowing ground (particle 32140). The dev server logs the casts and the buffs; the client's reach log
# names what it made. Pictures in the build folder's e2e_output/hand_ribbons_and_buff_lights.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hand_ribbons_and_buff_lights
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# Only the two casters, two tiles east and west of the hero's tile; they strike without harm from four
# tiles and cast at each blow.
printf '%s\n' $'0\t46\t152\t125\t3\t300\t0' $'0\t66\t148\t125\t7\t300\t0' >"$SERVER_DATA/spawns.txt"
printf '%s\n' $'46\t20\t300\t0\t0\t4\t0\t1500\t200\t0\t0\t0\t0\t0' \
    $'66\t20\t300\t0\t0\t4\t0\t1500\t200\t0\t0\t0\t0\t0' >>"$SERVER_DATA/monsters.txt"
printf '%s\n' $'46\t17' $'66\t17' >>"$SERVER_DATA/monster_magic.txt"
# Vavozuv in his hatchery (58), two tiles east of the hero, striking without harm from four tiles; his
# skill 36 takes its turn after his 42.
printf '%s\n' $'58\t459\t106\t125\t3\t300\t0' >>"$SERVER_DATA/spawns.txt"
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 459 { $4 = 0; $5 = 0; $6 = 4 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
printf '%s\n' $'459\t36' >>"$SERVER_DATA/monster_casts.txt"
raise_visitor
# The hero wears the energy wings (12/39), whose frame gives off its sparks (particle 32271).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 7, 6183, 0, 200)' "$NAME" >/dev/null

visit 0 150 125 casters
wait_made particle 32271/0
wait_key_casts "$(key_of 0 46)" spell 17
wait_key_casts "$(key_of 0 66)" spell 17
wait_made ribbon 32019/1 32138/1
shot hand_ribbons
store_sql 'DELETE FROM items WHERE owner = ? AND place = 7' "$NAME" >/dev/null

# The buffs, while the monsters go on casting.
for buff in "81 32050" "113 32434"; do
    read -r id particle <<<"$buff"
    echo "buff $NAME $id 600" >"$DEVCONTROL"
    wait_dev "^# buff: $NAME gets buff $id for 600 s"
    wait_made particle "$particle"
    shot "buff_$id"
done
world_made 0
close_client

# The hatchery: Vavozuv's skill 36 is his action 8, whose blue burst rings him with fire (particle
# 32074).
visit 58 104 125 hatchery
wait_casts 58 459 36
wait_made particle 32074/13
shot vavozuv_burst
world_made 58
close_client
stop_devserver

# The hero again, as a monk with the combo (263): the dev server names both monsters as its targets, and
# the monk's ghosts spark where they reach one while another is still to come (particle 32472).
enter_with_skill 6 263 30 monk_combo
cast_on_monster '^gs C[13] 4B -- \[01 07 02 00' ||
    { keep_logs; fail "the combo asked no targets: $(grep '^gs C[13] 4[AB] ' "$DEVLOG" | tail -3)"; }
wait_dev '^# fight: skill 263 of slot [0-9]* goes to 2 monsters$'
wait_until '[ "$(reached_this_run particle 32472 0)" -gt 0 ]' 20 "the combo's ghosts made no spark where they reached a monster"
shot monk_combo
keep_logs
close_client
stop_devserver

# The monk again with the class's weapon in its right hand: its dragon kick sweeps the wind of its kick
# between frames 4 and 5 of its action (ribbon 32470).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
casts_of 6 monk_kick "265 ribbon.32470.[0-9]*"
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME" >/dev/null
# As a summoner with its book (5/21) in the left hand: the cinder orb (230), cast at the monster's
# tile, falls in flames over its glowing ground (particle 32140).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2581, 12, 20)' "$NAME" >/dev/null
casts_of 5 summoner "230 particle.32140.0"
echo "hand_ribbons_and_buff_lights: ok"
