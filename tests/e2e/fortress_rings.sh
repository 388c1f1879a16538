#!/usr/bin/env bash
# The fortress's second commander (type 507, model 777) in the first fortress world (69), fighting a
# hero of level 80 (of base class 1) beside him: his third attack (skill 63, action 8) rings the ground
# round the hero with blasts (effect 332) and strikes him with its shock (effect 301). He strikes without
# harm. The dev server logs the casts; the client's reach log names the effects. Pictures in the build
# folder's e2e_output/fortress_rings.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/fortress_rings
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# The commander two tiles east of the hero's tile (150,125), striking from four tiles for nothing, every
# blow his third attack.
only_spawns $'69\t507\t152\t125\t3\t300\t0'
printf '507\t80\t20000\t0\t0\t4\t300\t1500\t3000\t0\t0\t0\t0\t0\n' >>"$SERVER_DATA/monsters.txt"
{ grep '^#' "$SERVER_DATA/monster_casts.txt"; printf '507\t63\n'; } >"$WORK/monster_casts.txt"
mv "$WORK/monster_casts.txt" "$SERVER_DATA/monster_casts.txt"
raise_visitor

visit 69 150 125 fortress
wait_casts 69 507 63
wait_made effect 332 301
shot rings
world_made 69
keep_logs
close_client
no_unloaded_pictures
echo "fortress_rings: ok"
