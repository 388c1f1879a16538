#!/usr/bin/env bash
# The hero comes back to life where the dev server sends it: log in, enter the world, walk a few tiles,
# then the operator's "revive" line; the dev server sends the revival and holds the town's revival
# tile, the client takes it and reports the hero standing there, and the picture shows the view moved
# with the hero. Pictures in the build folder's e2e_output/hero_revival.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hero_revival
rm -rf "$KEEP"
mkdir -p "$KEEP"
REVIVE_AT=140,115
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Thornwick 0; fi
enter_world start
NAME=$(entered_name)
click_ground "$WID" 560 330 "$NAME"
wait_walk_over "$NAME"
AT=$(grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* at //')
echo "$NAME walked to $AT"
[ "$AT" != "$REVIVE_AT" ] || { keep_logs; fail "the walk ended on the revival tile"; }
# Out of the way of the view, over the bottom frame.
xdotool mousemove --window "$WID" 400 580
shot walked
shot walked_still
idle=$(view_diff walked walked_still)

reports=$(dev_count "^# world: $NAME stands at $REVIVE_AT\$")
echo "revive $NAME" >"$DEVCONTROL"
wait_dev "^# world: $NAME revives at $REVIVE_AT\$"
# The revival F3 04 went out (built as C1, sent as C3) and the client's next tile report is the
# revival tile.
wait_dev_more "^# world: $NAME stands at $REVIVE_AT\$" "$reports"
# The view follows the hero to the revival tile a few frames later.
shot_until revived '[ "$(view_diff walked revived)" -gt $((idle + 30)) ]' || true
moved=$(view_diff walked revived)
echo "per mille changed by the revival: $moved, while the hero stands: $idle"
[ "$moved" -gt $((idle + 30)) ] || { keep_logs; fail "the view did not move with the revived hero ($moved against $idle)"; }
colours=$(view_colours revived)
[ "$colours" -gt 500 ] || { keep_logs; fail "the view after the revival is nearly blank ($colours colours)"; }
keep_logs
close_client
echo "hero_revival: ok"
