#!/usr/bin/env bash
# A round of the square with a real client: the operator opens it; the hero talks to its herald beside
# the start and the square's entry window opens; the first stage's button takes its invitation in, and
# the hero arrives in the square's world 9; the start notice counts down at the bottom of the view; the
# hero's kill is counted, and at the round's end its ranking box shows; then the hero is sent home to the
# town, paid. Pictures in the build folder's e2e_output/event_square.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/event_square
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The herald a tile east of the start; one weak monster beside the square's arrival tiles; nothing on
# the ground. The square opens 75 s (its notice 30 s before the start), runs 40 s, shows its ranking
# 15 s; a kill earns 3,000 zen. Those times pass on a held clock that the script moves once the steps
# they bound are done: on the real one a loaded machine's round ended before the hero's second strike.
event_sample $'0\t245\t126\t125\t3\t0\t0' $'9\t0\t117\t122\t3\t3\t0' \
    $'ashen\t6\t9\t1\t15\t130\t245\t47\t4\t10\t75\t40\t15\t1\t3000'
# The square's monster drops nothing, so that the hero's zen is the bonus alone.
MONSTERS=$WORK/run/Data/Server/monsters.txt
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 0 { $10 = 0; $14 = 0 } { print }' "$MONSTERS" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$MONSTERS"
# The monster stands still: a click aimed from a picture lands where it stood (on a loaded host a
# wandering one had stepped on, and the hero walked past it).
WANDER_MS=0 EVENT_CLOCK=$(quiet_event_clock) start_devserver
read_sample_account
# A hero of the first stage's levels with an invitation to any square.
hero_with_entry_item Ashgrove 7187 0

# The first stage's button (levels 15 to 130), 180 x 29 at (456, 155).
enter_event_round ashen 169 47 9 square 7187
echo "clock +45000" >"$DEVCONTROL"
see_start_notice ashen 0 square
shot_until notice_later '[ "$(region_change notice notice_later 520x30+140+497)" -gt 20 ]' 10 || true
ticked=$(region_change notice notice_later 520x30+140+497)
echo "changed pixels of the notice later: $ticked"
[ "$ticked" -gt 20 ] || { keep_logs; fail "the start notice does not count down"; }

echo "clock +30000" >"$DEVCONTROL"
wait_dev '^# event: ashen starts with 1 players'
strike_until '^# fight: monster [0-9A-F]* killed by slot ' || { keep_logs; fail "the square's monster was not killed"; }
shot killed

# The ranking box in the middle of the interface once the round's time is out.
echo "clock +40000" >"$DEVCONTROL"
wait_dev "^# event: ashen ends: 1 players ranked, $NAME first with 1 kills"
see_changed result killed 287x330+256+100 20000 "ranking box"
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 3000 ] || { keep_logs; fail "the bonus was not stored"; }

# Home after the ranking's 15 s.
echo "clock +15000" >"$DEVCONTROL"
sent_home ashen
keep_logs
close_client
echo "event_square: ok"
