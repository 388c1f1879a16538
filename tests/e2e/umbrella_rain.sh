#!/usr/bin/env bash
# The umbrella's coin rain as a player sees another kill it: a watcher stands by while a wizard rings
# out his spark ring beside the umbrella (monster 463, model 764) by the first town. The watcher's
# client is told the death as a bystander's (C1 17), so the umbrella falls on its own tick and, in the
# first frames of its fall, flashes its rings (548) and flings its forty coins (549), and its blossom
# sheds petals (particles 32353, 32354) from the blossom's bones and from the umbrella's, with their pink
# ring (32278); the killer's own client lets it fall at once. Pictures in the build folder's e2e_output/umbrella_rain.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/umbrella_rain
rm -rf "$KEEP"
mkdir -p "$KEEP"

place 0 463
make_wizard Rainmaker
WORLD_MARK=$(wc -l <"$VASK_REACH_LOG" 2>/dev/null || echo 0)
PLACE_WORLD=0 two_players_enter 149,127 150,125 watcher wizard
[ "$NAME" = Rainmaker ] || fail "the wizard entered as $NAME"
ring_until_killed 1
wait_made effect 548 549
wait_made particle 32353 32354 32278/4
shot_of "$OTHER_WID" coin_rain
world_made 0
keep_both_logs || fail "a client met a frame it could not read"
close_client
no_unloaded_pictures
echo "umbrella_rain: ok"
