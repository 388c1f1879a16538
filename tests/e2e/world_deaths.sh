#!/usr/bin/env bash
# Monsters whose bodies break apart as they die, killed as a player kills them: a wizard of level 30
# stands among them on tile 150,125 of their world and rings out his spark ring (skill 9) at his own
# tile, which strikes every monster within two tiles; each falls to one blow. On the PK field (63) the
# two assassins lose their heads (510, 511) and leave their dying bodies (512, 513); in the swamp (56)
# the shadow pawn, knight and rock and the later rock fall into their nine armour pieces (452 to 478,
# 565 to 573); in the new town (51) the totem golem into its six (426 to 431) and its leaves (particle
# 32370); in the Rezedaz hatchery (58) the ice giant into its six (479 to 484); by the first town (0)
# the gate and the stone coffin burst into their fragments (319 and 320, 317 and 318); in the hunting
# ground (31) the fire giant and the poison golem into their sparks (367, 352 and 353). The dev server
# logs each cast and kill; the client's reach log names the effects and particles. Pictures in the
# build folder's e2e_output/world_deaths.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_deaths
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Each monster of the run a tile or two off the hero's tile, east and west of it, standing and never
# back once it fell; one life, no defence, no blows of its own, nothing dropped.
SERVER_DATA=$WORK/run/Data/Server
ROWS=()
TYPES=()
# The monsters of world $1 after it, on the tiles 151, 152, 149 and 148 of row 125 in turn.
place() {
    local world=$1 x type n=0
    shift
    for type in "$@"; do
        x=$((n < 2 ? 151 + n : 147 + n))
        ROWS+=("$(printf '%s\t%s\t%s\t125\t3\t3600\t0' "$world" "$type" "$x")")
        TYPES+=("$type")
        n=$((n + 1))
    done
}
place 63 486 487
place 56 444 445 446 559
place 51 423
place 58 456
place 0 131 132 463
place 31 291 293
only_spawns "${ROWS[@]}"
{
    grep '^#' "$SERVER_DATA/monsters.txt"
    for type in "${TYPES[@]}"; do printf '%s\t30\t1\t0\t0\t1\t0\t60000\t10\t0\t0\t0\t0\t0\n' "$type"; done
} >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
printf '0\t9\n' >"$SERVER_DATA/class_skills.txt"

start_devserver
log_in_first_character Emberfall
close_client
store_level_zen "$NAME" 30 0 || fail "no character $NAME to raise"
store_sql 'UPDATE characters SET class = 0 WHERE name = ?' "$NAME" >/dev/null

# The reach log's lines from the start of the client in the world visited now.
since_visit() { tail -n "+$((WORLD_MARK + 1))" "$VASK_REACH_LOG" 2>/dev/null; }
# The hero enters world $1 on tile 150,125 (picture $2).
visit() {
    stop_devserver
    store_place "$NAME" "$1" 150 125 3 || fail "no character $NAME to place"
    start_devserver
    WORLD_MARK=$(wc -l <"$VASK_REACH_LOG" 2>/dev/null || echo 0)
    start_and_log_in
    enter_world "$2"
    dev_has "^# world: $NAME enters world $1 at 150,125\$" || { keep_logs; fail "$NAME did not enter world $1"; }
}
# The spark ring rung at the hero's tile (the click on the ground below left of him, away from the monsters)
# until the dev server logs $1 kills in all this visit.
KILL='^# fight: monster [0-9A-F]* killed by slot '
ring_until_killed() {
    local tries=0 rung
    while [ "$(dev_count "$KILL")" -lt "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 4 ] || { keep_logs; fail "the spark ring killed $(dev_count "$KILL") of $1 monsters"; }
        rung=$(dev_count '^# fight: area skill 9 of slot ')
        right_click_at 330 330
        xdotool mousemove --window "$WID" 400 20
        wait_dev_more '^# fight: area skill 9 of slot ' "$rung"
        wait_until '[ "$(dev_count "$KILL")" -ge "$1" ]' 5 "" "$1" || true
    done
    echo "the spark ring killed $1: $(grep '^# fight: area skill 9 of slot ' "$DEVLOG" | tail -1)"
}
# Waits until the client of this visit made each type of kind $1 (effect or particle) after it.
wait_made() {
    local kind=$1 type
    shift
    for type in "$@"; do
        wait_until 'since_visit | grep -q "^$kind $type "' 20 ||
            { keep_logs; fail "the client made no $kind $type: $(since_visit | grep "^$kind " | cut -d' ' -f2 | sort -un | tr '\n' ' ')"; }
    done
}
world_made() { echo "world $1 made effects: $(since_visit | grep '^effect ' | cut -d' ' -f2 | sort -un | tr '\n' ' ')"; }

# The PK field: the red assassin (486, model 770) and the green one (487, model 771).
visit 63 pk_field
ring_until_killed 2
wait_made effect 510 511 512 513
wait_made particle 32384 32385 32386 32393 32394
shot pk_heads
world_made 63
close_client

# The swamp: the shadow pawn (444), knight (445), rock (446) and the later rock (559), nine pieces each.
visit 56 swamp
ring_until_killed 4
wait_made effect $(seq 452 478) $(seq 565 573)
shot swamp_pieces
world_made 56
close_client

# The new town: the totem golem (423, model 743) and the leaves it sheds.
visit 51 new_town
ring_until_killed 1
wait_made effect $(seq 426 431)
wait_made particle 32370
shot totem_pieces
world_made 51
close_client

# The Rezedaz hatchery: the ice giant (456, model 757).
visit 58 hatchery
ring_until_killed 1
wait_made effect $(seq 479 484)
shot ice_giant_pieces
world_made 58
close_client

# By the first town: the gate (131, model 671), the stone coffin (132, model 670) and the umbrella
# (463, model 764), which rains its coins (549) under the rings of its flash (548) as it falls. The
# operator then puts the shield buff (114) on the hero: its shield follows him (554).
visit 0 town_gate
ring_until_killed 3
wait_made effect 317 318 319 320 548 549
echo "buff $NAME 114 30" >"$DEVCONTROL"
wait_made effect 554
shot gate_and_coffin
world_made 0
close_client

# The hunting ground: the fire giant (291, model 692) and the poison golem (293, model 694).
visit 31 hunting_ground
ring_until_killed 2
wait_made effect 367 352 353
shot giants_sparks
world_made 31
keep_logs
close_client
no_unloaded_pictures
echo "world_deaths: ok"
