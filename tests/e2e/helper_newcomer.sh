#!/usr/bin/env bash
# The sample set's level-80 archer (Keeneye of the account sable) as a newcomer gets him, helped to a
# kill: he carries his bow and arrow case in his bag, each in cells of its own, with the statistics the
# bow asks. From the bag (I) the bow goes into the left hand and the arrow case into the right, as a
# player drags them; Z opens the helper settings window, the basic slot takes his arrow squall (skill
# 235), saved; Home starts the helper for the first minute's zen, and the helper walks him into the
# squall's reach of a monster just beyond it and shoots until it falls to the squall.
# Pictures in the build folder's e2e_output/helper_newcomer.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/helper_newcomer
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The key $1 held while the client works, so a client drawing a few frames a second sees it down.
key_held() {
    xdotool keydown "$1"
    client_worked $((CLOCK_TICKS / 10))
    xdotool keyup "$1"
}

# A monster of type 0 (one squall of a level 80 hero kills it) six tiles east and one south of the tile
# 150,125, 6.1 tiles off, just beyond the squall's reach of 6: the helper walks the hero into reach. It
# stands still and is back 5 seconds after each kill.
only_spawns $'0\t0\t156\t126\t3\t5\t0'
start_devserver
read_sample_account 3
NAME=Keeneye
# Out of the safe zone, where the helper never starts.
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the sample store"
zen() { store_sql "SELECT zen FROM characters WHERE name = ?" "$NAME"; }
start_and_log_in
# The stage's second place (slot 1) stands right of the first.
at 288 400
shot_until picked '[ "$(bright_in picked 120x60+228+440)" -gt 0 ]' 5 || true
enter_world entered
[ "$(entered_name)" = "$NAME" ] || { keep_logs; fail "the click on the second character chose $(entered_name)"; }

# The bag: the bow (2 x 3) in cell 0, the arrow case (1 x 2) in cell 2, as the sample lays them out.
# A held item stands centred on the cursor; each goes to its hand, the dev server moves it.
EXIT=45x36+572+486  # the inventory's exit button
xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
wear() {
    local type=$1 cell=$2 hand=$3 x=$4
    click_at $(bag_cell "$cell")
    client_worked "$CLOCK_TICKS"
    click_at $(layout_point $((450 + x + 23)) $((87 + 33)))
    wait_dev "^# world: $NAME moves item $type from $((12 + cell)) to $hand\$"
}
wear 2048 0 1 135
wear 2063 2 0 15
shot worn
key_held i

# Pixels of the settings window's blue in the view's right column of picture $1.
settings_blue() {
    convert "$KEEP/$1.png" -crop 200x400+580+60 +repage -fx '(u.b > u.r + 0.15 && u.b > u.g + 0.1) ? 1 : 0' \
        -separate -format '%[fx:int(mean*w*h)]' info:
}
# An interface point (640 x 480) pressed and let go in different frames.
press() { click_at $(layout_point "$1" "$2"); client_worked $((CLOCK_TICKS / 2)); }
xdotool mousemove --window "$WID" 300 300
key_held z
shot_until settings '[ "$(settings_blue settings)" -gt 5000 ]' 10 || { keep_logs; fail "Z drew no helper settings window"; }
# The basic slot's chooser opens left of the window, its frame in the window's blue; its skills stand in
# the hero's list order, the first cell at (418, 200), then alternately below and above it: the arrow
# squall, fifth of the archer's skills (Mend, the quickened draw, 53, the sky net, 235), two cells below.
press 483 190
shot_until chooser '[ "$(colour_in chooser 40x150+522+200 44,56,92 25)" -gt 800 ]' 10 ||
    { keep_logs; fail "the basic slot's chooser did not open"; }
press 434 $((200 + 2 * 38 + 19))
saves=$(dev_count "^# helper: $NAME saves its settings\$")
press 596 401
wait_dev_more "^# helper: $NAME saves its settings\$" "$saves"
record=$(store_sql "SELECT hex(record) FROM helper_settings WHERE name = ?" "$NAME")
echo "stored record: ${record:0:32}..."
[ "${record:8:4}" = EB00 ] || { keep_logs; fail "the basic slot did not take the arrow squall, 235 (record ${record:0:16})"; }
# Esc closes it (the helper refuses to start while it is open); when the same Esc opened the game menu in
# the middle of the view, a second one closes it (a press on the window's exit button would walk the
# hero off).
# Pixels of the sample's dark blue box panel in the middle of picture $1, where the game menu stands.
panel_in() {
    convert "$KEEP/$1.png" -crop 280x140+260+130 +repage -channel R \
        -fx 'abs(u.r-37/255) < 0.06 && abs(u.g-49/255) < 0.06 && abs(u.b-86/255) < 0.06 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
xdotool mousemove --window "$WID" 300 300
key_held Escape
shot_until closed '[ "$(settings_blue closed)" -lt 500 ]' 10 || { keep_logs; fail "Esc left the helper settings window open"; }
if shot_until menu '[ "$(panel_in menu)" -gt 15000 ]' 10; then
    key_held Escape
    shot_until clear '[ "$(panel_in clear)" -lt 2000 ]' 10 || { keep_logs; fail "the game menu stayed open"; }
fi

kills_before=$(dev_count "^# fight: $NAME gains ")
zen_before=$(zen)
xdotool mousemove --window "$WID" 400 20
key_held Home
wait_dev "^# helper: $NAME starts at 150,125 for 2000 zen\$"
shot started
wait_until '[ "$(dev_count "^# fight: $NAME gains ")" -gt "$kills_before" ]' 60 "the helper killed nothing"
shot hunted
dev_has "^# fight: skill 235 of slot [0-9]* hits monster " || { keep_logs; fail "the kill was not the arrow squall's"; }
# He stood on a tile east of where he started before the kill: he walked into reach; the squall fell on
# the monster's tile.
walked=$(awk -v n="$NAME" '/^# helper: .* starts at / { on = 1 } /^# fight: .* gains / { on = 0 }
    on && index($0, "# world: " n " stands at 15") == 1 && $0 !~ / 150,/' "$DEVLOG" | head -1)
[ -n "$walked" ] || { keep_logs; fail "the hero did not walk into the squall's reach"; }
echo "walked: $walked"
dev_has "^# fight: area skill 235 of slot [0-9]* at 156,126 strikes " ||
    { keep_logs; fail "the squall did not fall on the monster's tile: $(grep '^# fight: area skill' "$DEVLOG" | head -3)"; }
[ "$(zen)" -lt "$zen_before" ] || { keep_logs; fail "the helper's zen was not taken"; }
key_held Home
wait_dev "^# helper: $NAME stops: asked\$"
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "helper_newcomer: ok"
