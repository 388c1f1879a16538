#!/usr/bin/env bash
# The worlds with modules of their own are reached and drawn by them: a hero of level 40 stands a few
# tiles below the town's Korvath entrance, the player clicks the ground past it; the dev server moves the
# hero to the Korvath arrival area, the client loads the world, says the move is done and draws the water
# surface where other worlds draw their ground (a view mostly of the water's blue). The same hero then
# enters Edrin, the second quest world of the third class change, the hunting ground, the swamp and the first
# two Zedivez worlds (the second with its entrance device by the arrival), the new town, the castle-siege
# world with its creatures at peace, the PK field, the Rezedaz hatchery and the first fortress world, which
# load and draw, each under its name banner.
# Pictures in the build folder's e2e_output/module_worlds.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/module_worlds
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Diver 0
fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
# The level enters with the character list, so the client starts again on the new store.
close_client
stop_devserver
# Gate 30 of the sample table covers tiles 159..163 x 130..132 of world 0 (from level 40) and leads to
# gate 31's area in world 24.
store_place "$NAME" 0 161 135 3 || fail "no character $NAME to place"
store_level_zen "$NAME" 40 0 || fail "no character $NAME to raise"
start_devserver
start_and_log_in
enter_world town
dev_has "^# world: $NAME enters world 0 at 161,135\$" || { keep_logs; fail "$NAME did not enter below the entrance"; }

