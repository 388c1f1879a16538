#!/usr/bin/env bash
# A dark spirit fights beside its carrier: a new class-4 hero is given the spirit item in its left hand
# and enters the world out of the town's safe zone, two tiles from one monster. The client makes
# the spirit and sends its reset command; the dev server's spirit strikes the monster until it dies,
# each strike told to the client, and the kill's experience is the hero's. The picture shows the
# spirit's magenta beside the hero. Then the pets' own rules on their slots: the hero of level 6 looks at
# a horse of level 4 in the bag (the dev server answers the pet's level), which wants twice its level of
# its rider, and the pet slot refuses it; the horse of level 3 beside it goes on. The hero's command of
# 185, which the dev server keeps and sends at the entry, is what a spirit of level 0 wants (185 and 15
# a level): the spirit of level 1 in the bag is refused by the left hand, and the spirit taken off into
# the bag goes back onto it.
# Pictures in the build folder's e2e_output/dark_spirit.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/dark_spirit
rm -rf "$KEEP"
mkdir -p "$KEEP"

SERVER_DATA=$WORK/run/Data/Server
# A monster of the second kind, whose life takes some eight of the spirit's blows: the spirit is pictured
# while it fights, and a slow machine draws fewer pictures of a short fight.
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t1\t152\t125\t3\t600\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Ravenmark 4; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
[ "$(store_sql 'SELECT class >> 5 FROM characters WHERE name = ?' "$NAME")" = 4 ] ||
    fail "$NAME is not of class 4: $(store_sql 'SELECT class FROM characters WHERE name = ?' "$NAME")"
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 6661, 0, 255)' "$NAME"
# The horses (13,4) of levels 4 and 3 in bag cells 6 and 7 (wire slots 18 and 19); the hero at level 6
# (the monster's kill still gives him experience), which the client reads from the character list of
# the next start.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 18, 6660, 4, 255)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 19, 6660, 3, 255)' "$NAME"
# A spirit of level 1 in bag cell 12 (wire slot 24).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 24, 6661, 1, 255)' "$NAME"
close_client
store_level_zen "$NAME" 6 0 || fail "no $NAME in the store to raise"
store_sql 'UPDATE characters SET command = 185 WHERE name = ?' "$NAME"
[ "$(store_sql 'SELECT command FROM characters WHERE name = ?' "$NAME")" = 185 ] || fail "no command for $NAME"
start_and_log_in
resets=$(dev_count '^gs C1 A7 -- \[00 96 FF FF\]$')
enter_world start
dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
xdotool mousemove --window "$WID" 400 20

# The spirit item put on at the entry asks for its values, which the server answers; the client's spirit
# moves, and its first step sends the reset command, which the server answers too.
wait_dev '^gs C1 A9 -- \[00 00 01\]$'
wait_dev_more '^gs C1 A7 -- \[00 96 FF FF\]$' "$resets"
wait_dev "^# pets: the spirit of $NAME takes command 0\$"
wait_dev "^# pets: the spirit of $NAME strikes monster 0200\$"
# The spirit flies beside the hero while it fights.
SPIRIT_HUE='u.r > 0.84 && u.r < 0.94 && u.g > 0.5 && u.b > 0.2 ? 1 : 0'
shot_until fighting '[ "$(hue_pixels fighting "$SPIRIT_HUE" "")" -gt 40 ]' 15 || true
spirit=$(hue_pixels fighting "$SPIRIT_HUE" "")
echo "spirit pixels in the game view: $spirit"
[ "$spirit" -gt 40 ] || { keep_logs; fail "no spirit in the picture ($spirit pixels)"; }
wait_until 'dev_has "^# fight: monster 0200 killed by slot "' 30 || true
dev_has '^# fight: monster 0200 killed by slot ' || { keep_logs; fail "the spirit did not kill the monster"; }
strikes=$(dev_count "^# pets: the spirit of $NAME strikes monster 0200\$")
echo "spirit strikes at the monster: $strikes"
[ "$strikes" -ge 2 ] || { keep_logs; fail "the monster died of fewer strikes than its life takes ($strikes)"; }
kill_gave_experience "$NAME" "the spirit's kill"
shot killed

# The pointer rests on the pet in bag cell $1 (a horse, or the spirit when $2 is 0): the client asks the
# dev server for its pet's values (C1 A9 [1 horse, 0 spirit][0][wire slot]), whose level it keeps once
# the pointer has left the grid (its tooltip would hide the cell in the picture that the pet's return is
# measured against).
look_at_pet() {
    local asked before
    asked=$(printf '^gs C1 A9 -- \\[%02X 00 %02X\\]$' "${2:-1}" $(($1 + 12)))
    before=$(dev_count "$asked")
    xdotool mousemove --window "$WID" $(bag_cell "$1")
    wait_dev_more "$asked" "$before"
    client_worked "$CLOCK_TICKS"
    xdotool mousemove --window "$WID" $BAG_BUTTON
    client_worked "$CLOCK_TICKS"
}
open_inventory pets_bag
look_at_pet 6
pet_slot_refuses horse_4 6 "horse of level 4 under a hero of level 6"
look_at_pet 7
moves=$(moves_now)
try_pet_slot horse_3 7
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6660 from 19 to 8\$"
# The spirit off the left hand (a right click) into the bag; the spirit of level 1 is refused by the
# hand, and the one of level 0 goes back onto it.
moves=$(moves_now)
right_click_at $(equipment_slot 1)
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6661 from 1 to "
place=$(grep "^# world: $NAME moves item 6661 from 1 to " "$DEVLOG" | tail -1 | sed 's/.* to //')
client_worked $((2 * CLOCK_TICKS))
look_at_pet 12 0
pet_slot_refuses spirit_1 12 "spirit of level 1 (200) for command 185" 1
look_at_pet $((place - 12)) 0
moves=$(moves_now)
try_pet_slot spirit_back $((place - 12)) 1
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6661 from $place to 1\$"
keep_logs
close_client
echo "dark_spirit: ok"
