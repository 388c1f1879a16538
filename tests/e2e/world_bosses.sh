#!/usr/bin/env bash
# Bosses whose attacks and falls no other script plays, fought by a hero of level 80 (of base class 1)
# who stands east of the world's safe zone: in the first Korvath world the ray casts its water spout and
# the Korvath boss his skulls, phoenixes and dragon heads, then falls to the hero's blows and breaks into
# the pieces that sink in the water and the figure that vanishes; in the fortress's first world the
# blade master throws his sword, and the lion-head gate and the statue the hero breaks burst into their
# pieces. The dev server logs the casts and the kills; the client's reach log names the effects.
# Pictures in the build folder's e2e_output/world_bosses.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_bosses
rm -rf "$KEEP"
mkdir -p "$KEEP"
# Beside the hero's place (150,125): one monster on the tile west, one east, the blade master north.
printf '%s\n' $'24\t147\t148\t125\t3\t300\t0' $'24\t275\t152\t125\t3\t300\t0' \
    $'69\t526\t148\t125\t3\t300\t0' $'69\t525\t152\t125\t3\t300\t0' $'69\t508\t150\t122\t3\t300\t0' \
    >>"$WORK/run/Data/Server/spawns.txt"
start_devserver
log_in_first_character Wardkeep
close_client
store_level_zen "$NAME" 80 0 || fail "no character $NAME to raise"
# A hero of base class 1: only its long attack (15 ticks) reaches the Korvath monsters' effect ticks
# (13 and 14).
store_sql 'UPDATE characters SET class = ? WHERE name = ?' 32 "$NAME" >/dev/null

# The hero strikes the monster of key $1, drawn between x $2 and $3 of the window, until it dies, and
# waits until its body has left the view (the next one is looked for without it).
fell() {
    kill_by_clicks "$1" "$2" "$3"
    wait_dev "^# spawns: the body of monster $1 leaves the view"
}

# World 24: the ray (147, model 676) casts its spout (spell 17, action 4: 333); the boss (275, model
# 674) casts his skulls (spell 55: 334/1) and strikes with either attack: the first sends the phoenixes
# (347/0, 345) from his hand (bone 49), the second the dragon heads (347/1, 344). Felled, at frame 15
# of his fall he breaks into the eight pieces (336 to 343) and the vanishing figure's driver (347/2, 346).
visit 24 150 125 korvath
RAY=$(key_of 24 147 148 125) BOSS=$(key_of 24 275 152 125)
wait_key_casts "$RAY" spell 17
wait_key_casts "$BOSS" spell 55
wait_made effect 333/0 334/1
wait_until 'since_visit | grep -q "^effect 347 0$" && since_visit | grep -q "^effect 347 1$"' 60 \
    "the Korvath boss did not strike with both attacks: $(since_visit | grep '^effect 347 ' | sort -u | tr '\n' ' ')"
wait_made effect 345/0 344/0
shot korvath_boss
fell "$BOSS" 400 800
wait_made effect 347/2 336/3 337/3 338/2 339/3 340/3 341/4 342/5 343/3 346/0
shot korvath_pieces
world_made 24
close_client

# World 69: the blade master (508, model 778) throws his sword at his second skill (57, action 4: 552)
# from its bone 20. The lion-head gate (525, model 794) breaks into its nine pieces (518/0, 519 to 527)
# and the statue (526, model 795) into its cracks (532, 533 to 535) and its ruin (536).
visit 69 150 125 fortress
wait_casts 69 508 57
wait_made effect 552/*
shot blade_master
fell "$(key_of 69 525 152 125)" 400 800
wait_made effect 518/0 519/0 520/0 521/0 522/0 523/0 524/0 525/0 526/0 527/0
shot gate_pieces
fell "$(key_of 69 526 148 125)" 0 400
wait_made effect 532/0 533/0 534/0 535/0 536/0
shot statue_pieces
world_made 69
keep_logs
