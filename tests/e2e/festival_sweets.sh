#!/usr/bin/env bash
# The New Year pouches' sweets. Each pouch (monster 365) that falls picks at random which sweet it
# throws out with its gold (effects 205 to 210, one in eight each but 209, three in eight): the client
# draws it as the pouch falls, so no server rule can choose it. A wizard stands among four pouches that
# come back two seconds after they fall and rings out his spark ring again and again until his client
# has seen all six sweets. The dev server logs each ring and kill; the client's reach log names the
# sweets. Pictures in the build folder's e2e_output/festival_sweets.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/festival_sweets
rm -rf "$KEEP"
mkdir -p "$KEEP"

for x in 151 152 149 148; do ROWS+=("$(printf '0\t365\t%s\t125\t3\t2\t0' "$x")"); done
TYPES=(365)
make_wizard Sweetfall
visit 0 150 125 town

SWEETS="effect:205 effect:206 effect:207 effect:208 effect:209 effect:210"
rings=0
while [ -n "$(missing_since "$WORLD_MARK" $SWEETS)" ]; do
    rings=$((rings + 1))
    [ "$rings" -le 30 ] || { keep_logs; fail "after 30 rings no pouch threw $(missing_since "$WORLD_MARK" $SWEETS)"; }
    rung=$(dev_count '^# fight: area skill 9 of slot ')
    kills=$(dev_count "$KILL")
    right_click_at 330 330
    xdotool mousemove --window "$WID" 400 20
    # A ring that finds no pouch back yet strikes nothing and is not logged: the next one tries again.
    wait_until '[ "$(dev_count "^# fight: area skill 9 of slot ")" -gt "$rung" ]' 5 || continue
    wait_until '[ "$(dev_count "$KILL")" -gt "$kills" ]' 5 || true
    # The pouches' falls take their time: the sweets of these show before the next ring.
    client_worked "$CLOCK_TICKS"
done
shot sweets
echo "festival sweets after $rings rings and $(dev_count "$KILL") falls: $(since_visit | grep -E '^effect 2(0[5-9]|1[01]) ' | sort -u | tr '\n' ' ')"
keep_logs
close_client
no_unloaded_pictures
echo "festival_sweets: ok"
