#!/usr/bin/env bash
# Stones a player sees fall. In the first town a wizard's spark ring kills the stone monster (type 32,
# model 635), which bursts into its stones (effects 276 and 277) and drops the fire box of level 5:
# the dev server tells a fresh drop as falling, so the box lands with its quake (effects 307 and 305).
# In the dungeon (world 1) the stone dropper placed beside the hero sheds its stones (effect 265). The
# dev server logs the kill; the client's reach log names the effects. Pictures in the build folder's
# e2e_output/world_stones.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/world_stones
rm -rf "$KEEP"
mkdir -p "$KEEP"

place 0 32
make_wizard Stonewise
# The stone monster drops the fire box (14,11) of level 5 at every kill.
awk -F'\t' -v OFS='\t' '$1 == 32 { $11 = 14; $12 = 11; $13 = 5; $14 = 100 } { print }' \
    "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"

visit 0 150 125 town
ring_until_killed 1
wait_made effect 276 277 307
shot stone_burst
world_made 0
close_client

visit 1 150 125 dungeon
wait_made effect 265
shot dungeon_stones
world_made 1
keep_logs
close_client
no_unloaded_pictures
echo "world_stones: ok"
