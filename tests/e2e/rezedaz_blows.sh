#!/usr/bin/env bash
# The Rezedaz hatchery's plain blows, fighting a hero of level 80 (of base class 1) between them:
# Vavozuv (type 459, model 760), casting his skill 35 (his first attack, action 3), throws his
# hail at the hero and the blue mark before him (effect 222); the iron knight (type 458, model 759) in
# his second attack (skill 33, action 4) sends his bolt from his hand and, as the attack ends, the
# shock round him (effect 325). Both strike without harm. The dev server logs the casts; the client's
# reach log names the effects. Pictures in the build folder's e2e_output/rezedaz_blows.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/rezedaz_blows
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# Vavozuv two tiles west of the hero's tile (104,125), the iron knight two tiles east; both reach him
# from four tiles and take nothing from him.
only_spawns $'58\t459\t102\t125\t3\t300\t0' $'58\t458\t106\t125\t3\t300\t0'
awk -F'\t' -v OFS='\t' '!/^#/ && ($1 == 458 || $1 == 459) { $4 = 0; $5 = 0; $6 = 4 } { print }' \
    "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
# Every blow of Vavozuv is his first attack, every blow of the knight his second.
{ grep '^#' "$SERVER_DATA/monster_casts.txt"; printf '459\t35\n458\t33\n'; } >"$WORK/monster_casts.txt"
mv "$WORK/monster_casts.txt" "$SERVER_DATA/monster_casts.txt"
raise_visitor

visit 58 104 125 hatchery
wait_casts 58 459 35
wait_casts 58 458 33
wait_made effect 222 325
shot blows
world_made 58
keep_logs
close_client
no_unloaded_pictures
echo "rezedaz_blows: ok"
