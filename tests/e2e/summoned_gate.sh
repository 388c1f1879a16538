#!/usr/bin/env bash
# A summoner's gate opens: a class-5 hero enters two tiles from a weak monster that does not strike and
# right-clicks it with the lesser summon; the dev server calls the creature (monster type 152, the gate
# model) where the skill was aimed. Once the gate's first action has played it stays in its second, and
# every fifth frame it breathes the red hole particle from its bone 8. The client's reach log names the
# particle; the pictures show the gate's name plate on its dark red ground, which no picture before the
# cast held. Pictures in the build folder's e2e_output/summoned_gate.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/summoned_gate
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The monster falls to the first blow, cast or summon's, and stays away: a summon with nothing to strike
# stands a while, which is when its gate glows.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Gatecaller
close_client
stop_devserver

# The gate's plate: text (255, 230, 200) on (100, 0, 0) over the gate, in the view below the monster's
# own plate at the top.
PLATE=800x380+0+60
plate_ground() { colour_in "$1" "$PLATE" 100,0,0 6; }
casts_of 5 gate "223 particle.32266.0"
before=$(plate_ground aim_1)
after=$(plate_ground gate_223)
echo "the gate's plate ground: $before pixels before the cast, $after with the gate"
[ "$before" -lt 20 ] && [ "$after" -ge 100 ] ||
    fail "no gate's name plate in the picture with the gate ($after pixels of its ground, $before before the cast)"
[ "$(reach_count game 31 -1)" -gt 0 ] || fail "the client was shown no summoned creature"
echo "summoned_gate: ok"
