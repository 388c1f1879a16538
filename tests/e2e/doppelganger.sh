#!/usr/bin/env bash
# The Doppelganger road with a real client: the operator opens it; the hero talks to its keeper a tile
# east of the start and the entry window opens; its enter button takes the mirror ticket in, and the
# hero arrives on the road of world 65; at the start the road's frame shows below the start box, its
# bar and markers moving, and the hero closes the box; the clock runs out with the line held: the result
# box shows, the reward is stored, and the hero is sent home to the town. Pictures in the build folder's
# e2e_output/doppelganger.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/arenas.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/doppelganger
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The keeper a tile east of the start; nothing on the road. The road opens 60 s, runs 50 s (a shadow
# walks it in 44 s: one escape at most of the three that lose it) and shows its result 20 s.
arena_sample $'0\t540\t126\t125\t3\t0\t0' $'doppelganger\t7\t65\t15\t400\t540\t60\t4\t5\t60\t50\t20\t3\t10000'
start_devserver
read_sample_account
# A hero of level 20 with only a mirror ticket.
hero_with_entry_item Ironvale 7279 0
enter_arena doppelganger 65 road
entry_item_used 7279

# The start: the frame, 227 x 87 at (413, 342) of the interface, and the start box above it.
wait_dev_within 70 '^# arena: doppelganger starts with 1 players'
see_change road started 284x109+516+427 3000 "the road's frame"
see_change road started 287x259+256+125 10000 "the start box"
# The shadow's marker steps along the bar, and the frame's clock runs.
see_change started later 284x109+516+427 30 "the frame's moving bar and clock"
# The start box's OK, by its key, closes it.
xdotool key Return
see_change later closed 287x259+256+125 10000 "the start box closed"

# The clock runs out with the line held.
wait_dev_within 60 '^# arena: doppelganger ends won: the line held'
see_change closed result 287x259+256+125 10000 "the result box"
reward_stored 10000

# Home after the result's 20 s.
sent_home doppelganger 4 0 arena 30
keep_logs
close_client
echo "doppelganger: ok"
