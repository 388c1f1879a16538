#!/usr/bin/env bash
# The Doppelganger road with a real client: the operator opens it; the hero talks to its keeper a tile
# east of the start and the entry window opens; its enter button takes the mirror ticket in, and the
# hero arrives on the road of world 65; at the start the road's frame shows beside the start box, its
# bar and markers moving; the clock runs out with the line held: the result box shows, the reward is
# stored, and the hero is sent home to the town. Pictures in the build folder's e2e_output/doppelganger.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/arenas.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/doppelganger
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The keeper a tile east of the start; nothing on the road. The road opens 20 s, runs 50 s (a shadow
# walks it in 44 s: one escape at most of the three that lose it) and shows its result 20 s.
arena_sample $'0\t540\t126\t125\t3\t0\t0' $'doppelganger\t7\t65\t15\t400\t540\t60\t4\t5\t20\t50\t20\t3\t10000'
start_devserver
read_sample_account
# A hero of level 20 with only a mirror ticket.
hero_with_entry_item Ironvale 7279 0
enter_arena doppelganger 65 road
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7279' "$NAME")" = 0 ] ||
    { keep_logs; fail "the ticket was not used up"; }

# The start: the frame, 227 x 87 at (413, 342) of the interface, and the start box above it.
wait_dev_within 30 '^# arena: doppelganger starts with 1 players'
shot_until started '[ "$(region_change road started 284x109+516+427)" -gt 3000 ]' 10 || true
changed=$(region_change road started 284x109+516+427)
echo "changed pixels where the road's frame stands: $changed"
[ "$changed" -gt 3000 ] || { keep_logs; fail "no road frame ($changed pixels changed)"; }
changed=$(region_change road started 287x259+256+125)
echo "changed pixels where the start box stands: $changed"
[ "$changed" -gt 10000 ] || { keep_logs; fail "no start box ($changed pixels changed)"; }
# The shadow's marker steps along the bar, and the frame's clock runs.
shot_until later '[ "$(region_change started later 284x109+516+427)" -gt 30 ]' 10 || true
moved=$(region_change started later 284x109+516+427)
echo "changed pixels of the frame since: $moved"
[ "$moved" -gt 30 ] || { keep_logs; fail "the road's frame stands still"; }

# The clock runs out with the line held.
wait_dev_within 60 '^# arena: doppelganger ends won: the line held'
shot_until result '[ "$(region_change later result 287x259+256+125)" -gt 2000 ]' 10 || true
changed=$(region_change later result 287x259+256+125)
echo "changed pixels where the result box stands: $changed"
[ "$changed" -gt 2000 ] || { keep_logs; fail "no result box ($changed pixels changed)"; }
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 10000 ] || { keep_logs; fail "the reward was not stored"; }

# Home after the result's 20 s.
arena_sent_home doppelganger 4 0
keep_logs
close_client
echo "doppelganger: ok"
