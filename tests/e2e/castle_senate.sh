#!/usr/bin/env bash
# The castle window opened by a real client: the hero talks to the castle senate beside it; the window
# opens on its gate page and asks for the gates, the statues and the rates in this order; a click on the
# rates tab turns the page; Esc closes the window and ends the talk with C1 87. Pictures in the build
# folder's e2e_output/castle_senate.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/castle_senate
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The senate alone, a tile east of the town's start tile.
start_beside_npc 239
enter_world world
NAME=$(entered_name)
talk_to_npc "^# castle: $NAME talks to the senate" "castle senate"
wait_dev "^# castle: $NAME reads the rates and the treasury"
# The window's three requests, in the order it sends them.
first=$(grep -n '^gs C[13] B3 -- \[01\]' "$DEVLOG" | head -1 | cut -d: -f1)
second=$(grep -n '^gs C[13] B3 -- \[02\]' "$DEVLOG" | head -1 | cut -d: -f1)
third=$(grep -n '^gs C[13] B2 08 ' "$DEVLOG" | head -1 | cut -d: -f1)
[ -n "$first" ] && [ -n "$second" ] && [ -n "$third" ] || { keep_logs; fail "the castle requests are missing"; }
[ "$first" -lt "$second" ] && [ "$second" -lt "$third" ] || { keep_logs; fail "the castle requests came out of order"; }
shot gates
# The window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
changed=$(region_change aim gates 237x536+563+0)
[ "$changed" -gt 20000 ] || { keep_logs; fail "the castle window is not drawn ($changed pixels changed)"; }

# The rates tab: 40 x 22 at (x + 94, y + 32), its centre at (564, 43).
click_at 705 54
sleep 1
shot rates
changed=$(region_change gates rates 200x300+575+80)
[ "$changed" -gt 2000 ] || { keep_logs; fail "the rates tab did not turn the page ($changed pixels changed)"; }

exits=$(dev_count '^gs C[13] 87')
xdotool windowfocus --sync "$WID"
xdotool key Escape
wait_dev_more '^gs C[13] 87' "$exits"
shot closed
keep_logs
close_client
echo "castle_senate: ok"
