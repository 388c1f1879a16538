#!/usr/bin/env bash
# The first Korvath world's ray and boss fight a hero of level 80 (of base class 1) who stands east of
# the world's safe zone: the ray casts its water spout and the boss his skulls, phoenixes and dragon
# heads, then he falls to the hero's blows and breaks into the pieces that sink in the water and the
# figure that vanishes. The dev server logs the casts and the kill; the client's reach log names the
# effects. Pictures in the build folder's e2e_output/korvath_boss.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/korvath_boss
rm -rf "$KEEP"
mkdir -p "$KEEP"
# Beside the hero's place (150,125): the ray on the tile west, the boss east.
printf '%s\n' $'24\t147\t148\t125\t3\t300\t0' $'24\t275\t152\t125\t3\t300\t0' >>"$WORK/run/Data/Server/spawns.txt"
# Its effect ticks (13 and 14) need the long attack of base class 1.
raise_visitor

# The ray (147, model 676) casts its spout (spell 17, action 4: 333); the boss (275, model 674) casts
# his skulls (spell 55: 334/1) and strikes with either attack: the first sends the phoenixes (347/0,
# 345) from his hand (bone 49), the second the dragon heads (347/1, 344). Felled, at frame 15 of his
# fall he breaks into the eight pieces (336 to 343) and the vanishing figure's driver (347/2, 346).
visit 24 150 125 korvath
RAY=$(key_of 24 147 148 125) BOSS=$(key_of 24 275 152 125)
wait_key_casts "$RAY" spell 17
wait_key_casts "$BOSS" spell 55
wait_made effect 333/0 334/1
wait_until 'made_match_since "$WORLD_MARK" "effect 347 0" && made_match_since "$WORLD_MARK" "effect 347 1"' 60 \
    "the Korvath boss did not strike with both attacks: $(since_visit | grep '^effect 347 ' | sort -u | tr '\n' ' ')"
wait_made effect 345/0 344/0
shot korvath_boss
kill_by_clicks "$BOSS" 400 800
wait_made effect 347/2 336/3 337/3 338/2 339/3 340/3 341/4 342/5 343/3 346/0
shot korvath_pieces
world_made 24
keep_logs
