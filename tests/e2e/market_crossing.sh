#!/usr/bin/env bash
# The market crossing by a real client: the hero talks to the market guide beside it in the town; the
# crossing window opens, and its move button takes the hero into the market world, where the guide
# stands again: talked to there, its window's button takes the hero back to the town. Pictures in the
# build folder's e2e_output/market_crossing.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/market_crossing
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guide alone, a tile east of the town's start tile, and beside the market's arrival area.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 546 '79\t546\t121\t123\t3\t0\t0\n'
enter_world world
NAME=$(entered_name)
TALK="^# jewels: $NAME talks to the NPC of function 37"
R_WINDOW=$(reach_count window 76 -1) R_MARKET=$(reach_count world 79 -1)

# The guide's window stands at (450, 0) with its exit button where an NPC window has it; its move button
# is 53 x 23 at (68, 230) of it. The dev server moves the hero to world $1.
cross() {
    open_npc_window "$TALK" "window_$1" npc_centre || { keep_logs; fail "the market guide's window did not open"; }
    [ "$(reach_count window 76 -1)" -gt "$R_WINDOW" ] || { keep_logs; fail "the market crossing window is not window 76"; }
    click_at $(layout_point $((450 + 68 + 26)) $((230 + 11)))
    wait_dev "^# market: $NAME crosses to world $1"
}
cross 79
wait_until '[ "$(reach_count world 79 -1)" -gt "$R_MARKET" ]' 60 "the client did not load the market world"
shot market
cross 0
shot town
keep_logs
close_client
echo "market_crossing: ok"
