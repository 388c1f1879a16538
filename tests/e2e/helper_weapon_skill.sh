#!/usr/bin/env bash
# The auto-play helper of a level 80 fighter, base class 1, the class a new player's creation window
# offers first: its skills are its weapon's, which the hero's skill code casts only from a blade in hand.
# It stands five tiles from each of three of the sample's weakest monsters. With the blade in its bag
# the skill list holds none of them, so the settings window's basic slot takes no skill and Home is
# refused with a box: the dev server takes no zen for a helper that could not strike. With the blade
# (and its skill) in the right hand the basic slot takes the blade's skill, Home starts the helper for
# the first minute's zen, and the helper walks the hero into the skill's reach and kills.
# Pictures in the build folder's e2e_output/helper_weapon_skill.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/helper_weapon_skill
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Monsters of type 0 (one blow of a level 80 hero kills one) five tiles east, west and south of the
# tile 150,125, back 5 seconds after each kill; nothing else on the ground.
SERVER_DATA=$WORK/run/Data/Server
{
    grep '^#' "$SERVER_DATA/spawns.txt"
    for tile in 155,125 145,125 150,130; do printf '0\t0\t%s\t%s\t3\t5\t0\n' "${tile%,*}" "${tile#*,}"; done
} >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
start_devserver
RAISED_CLASS=$((1 << 5)) raise_character 1 Fenwarden 80
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_level_zen "$NAME" 80 100000 || fail "no $NAME to give zen"
store_place "$NAME" 0 150 125 3 || fail "no $NAME to place"
# The sample's broad blade (group 0, index 3) carries skill 19, the class's first.
store_sql 'INSERT INTO items (owner, place, type, level, durability, skill) VALUES (?, 40, 3, 0, 30, 1)' "$NAME" >/dev/null
zen() { store_sql "SELECT zen FROM characters WHERE name = ?" "$NAME"; }

# Pixels of the sample's dark blue box panel in the middle of picture $1, where the game menu and a
# message box stand.
panel_in() {
    convert "$KEEP/$1.png" -crop 280x140+260+130 +repage -channel R \
        -fx 'abs(u.r-37/255) < 0.06 && abs(u.g-49/255) < 0.06 && abs(u.b-86/255) < 0.06 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# The settings window's blue in the view's right column of picture $1: thousands with the window drawn,
# none without it (the flying creatures and the grass that move there change thousands of pixels too).
settings_blue() {
    convert "$KEEP/$1.png" -crop 200x400+580+60 +repage -fx '(u.b > u.r + 0.15 && u.b > u.g + 0.1) ? 1 : 0' \
        -separate -format '%[fx:int(mean*w*h)]' info:
}
# An interface point (640 x 480) pressed and let go in different frames.
press() { click_at $(layout_point "$1" "$2"); sleep 0.4; }
# Z opens the settings window; the basic slot's chooser, its first skill; saved; Esc closes the window
# (a press on its exit button would walk the hero off).
choose_basic_skill() {
    local saves
    PHASE=$1
    xdotool mousemove --window "$WID" 300 300
    xdotool key z
    shot_until "settings_$1" '[ "$(settings_blue "$1")" -gt 5000 ]' 10 ||
        { keep_logs; fail "Z drew no helper settings window"; }
    press 483 190
    shot "chooser_$1"
    press 434 219
    saves=$(dev_count "^# helper: $NAME saves its settings\$")
    press 596 401
    wait_dev_more "^# helper: $NAME saves its settings\$" "$saves"
    xdotool mousemove --window "$WID" 300 300
    escape_until "closed_$1" '[ "$(settings_blue "$1")" -lt 500 ]' ||
        { keep_logs; fail "Esc left the helper settings window open"; }
    # The same Esc opened the game menu in the middle of the view; a second one closes it.
    escape_until "clear_$1" '[ "$(panel_in "clear_$PHASE")" -lt 2000 ]' || { keep_logs; fail "the game menu stayed open"; }
}
# Esc held while the client works, so a client drawing a few frames a second sees it down in one, until
# the picture $1 passes the check $2; pressed again only while it does not (three times at most).
escape_until() {
    local _
    for _ in 1 2 3; do
        xdotool keydown Escape
        client_worked $((CLOCK_TICKS / 10))
        xdotool keyup Escape
        shot_until "$1" "$2" 10 && return 0
    done
    return 1
}

# The blade in the bag: no skill to choose, and Home brings the refusal box over the middle of the view.
start_and_log_in
enter_world entered_bag
dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter at 150,125"; }
choose_basic_skill bag
zen_before=$(zen)
xdotool key Home
shot_until refused '[ "$(panel_in refused)" -gt 15000 ]' 10 ||
    { keep_logs; fail "Home without a skill to strike with brought no refusal box"; }
dev_has "^# helper: $NAME starts " && { keep_logs; fail "the helper started with no skill its hero can cast"; }
[ "$(zen)" = "$zen_before" ] || { keep_logs; fail "zen was taken for a helper that was refused"; }
record=$(store_sql "SELECT hex(record) FROM helper_settings WHERE name = ?" "$NAME")
[ "${record:8:4}" != 1300 ] || { keep_logs; fail "the basic slot took skill 19 without the blade in hand"; }
close_client

# The blade in the right hand: its skill on the basic slot, Home, and a kill five tiles away.
store_sql 'UPDATE items SET place = 0 WHERE owner = ? AND type = 3' "$NAME" >/dev/null
start_and_log_in
enter_world entered_hand
choose_basic_skill hand
record=$(store_sql "SELECT hex(record) FROM helper_settings WHERE name = ?" "$NAME")
[ "${record:8:4}" = 1300 ] || { keep_logs; fail "the basic slot did not take the blade's skill 19 (record ${record:0:16})"; }
kills_before=$(dev_count "^# fight: $NAME gains ")
xdotool key Home
wait_dev "^# helper: $NAME starts at 150,125 for 2000 zen\$"
wait_until '[ "$(dev_count "^# fight: $NAME gains ")" -gt "$kills_before" ]' 60 "the helper killed nothing five tiles away"
shot hunted
dev_has "^# fight: skill 19 of slot [0-9]* hits monster " || { keep_logs; fail "the kill was not the blade's skill"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "helper_weapon_skill: ok"
