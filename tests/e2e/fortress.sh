#!/usr/bin/env bash
# The fortress with a real client: the operator opens it; the hero talks to its warden a tile east of
# the start and the entry window opens; its enter button takes the fortress pass, and the hero arrives
# in the fortress of world 69, its timer window open; at the start the timer counts the first zone's
# guards and time; the hero clears the three zones, a guard each: the cleared fortress's box shows, the
# timer closes, the reward is stored, and the hero is sent home to the town. Pictures in the build
# folder's e2e_output/fortress.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/arenas.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/fortress
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The warden a tile east of the start; a guard a few tiles west of the arrival tiles, outside the safe
# zone round them (where the hero's attacks are held back), back 5 s after each kill. The fortress opens
# 120 s, runs 90 s, a kill clears a zone, and shows its result 20 s. Those times pass on a held clock
# that the script moves once the steps they bound are done: on the real one a loaded machine's client
# cleared two zones of the three before the 90 s ran out.
arena_sample $'0\t543\t126\t125\t3\t0\t0' $'fortress\t8\t69\t15\t400\t543\t61\t4\t5\t120\t90\t20\t1\t20000' \
    $'69\t0\t116\t121\t3\t5\t0'
EVENT_CLOCK=$(quiet_event_clock) start_devserver
read_sample_account
# A hero of level 20 with only a fortress pass.
hero_with_entry_item Ironvale 7270 0
enter_arena fortress 69 fortress
entry_item_used 7270
# The timer window, 124 x 81 at (507, 342) of the interface, shows while the fortress gets ready.
see_change before_talk timer 155x101+634+427 3000 "the timer window"

# The running timer, then the three zones, a kill each.
echo "clock +120000" >"$DEVCONTROL"
wait_dev '^# arena: fortress starts with 1 players'
see_change timer running 155x101+634+427 300 "the running timer"
for zone in 1 2 3; do
    strike_until "^# fortress: zone $zone cleared" still_body_centre || { keep_logs; fail "zone $zone was not cleared"; }
done
dev_has '^# arena: fortress ends won: every zone cleared' || { keep_logs; fail "the fortress was not won"; }
# The outcome's box, 230 x 207 at (205, 100) of the interface; the timer window closed.
see_change running result 287x259+256+125 10000 "the outcome's box"
see_change running result 155x101+634+427 3000 "the timer window closed"
reward_stored 20000

# Home after the result's 20 s.
echo "clock +20000" >"$DEVCONTROL"
sent_home fortress 4 0 arena
keep_logs
close_client
echo "fortress: ok"
