#!/usr/bin/env bash
# The auto-play helper hunting on the dev server: a level 80 hero stands outside the town among the
# sample's weakest monsters. Z opens the helper settings window (its frame and controls drawn), the
# hunting range goes up to 8, the first attack skill goes on the basic slot, the potion page of the
# sub-settings window (drawn too) takes the potion threshold to 90 %, the obtaining page picks up every
# item; saving stores the record on the dev server. The client starts again and the hero enters hurt:
# the record comes back with the entry, so Home starts the helper at once (the defaults have no basic
# skill, and the start check would refuse), which the dev server answers after taking the first
# minute's zen. Left alone it kills monsters, drinks potions and picks up both zen and items,
# all of it in the store; Home stops it. Before all that, H shows the event timer with the dev server's
# timetable.
# Pictures in the build folder's e2e_output/helper_hunt.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/helper_hunt
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Five of the sample's weakest monsters (type 0: one blow of a level 80 hero kills it) around the tile
# 150,125, east of the town's safe zone, back 5 seconds after each kill; nothing else on the ground.
SERVER_DATA=$WORK/run/Data/Server
{
    grep '^#' "$SERVER_DATA/spawns.txt"
    for tile in 152,125 148,126 150,128 151,122 153,127; do printf '0\t0\t%s\t%s\t3\t5\t0\n' "${tile%,*}" "${tile#*,}"; done
} >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
MONSTER_STRIKES=1
start_devserver
raise_character 1 Fenwarden 80
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_level_zen "$NAME" 80 100000 || fail "no $NAME to give zen"
store_place "$NAME" 0 150 125 3 || fail "no $NAME to place"

start_and_log_in
enter_world entered
dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter at 150,125"; }
dev_has "^gs C[24] AE " && { keep_logs; fail "settings were sent before any were saved"; }

