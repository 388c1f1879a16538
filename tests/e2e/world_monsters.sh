#!/usr/bin/env bash
# The monsters of the worlds no other script fights in, as the sample spawns them, striking a hero of
# level 80 who stands east of each world's safe zone: in world 72 the fortress boss throws and keeps his
# five swords and the second warrior strikes; in world 70 the warrior, the sword master and the archmage,
# in world 71 the guard, the assassin and the war mage cast their skills in turn; on the Doppelganger
# road the ice walker and the two butchers strike; the Santa town shows its Santa and snowman. The dev
# server logs each monster's casts; the client's reach log names the effects, particles and ribbons
# their attacks make. Pictures in the build folder's e2e_output/world_monsters.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_monsters
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_first_character Wardkeep
close_client
store_level_zen "$NAME" 80 0 || fail "no character $NAME to raise"

# The key the dev server gives the spawn row of world $1 and type $2: 0x0200 and up in the rows' order.
key_of() {
    awk -F'\t' -v w="$1" -v t="$2" '!/^#/ && NF >= 7 { if ($1 == w && $2 == t) { printf "%04X\n", 512 + n; found = 1; exit } n++ }
        END { if (!found) exit 1 }' "$WORK/run/Data/Server/spawns.txt"
}
# The hero enters world $1 on tile $2,$3 (picture $4) with the monsters striking.
visit() {
    stop_devserver
    store_place "$NAME" "$1" "$2" "$3" 3 || fail "no character $NAME to place"
    MONSTER_STRIKES=1 start_devserver
    start_and_log_in
    enter_world "$4"
    dev_has "^# world: $NAME enters world $1 at $2,$3\$" || { keep_logs; fail "$NAME did not enter world $1"; }
    xdotool mousemove --window "$WID" 400 20
}
# The monster of type $2 in world $1 casts each of the skills after it at the hero.
wait_casts() {
    local key skill
    key=$(key_of "$1" "$2") || fail "no spawn row of type $2 in world $1"
    for skill in "${@:3}"; do
        wait_until 'dev_has "^# fight: monster $key casts skill $skill at $NAME\$"' 40 \
            "monster $key (type $2) did not cast skill $skill"
    done
    echo "monster $key (type $2) of world $1 cast skills ${*:3}"
}
# The client made the effect (or particle, ribbon: $1) type $2 in this run, of any sub-type.
made() { [ "$(reached_this_run "$1" "$2" '-\?[0-9]*')" -gt 0 ]; }
# Waits until the client made every type of kind $1 named after it.
wait_made() {
    local kind=$1 type
    shift
    for type in "$@"; do
        wait_until 'made "$kind" "$type"' 20 "the client made no $kind $type: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep "^$kind " | sort -u | tr '\n' ' ')"
    done
}

# World 72: the boss (type 504) keeps his five swords about him and throws them by his actions: two
# at his first and second blows, all five rising at the third, the main sword at the fourth, which comes
# back from the target as the flaming strike (551).
visit 72 150 125 boss_world
wait_made effect 542 543 544 545 546
wait_casts 72 504 64
wait_casts 72 504 65
shot sword_throw
wait_casts 72 504 66 59 1
wait_made effect 551
wait_casts 72 505 55 61 59 1
shot boss_world_later
close_client

# World 70: the warrior (509), the sword master (514) and the archmage (515).
visit 70 150 125 warrior_world
wait_casts 70 515 51
wait_casts 70 514 47 50
shot sword_master
wait_casts 70 509 60 61 59 1
wait_casts 70 515 52 1
close_client

# World 71: the guard (510), the assassin (516) and the war mage (517).
visit 71 150 125 guard_world
wait_casts 71 516 47 53
wait_casts 71 517 54 55
shot war_mage_ring
wait_casts 71 510 58 60 59 1
wait_casts 71 517 56 1
close_client

# The Doppelganger road (65): the ice walker (531) and the butchers (529, 530).
visit 65 150 125 road
wait_casts 65 531 1 1 1
wait_casts 65 529 1
wait_casts 65 530 1
shot ice_walker
close_client

# The Santa town (62): its Santa (465) and snowman (467) stand by the arrival.
visit 62 128 125 santa_town
wait_until 'dev_has "^# spawns: slot [0-9]* at 128,125 is sent [1-9]"' 20 "the Santa town sent no NPCs"
shot santa
keep_logs
close_client
echo "effect types this run: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep '^effect ' | cut -d' ' -f2 | sort -un | tr '\n' ' ')"
echo "world_monsters: ok"