# The same walk as through the town's first gate: about four tiles towards lower tile y.
click_ground "$WID" 240 335 "$NAME"
wait_until 'dev_has "^# world: $NAME goes through gate 30 to world 24 at "' 10 || true
dev_has "^# world: $NAME goes through gate 30 to world 24 at " ||
    { keep_logs; fail "$NAME did not go through gate 30 (last: $(grep "^# world: $NAME " "$DEVLOG" | tail -1))"; }
wait_dev '^gs C1 F3 12'
# Water pixels: blue well above red, and not dark.
water_pixels() {
    convert "$KEEP/$1.png" -crop 800x380+0+60 +repage -fx 'u.b > u.r + 0.15 && u.b > 0.3 ? 1 : 0' \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
# Half the view's 304,000 pixels: the town has some 13,000 of the blue, the other worlds at most some
# 85,000, the water surface close to 190,000 once drawn. Drawn late (the world's files load for seconds
# on a loaded machine) it is waited for: the count passes half only when the surface is drawn, however
# late that is, and no earlier frame of the world gets there.
shot_until korvath '[ "$(water_pixels korvath)" -gt 150000 ]' 30 || true
water=$(water_pixels korvath)
town=$(water_pixels town)
echo "water pixels of the view: $water of 304000 in Korvath, $town in the town"
[ "$(view_colours korvath)" -gt 500 ] || { keep_logs; fail "the Korvath view is nearly blank"; }
[ "$water" -gt 150000 ] || { keep_logs; fail "no water surface drawn in Korvath ($water water pixels)"; }
[ "$town" -lt 100000 ] || { keep_logs; fail "the town already looks like water ($town pixels)"; }

# The top edge (row in the picture) of the magenta rising box in region $2 of picture $1, or -1 when
# none shows there.
box_top() {
    local box
    box=$(convert "$KEEP/$1.png" -crop "$2" +repage \
        -fx 'u.g < 0.35 && u.r > 0.4 && u.b > 0.35 && u.r > u.g + 0.3 ? 1 : 0' -threshold 50% -format '%@' info: 2>/dev/null)
    case "$box" in 0x0*|"") echo -1 ;; *) echo "${box##*+}" ;; esac
}
# The first two Zedivez worlds each stand two boxes on the same climbing model by the arrival: west of it
# (up left in the view) type 44, which their modules step at 0.02 frames a tick, east of it (down right)
# a type they leave at the default 0.16. The east box is the clock: once it has climbed 60 pixels, the
# ticks in between moved the slow one an eighth as far, some 8 pixels from its place further from the
# camera; a slow box stepped at the default would have moved about as far as the clock (more than 40),
# so a third of the clock's distance tells the two apart. The client runs its ticks on the wall clock,
# so a starved one runs many between two pictures: a clock that climbed to its top and started again
# from the ground in between would pass for a short climb or a fall. The climbs are summed over
# pictures taken one after another, of pairs in which the clock moved less than 40 pixels and the slow
# box not against it; a pair with a start from the ground in it is left out.
SLOW_BOX=160x200+200+60 CLOCK_BOX=260x400+480+20
slow_step_pair() {
    local slow clock ds dc
    import -window "$WID" -define png:compression-level=1 "$KEEP/$1_later.png"
    slow=$(box_top "$1_later" "$SLOW_BOX") clock=$(box_top "$1_later" "$CLOCK_BOX")
    [ "$slow" -ge 0 ] && [ "$clock" -ge 0 ] || return 1
    ds=$((slow - STEP_SLOW)) dc=$((clock - STEP_CLOCK))
    STEP_SLOW=$slow STEP_CLOCK=$clock
    [ "$dc" -ne 0 ] && [ "${dc#-}" -lt 40 ] && [ $((ds * dc)) -ge 0 ] || return 1
    CLIMB_SLOW=$((CLIMB_SLOW + ${ds#-})) CLIMB_CLOCK=$((CLIMB_CLOCK + ${dc#-}))
    [ "$CLIMB_CLOCK" -ge 60 ]
}
slow_steps() {
    STEP_SLOW=$(box_top "$1" "$SLOW_BOX") STEP_CLOCK=$(box_top "$1" "$CLOCK_BOX") CLIMB_SLOW=0 CLIMB_CLOCK=0
    [ "$STEP_SLOW" -ge 0 ] && [ "$STEP_CLOCK" -ge 0 ] || { keep_logs; fail "the rising boxes of world $2 are not drawn"; }
    WAIT_STEP=0 wait_until 'slow_step_pair "$1"' 30 "" "$1" || true
    echo "world $2: the slow box's top moved $CLIMB_SLOW pixels while the default one's moved $CLIMB_CLOCK"
    [ "$CLIMB_CLOCK" -ge 60 ] || { keep_logs; fail "the default-stepped box of world $2 did not climb"; }
    [ $((3 * CLIMB_SLOW)) -lt "$CLIMB_CLOCK" ] || { keep_logs; fail "the box of type 44 in world $2 does not step slowly"; }
}

# The other worlds, entered where their arrival gates stand.
for place in "33 115 135 edrin" "42 95 155 refuge" "31 121 121 hunting" "56 141 141 swamp" "37 121 111 ruins" \
    "38 101 131 relics" "51 121 121 town51" "30 121 121 siege" "63 126 126 pkfield" "57 130 128 hatchery" \
    "69 126 126 fortress"; do
    read -r world x y picture <<<"$place"
    close_client
    stop_devserver
    store_place "$NAME" "$world" "$x" "$y" 3 || fail "no character $NAME to place"
    start_devserver
    start_and_log_in
    enter_world "$picture"
    dev_has "^# world: $NAME enters world $world at $x,$y\$" || { keep_logs; fail "$NAME did not enter world $world"; }
    ! log_has 'file corrupted' || { keep_logs; fail "a file of world $world was refused as corrupted"; }
    # The world's name banner: its picture (which datakit's tests read for the name the client gives the
    # world) shows its name's white ink on the band.
    shot_until "$picture" '[ "$(banner_white "$picture")" -gt 30 ]' 30 || true
    white=$(banner_white "$picture")
    echo "white pixels on the banner's band in world $world: $white"
    [ "$white" -gt 30 ] || { keep_logs; fail "the banner of world $world shows no name ($white pixels)"; }
    if [ "$world" = 37 ] || [ "$world" = 38 ]; then slow_steps "$picture" "$world"; fi
    water=$(water_pixels "$picture")
    echo "water pixels of the view in world $world: $water"
    # The Korvath surface covers more than 150,000 pixels of the view; the Rezedaz worlds' pale, bluish
    # ice light and crystals alone give some 85,000-105,000 that the test counts as water.
    [ "$water" -lt 150000 ] || { keep_logs; fail "world $world is drawn as water ($water pixels)"; }
done
keep_logs
# Every picture the worlds drew had its file (a world's own ground tiles among them).
no_unloaded_pictures
close_client
echo "module_worlds: ok"