# An interface point (640 x 480) pressed and let go in different frames.
press() { click_at $(layout_point "$1" "$2"); client_worked $((CLOCK_TICKS / 2)); }
# Pixels of region $2 of picture $1 within a tenth of the colour $3,$4,$5 (0..255).
colour_in() {
    convert "$KEEP/$1.png" -crop "$2" +repage \
        -channel R -fx "abs(u.r-$3/255) < 0.1 && abs(u.g-$4/255) < 0.1 && abs(u.b-$5/255) < 0.1 ? 1 : 0" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# A window's frame and buttons in a picture, its left edge at interface x $2: the left edge piece and the
# green save and reset buttons of the sample pictures, as counted pixels.
window_drawn() {
    local x=$(($2 * 5 / 4))
    local edge save reset
    edge=$(colour_in "$1" "26x400+$x+80" 44 56 92)
    save=$(colour_in "$1" "65x32+$((x + 150))+485" 46 120 70)
    reset=$(colour_in "$1" "65x32+$((x + 81))+485" 46 120 70)
    echo "$edge $save $reset"
    [ "$edge" -gt 1500 ] && [ "$save" -gt 600 ] && [ "$reset" -gt 600 ]
}

# H opens the event timer, which asks the dev server for its timetable: a countdown row, white text,
# for each of the sample's events below the timer's title at (250, 33).
xdotool mousemove --window "$WID" 300 300
rows=$(grep -vc '^#' "$SERVER_DATA/event_times.txt")
xdotool key h
wait_dev "^# event times: $rows sent to $NAME "
shot_until timer '[ "$(bright_in timer 175x60+325+76)" -gt 150 ]' 10 || true
echo "event timer rows: $(bright_in timer 175x60+325+76) bright pixels"
[ "$(bright_in timer 175x60+325+76)" -gt 150 ] || { keep_logs; fail "the event timer shows no countdowns"; }
xdotool key h

shot world
xdotool key z
shot_until settings 'window_drawn settings 450 >/dev/null' 10 || true
echo "settings window (edge, save, reset pixels): $(window_drawn settings 450 || true)"
window_drawn settings 450 >/dev/null || { keep_logs; fail "Z did not draw the helper settings window"; }
# The potion box is on by default: its tick, the sample's yellow, inside the box at (79, 80).
tick=$(colour_in settings "18x18+$(((450 + 79) * 5 / 4))+100" 250 230 80)
echo "potion check box tick pixels: $tick"
[ "$tick" -gt 10 ] || { keep_logs; fail "the potion check box is not drawn ticked"; }
# The seconds-away input at (142, 141) holds the default 4, in black on its light field.
digit=$(colour_in settings "37x17+$(((450 + 142) * 5 / 4))+$((141 * 5 / 4))" 0 0 0)
echo "seconds-away input ink: $digit"
[ "$digit" -gt 5 ] || { keep_logs; fail "the seconds-away input shows no number"; }

# The hunting range up twice (6 to 8); the basic slot's chooser, its first attack skill.
press 514 85
press 514 85
press 483 190
# The chooser opens left of the window, its frame in the window's blue: a press on its skill before a
# starved client drew it lands on the ground.
shot_until chooser '[ "$(colour_in chooser 40x150+522+200 44 56 92)" -gt 800 ]' 10 ||
    { keep_logs; fail "the basic slot's chooser did not open"; }
press 434 219
# The potion page of the sub-settings window (beside it at 260), its slider to 90 %, saved.
press 601 96
shot_until sub 'window_drawn sub 260 >/dev/null' 10 || true
echo "sub-settings window (edge, save, reset pixels): $(window_drawn sub 260 || true)"
window_drawn sub 260 >/dev/null || { keep_logs; fail "the sub-settings window was not drawn"; }
press 398 86
press 406 401
# The obtaining page: pick up every item; then save.
press 545 59
press 474 132
shot obtaining
saves=$(dev_count "^# helper: $NAME saves its settings\$")
press 596 401
wait_dev_more "^# helper: $NAME saves its settings\$" "$saves"
shot saved

# The stored record: ranges 8 and 8, the basic skill, the potion at 90 %, every item picked up.
record=$(store_sql "SELECT hex(record) FROM helper_settings WHERE name = ?" "$NAME")
echo "stored record: ${record:0:64}..."
python3 - "$record" <<'EOF' || { keep_logs; fail "the stored settings are not what the window was set to"; }
import sys
r = bytes.fromhex(sys.argv[1])
options = int.from_bytes(r[24:28], "little")
checks = {
    "hunting range 8": r[1] & 15 == 8,
    "pick-up range 8": r[1] >> 4 == 8,
    "a basic skill": int.from_bytes(r[4:6], "little") not in (0, 0xFFFF),
    "potion at 90 %": r[22] & 15 == 9,
    "potion on": options & 1,
    "pick up all": options >> 22 & 1,
    "not by kinds": not options >> 23 & 1,
}
bad = [k for k, ok in checks.items() if not ok]
print("record checks failing:", bad) if bad else None
sys.exit(1 if bad else 0)
EOF

# The next entry with a third of its life: the potions are due from the start.
close_client
store_sql "UPDATE characters SET life = 150 WHERE name = ?" "$NAME" >/dev/null
start_and_log_in
enter_world again

potions() { store_sql "SELECT coalesce(sum(durability), 0) FROM items WHERE owner = ? AND type IN (7168, 7171)" "$NAME"; }
carried() { store_sql "SELECT count(*) FROM items WHERE owner = ?" "$NAME"; }
zen() { store_sql "SELECT zen FROM characters WHERE name = ?" "$NAME"; }
potions_before=$(potions)
carried_before=$(carried)
zen_before=$(zen)
kills_before=$(dev_count "^# fight: $NAME gains ")

# Home starts it; the dev server takes the first minute's zen and answers.
xdotool mousemove --window "$WID" 400 20
xdotool key Home
wait_dev "^# helper: $NAME starts at [0-9]*,[0-9]* for 2000 zen\$"
shot started
# It hunts until it has killed, drunk and picked up both kinds, one item more in the store (a potion
# picked up joins its stack); on a slow machine that takes longer.
hunted() {
    [ $(($(dev_count "^# fight: $NAME gains ") - kills_before)) -ge 3 ] && dev_has "^# world: $NAME drinks item " &&
        dev_has "^# world: $NAME picks up [0-9]* zen " && dev_has "^# world: $NAME picks up item " &&
        [ "$(potions)" -lt "$potions_before" ] && [ "$(carried)" -gt "$carried_before" ]
}
wait_until hunted 120 || true
shot hunted
xdotool key Home
wait_dev "^# helper: $NAME stops: asked\$"

kills=$(($(dev_count "^# fight: $NAME gains ") - kills_before))
drinks=$(dev_count "^# world: $NAME drinks item ")
picks=$(dev_count "^# world: $NAME picks up ")
potions_after=$(potions)
carried_after=$(carried)
zen_after=$(zen)
echo "in the hunt: $kills kills, $drinks potions ($potions_before to $potions_after in the store), $picks pick-ups ($carried_before to $carried_after items), zen $zen_before to $zen_after"
[ "$kills" -ge 3 ] || { keep_logs; fail "the helper killed $kills monsters in its hunt"; }
[ "$drinks" -ge 1 ] && [ "$potions_after" -lt "$potions_before" ] || { keep_logs; fail "the helper drank no potion"; }
# A third of the sample monster's kills drop an item, the rest zen: both kinds come up.
dev_has "^# world: $NAME picks up [0-9]* zen " || { keep_logs; fail "the helper picked up no zen"; }
dev_has "^# world: $NAME picks up item " || { keep_logs; fail "the helper picked up no item"; }
[ "$carried_after" -gt "$carried_before" ] || { keep_logs; fail "the items picked up are not in the store"; }
[ "$zen_after" -le $((zen_before - 2000 + picks * 12)) ] || { keep_logs; fail "the helper's zen was not taken"; }
after_stop=$(dev_count "^# fight: $NAME gains ")
client_worked $((3 * CLOCK_TICKS))
[ "$(dev_count "^# fight: $NAME gains ")" -le $((after_stop + 1)) ] || { keep_logs; fail "the hero kept killing after the stop"; }

log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "helper_hunt: ok"
