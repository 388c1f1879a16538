#!/usr/bin/env bash
# The hero walks where the player clicks, and the world around it comes from the dev server: log in,
# enter the world with no monsters and ground items, click the ground a few tiles away; the dev server
# sees the tile reports and holds the new tile, and the picture shows the view moved with the hero.
# Then both programs start again, twice: the character enters where it stood, first in the empty world,
# then with the sample spawns and drops: the dev server sends the monsters, NPCs and items around it,
# and the picture of the same place now holds them; Alt shows the items' labels and hides them. Right
# after the entry the world's name banner stands above the hero.
# Pictures in the build folder's e2e_output/hero_walk.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hero_walk
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The first run has an empty world: only the hero and the terrain change the pictures.
SERVER_DATA=$WORK/run/Data/Server
cp "$SERVER_DATA/spawns.txt" "$SERVER_DATA/drops.txt" "$WORK/"
grep '^#' "$WORK/spawns.txt" >"$SERVER_DATA/spawns.txt"
grep '^#' "$WORK/drops.txt" >"$SERVER_DATA/drops.txt"
start_devserver
dev_has '^# spawns: 0 monsters and NPCs, 0 ground items' || { keep_logs; fail "the empty world has spawns"; }
read_sample_account

start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Hollowmere 0
fi
# The sample world 0's banner is a blue plate of 166 x 90 window pixels centred over the view.
banner_pixels() {
    convert "$KEEP/$1.png" -crop 166x90+317+275 +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.52 && u.r < 0.62 && u.g > 0.4 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:
}
enter_world start
# The banner comes up a few frames after the terrain: the picture of the start shows it.
shot_until start '[ "$(banner_pixels start)" -gt 8000 ]' 20 || true
NAME=$(entered_name)
read -r START_X START_Y < <(grep '^# world: .* enters world ' "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/')
# The first tile report after the join is the tile the server placed the hero on.
first=$(grep -A1000 "^# world: $NAME enters world " "$DEVLOG" | grep -m1 '^gs C1 05 ' || true)
printf -v want '^gs C1 05 -- \\[%02X %02X [0-7]0\\]$' "$START_X" "$START_Y"
echo "$first" | grep -q "$want" || { keep_logs; fail "the first tile report is not the join's tile: $first"; }
shot start_still
idle=$(grey_diff start start_still)
echo "per mille changed while the hero stands: $idle"
banner=$(banner_pixels start)
echo "banner-blue pixels in the banner's place after the entry: $banner of 14940"
[ "$banner" -gt 8000 ] || { keep_logs; fail "no map-name banner after entering the world ($banner pixels)"; }

# A click on the ground below and right of the hero.
stands=$(dev_count "^# world: $NAME stands at ")
click_ground "$WID" 560 330 "$NAME"
wait_walk_over "$NAME"
read -r END_X END_Y < <(grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/')
steps=$(($(dev_count "^# world: $NAME stands at ") - stands))
echo "walked from $START_X,$START_Y to $END_X,$END_Y in $steps tiles"
dx=$((END_X - START_X)) dy=$((END_Y - START_Y))
[ $((dx * dx + dy * dy)) -ge 4 ] || { keep_logs; fail "the hero did not walk a few tiles ($START_X,$START_Y to $END_X,$END_Y)"; }
[ "$steps" -ge 2 ] || { keep_logs; fail "one report for a walk of several tiles"; }
# The last tile report is the request C1 05 [x][y][direction << 4] of the tile the server holds.
last_report=$(grep '^gs C1 05 ' "$DEVLOG" | tail -1)
printf -v want '^gs C1 05 -- \\[%02X %02X [0-7]0\\]$' "$END_X" "$END_Y"
echo "$last_report" | grep -q "$want" || { keep_logs; fail "the last tile report is not the end tile: $last_report"; }
# The view follows the hero a few frames after its last tile.
shot_until walked '[ "$(grey_diff start walked)" -gt $((2 * idle + 20)) ]' || true
moved=$(grey_diff start walked)
echo "per mille changed by the walk: $moved"
[ "$moved" -gt $((2 * idle + 20)) ] || { keep_logs; fail "the view did not move with the hero ($moved against $idle)"; }
# Both programs again, the world still empty: the character enters where it stood.
again() {
    close_client
    keep_logs
    restart_devserver
    start_and_log_in
    enter_world "$1"
    dev_has "^# world: $NAME enters world [0-9]* at $END_X,$END_Y\$" || { keep_logs; fail "$NAME did not come back at $END_X,$END_Y"; }
}
again bare
# The view is drawn where the hero stands some frames after the entry: on a loaded machine the first
# pictures may still show the world's default place.
shot_until bare '[ $((2 * $(grey_diff walked bare))) -lt "$(grey_diff start bare)" ]' 10 || true
place=$(grey_diff walked bare)
from_start=$(grey_diff start bare)
echo "per mille of the ground moved since the walk's end: $place, since its start: $from_start"
# Nearer the walk's end than its start (the flying creatures move in every picture).
[ $((2 * place)) -lt "$from_start" ] || { keep_logs; fail "the view after the restart is not where the walk ended"; }
bare=$(creature_pixels bare)

# And again with the sample spawns and drops: the same picture, now with the monsters, NPCs and items.
cp "$WORK/spawns.txt" "$WORK/drops.txt" "$SERVER_DATA/"
again back
# The monsters, NPCs and items arrive after the entry and are drawn from their first frames on.
shot_until back '[ "$(creature_pixels back)" -gt 300 ]' || true
sent=$(grep '^# spawns: slot [0-9]* at ' "$DEVLOG" | head -1 || true)
echo "${sent:-no spawns sent}"
read -r MONSTERS ITEMS < <(echo "$sent" | sed 's/.* is sent \([0-9]*\) monsters and NPCs, \([0-9]*\) ground items$/\1 \2/')
[ "${MONSTERS:-0}" -ge 3 ] && [ "${ITEMS:-0}" -ge 1 ] || { keep_logs; fail "the dev server sent too little around $END_X,$END_Y: $sent"; }
peopled=$(creature_pixels back)
echo "creature-coloured pixels: $bare in the empty world, $peopled with the monsters, NPCs and items"
[ "$bare" -lt 50 ] || { keep_logs; fail "the empty world already holds creature colours"; }
[ "$peopled" -gt 300 ] || { keep_logs; fail "no monsters, NPCs or items drawn around the hero"; }
# Alt shows the labels of the ground items in view over them, on dark boxes: while it is held, and
# after a press for good, until the next press. The cursor rests on the bottom frame, over no item.
xdotool mousemove --window "$WID" 400 580
client_worked $((CLOCK_TICKS / 2))
shot unlabelled
plain=$(label_box_pixels unlabelled)
xdotool keydown alt
shot_until labelled_held '[ "$(label_box_pixels labelled_held)" -gt $((plain + 1500)) ]' || true
xdotool keyup alt
# Still on after the release: the picture taken a second after it shows what stayed.
client_worked "$CLOCK_TICKS"
shot labelled_on
xdotool keydown alt
sleep 0.3
xdotool keyup alt
shot_until labelled_off '[ "$(label_box_pixels labelled_off)" -lt $((plain + 500)) ]' || true
held=$(label_box_pixels labelled_held)
on=$(label_box_pixels labelled_on) off=$(label_box_pixels labelled_off)
echo "label-box pixels: $plain before Alt, $held while it is held, $on after the press, $off after the next"
[ "$held" -gt $((plain + 1500)) ] || { keep_logs; fail "held Alt showed no item labels ($held against $plain)"; }
[ "$on" -gt $((plain + 1500)) ] || { keep_logs; fail "the labels went with the first Alt's release ($on against $plain)"; }
[ "$off" -lt $((plain + 500)) ] || { keep_logs; fail "the second Alt left the labels on ($off against $plain)"; }
keep_logs
close_client
# The client noted the world it entered and the HUD it drew (the main frame is window 54).
grep -qx "world 0 -1" "$VASK_REACH_LOG" || fail "the reach log has no world 0"
grep -qx "window 54 -1" "$VASK_REACH_LOG" || fail "the reach log has no main frame (window 54)"
echo "hero_walk: ok"
