#!/usr/bin/env bash
# The fortress's first world fights a hero of level 80 (of base class 1) who stands east of the world's
# safe zone: the blade master throws his sword, and the lion-head gate and the statue the hero breaks
# burst into their pieces; in the fortress's last world its gate breaks into the pieces of its pillars. The dev server logs the casts and the kills; the client's reach log names the
# effects. Pictures in the build folder's e2e_output/fortress_breaks.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/fortress_breaks
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# Beside the hero's place (150,125): the gate east and the blade master north; on a second visit the
# statue alone on the tile west (a click meant for it would land on the blade master's larger body); in
# the fortress's last world only its gate east of the hero, which falls to a few blows. Each visit starts
# the dev server again, which reads the rows anew.
awk -F'\t' '!(!/^#/ && ($1 == 69 || $1 == 72))' "$SERVER_DATA/spawns.txt" >"$WORK/spawns.base"
fortress_rows() {
    { cat "$WORK/spawns.base"; printf '%s\n' "$@" $'72\t528\t152\t125\t3\t300\t0'; } >"$SERVER_DATA/spawns.txt"
}
fortress_rows $'69\t525\t152\t125\t3\t300\t0' $'69\t508\t150\t122\t3\t300\t0'
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 528 { $3 = 30; $7 = 0 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
raise_visitor

# The hero strikes the monster of key $1, drawn between x $2 and $3 of the window, until it dies, and
# waits until its body has left the view (the next one is looked for without it).
fell() {
    kill_by_clicks "$1" "$2" "$3"
    wait_dev "^# spawns: the body of monster $1 leaves the view"
}

# The blade master (508, model 778) throws his sword at his second skill (57, action 4: 552) from its
# bone 20. The lion-head gate (525, model 794) breaks into its nine pieces (518/0, 519 to 527) and the
# statue (526, model 795) into its cracks (532, 533 to 535) and its ruin (536).
visit 69 150 125 fortress
wait_casts 69 508 57
wait_made effect 552/*
shot blade_master
fell "$(key_of 69 525 152 125)" 400 800
wait_made effect 518/0 519/0 520/0 521/0 522/0 523/0 524/0 525/0 526/0 527/0
shot gate_pieces
close_client

# The statue alone beside the hero.
fortress_rows $'69\t526\t148\t125\t3\t300\t0'
visit 69 150 125 statue
fell "$(key_of 69 526 148 125)" "" ""
wait_made effect 532/0 533/0 534/0 535/0 536/0
shot statue_pieces
world_made 69
close_client

# World 72: the gate (528, model 797) breaks into its three pillars' pieces (518/1, 529 to 531).
visit 72 150 125 last_gate
fell "$(key_of 72 528 152 125)" "" ""
wait_made effect 518/1 529/0 530/0 531/0
shot pillar_pieces
world_made 72
keep_logs
