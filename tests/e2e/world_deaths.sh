#!/usr/bin/env bash
# Monsters whose bodies fall into pieces as they die, killed by a wizard's spark ring: on the PK field
# (63) the two assassins lose their heads (510, 511) and leave their dying bodies (512, 513), their
# bones burning out (particles 32384 to 32386, 32393, 32394); in the swamp (56) the shadow pawn, knight
# and rock and the later rock fall into their nine armour pieces (452 to 478, 565 to 573); in the new
# town (51) the totem golem into its six (426 to 431) and its leaves (particle 32370); in the Rezedaz
# hatchery (58) the ice giant into its six (479 to 484). The dev server logs each cast and kill; the
# client's reach log names the effects and particles. Pictures in the build folder's
# e2e_output/world_deaths.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/world_deaths
rm -rf "$KEEP"
mkdir -p "$KEEP"

place 63 486 487
place 56 444 445 446 559
place 51 423
place 58 456
make_wizard Emberfall

# The PK field: the red assassin (486, model 770) and the green one (487, model 771).
visit 63 150 125 pk_field
ring_until_killed 2
wait_made effect 510 511 512 513
wait_made particle 32384 32385 32386 32393 32394
shot pk_heads
world_made 63
close_client

# The swamp: the shadow pawn (444), knight (445), rock (446) and the later rock (559), nine pieces each.
visit 56 150 125 swamp
ring_until_killed 4
wait_made effect $(seq 452 478) $(seq 565 573)
shot swamp_pieces
world_made 56
close_client

# The new town: the totem golem (423, model 743) and the leaves it sheds.
visit 51 150 125 new_town
ring_until_killed 1
wait_made effect $(seq 426 431)
wait_made particle 32370
shot totem_pieces
world_made 51
close_client

# The Rezedaz hatchery: the ice giant (456, model 757).
visit 58 150 125 hatchery
ring_until_killed 1
wait_made effect $(seq 479 484)
shot ice_giant_pieces
world_made 58
keep_logs
close_client
no_unloaded_pictures
echo "world_deaths: ok"
