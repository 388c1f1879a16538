#!/usr/bin/env bash
# The hero walks into a gate and arrives in the other world: the character stands a few tiles below the
# sample town's gate, the player clicks the ground past it; the client asks for the gate on its own, the
# dev server moves it to the gate's arrival area in world 1, the client loads that world, tells the
# server the move is done and shows the world's name banner; the character enters there next time.
# Pictures in the build folder's e2e_output/gate_walk.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/gate_walk
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Gatewalker 0
fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
# Gate 1 of the sample table covers tiles 120..124 x 130..134 of world 0 and leads to gate 2's area in world 1.
store_place "$NAME" 0 122 137 3 || fail "no character $NAME to place"
enter_world town
dev_has "^# world: $NAME enters world 0 at 122,137\$" || { keep_logs; fail "$NAME did not enter below the gate"; }

# Left of the hero and a little below is towards lower tile y in this camera: a walk of about four tiles
# that crosses the gate's lower edge.
gates=$(dev_count '^gs C[13] 1C ')
click_ground "$WID" 240 335 "$NAME"
wait_until 'dev_has "^# world: $NAME goes through gate 1 to world 1 at "' 10 || true
dev_has "^# world: $NAME goes through gate 1 to world 1 at " ||
    { keep_logs; fail "$NAME did not go through gate 1 (last: $(grep "^# world: $NAME " "$DEVLOG" | tail -1))"; }
[ "$(dev_count '^gs C[13] 1C ')" -gt "$gates" ] || { keep_logs; fail "no gate request in the request log"; }
read -r ARRIVE_X ARRIVE_Y < <(grep "^# world: $NAME goes through gate 1 " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/')
echo "arrived in world 1 at $ARRIVE_X,$ARRIVE_Y"
[ "$ARRIVE_X" -ge 109 ] && [ "$ARRIVE_X" -le 111 ] && [ "$ARRIVE_Y" -ge 109 ] && [ "$ARRIVE_Y" -le 111 ] ||
    { keep_logs; fail "the arrival $ARRIVE_X,$ARRIVE_Y is outside gate 2's area"; }
# The client loads the world of the answer and then tells the server the move is done (C1 F3 12);
# a world it could not load would leave it waiting without that request.
wait_dev '^gs C1 F3 12'
# The new world is drawn right after the load, its name banner over the view's middle: world 1's plate
# of 166 x 90 window pixels is rose red where the town's is blue. The banner fades in frame by frame
# and holds for five seconds: only at full strength is it the plate's own colour (half faded over the
# grass it is olive), and a loaded machine draws the fade slowly, so the picture is taken again until
# the plate shows.
banner_pixels() {
    convert "$KEEP/$1.png" -crop 166x90+317+275 +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.94 && u.g > 0.3 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:
}
shot_until arrived '[ "$(banner_pixels arrived)" -gt 8000 ]' 30 || true
colours=$(view_colours arrived)
banner=$(banner_pixels arrived)
echo "colours of the game view after the gate: $colours; rose banner pixels: $banner of 14940, $(banner_pixels town) in the town"
[ "$colours" -gt 500 ] || { keep_logs; fail "the view after the gate is nearly blank ($colours colours)"; }
[ "$banner" -gt 8000 ] || { keep_logs; fail "no world 1 name banner after the gate ($banner pixels)"; }
[ "$(banner_pixels town)" -lt 1000 ] || { keep_logs; fail "the town's banner already looks like world 1's"; }
# The server keeps the character in world 1: it enters there next time.
close_client
keep_logs
restart_devserver
start_and_log_in
enter_world back
dev_has "^# world: $NAME enters world 1 at $ARRIVE_X,$ARRIVE_Y\$" || { keep_logs; fail "$NAME did not come back in world 1"; }
keep_logs
close_client
echo "gate_walk: ok"
