#!/usr/bin/env bash
# A round of the timed castle with a real client: the operator opens it; the hero talks to the herald
# beside it and its entry window opens; the hero's stage button takes its ticket in, and the hero
# arrives in the castle's world 11; the start notice shows at the bottom of the view, then the timer
# panel counts down; a kill wins the round and its result box shows; then the hero is sent home to
# the town, paid; the box's lines stand clear of its OK button. Pictures in the build folder's
# e2e_output/event_round.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/event_round
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The herald a tile east of the start; one weak monster beside the castle's arrival tiles (one, so the
# search clicks on it and not between two); nothing on the ground. The castle opens 120 s (its notice
# 30 s before the start, told only to those inside: a loaded machine's talk and entry can take a
# minute), runs 120 s, shows its result 15 s; a kill wins 5,000 zen.
event_sample $'0\t237\t126\t125\t3\t0\t0' $'11\t0\t97\t122\t3\t3\t0' \
    $'crimson\t4\t11\t1\t15\t80\t237\t46\t4\t10\t120\t120\t15\t1\t5000'
start_devserver
read_sample_account
# A hero of the first stage's levels with only the first castle's ticket.
hero_with_entry_item Ironvale 6674 1

# The first stage's button (levels 15 to 80), 180 x 29 at (456, 125).
enter_event_round crimson 139 46 11 castle 6674
see_start_notice crimson 130 castle

see_timer_panel crimson
shot_until panel_later '[ "$(region_change panel panel_later 155x101+641+435)" -gt 50 ]' 10 || true
ticked=$(region_change panel panel_later 155x101+641+435)
echo "changed pixels of the panel later: $ticked"
[ "$ticked" -gt 50 ] || { keep_logs; fail "the timer panel does not count down"; }

win_and_see_result crimson panel_later 5000

# Home after the result's 15 s.
sent_home crimson
keep_logs
close_client
echo "event_round: ok"
