#!/usr/bin/env bash
# Fortress and castle lights a script waits on: in the second fortress world (70) the archmage (monster
# 515, model 785) stands with its jade glows and their grey motes at its bones 80 and 34 (particle
# 32216); in the third (71) the monster of type 517 (model 787), struck dead by a wizard's spark ring,
# smokes from its hips as it falls (particle 32104); in the castle's world (30), while a siege runs, the
# defenders' siege point sparkles under the hero (particle 32242). The dev server logs the casts, the
# kill, the siege and the buff; the client's reach log names what it made. Pictures in the build
# folder's e2e_output/fortress_glows_and_falls.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/fortress_glows_and_falls
rm -rf "$KEEP"
mkdir -p "$KEEP"

place 70 515
place 71 517
make_wizard Glowwarden

visit 70 150 125 second_fortress
wait_made particle 32216/0
shot archmage_glow
world_made 70
close_client

visit 71 150 125 third_fortress
ring_until_killed 1
wait_made particle 32104/3
shot guard_fall
world_made 71
close_client

# The castle's world (30) while the operator runs a siege: the hero, on the defenders' side (buff 14),
# stands on the siege point at tile 82,130, and its ground sparkles (particle 32242).
visit 30 82 130 siege_point
echo "event siege start" >"$DEVCONTROL"
wait_dev "^# siege: $NAME is told the battle"
echo "buff $NAME 14 600" >"$DEVCONTROL"
wait_dev "^# buff: $NAME gets buff 14 for 600 s"
wait_made particle 32242/0
shot siege_point
world_made 30
keep_logs
close_client
echo "fortress_glows_and_falls: ok"
