#!/usr/bin/env bash
# A jewel of harmony dropped on bag items by a real client: the hero carries its blade, an arrow case and
# the jewel; the jewel lifted from its cell and dropped on the arrows goes nowhere (no use request reaches
# the dev server while the client draws on), dropped on the blade it is applied: the use request names
# the jewel's and the blade's slots. Before it a mount from the bag put on the pet slot, out of the
# town's safe zone: the dev server takes the move and the hero's ground flashes blue as it mounts; and
# two socket blades the hero is too weak for: the one whose sockets lower the requirements goes into the
# hand, the bare one does not, nor does the jewel go onto it. Then the move list takes the hero to
# the worlds where the pet slot takes fewer mounts: the Harbour (world 7), once the mount is off (its
# row is closed to a hero that wears one), where the slot refuses the mount and the flying mount, and
# the Sky Citadel (world 10), open to the winged hero, where it refuses the mount but takes the flying
# one. Last, in world 3, the hero sits down on a seat: the pet slot refuses the mount while he sits, and
# takes it once he has walked off. A refused mount asks for no move, the slot shows red under it and it
# goes back to its cell.
# Pictures in the build folder's e2e_output/equipment_rules.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/equipment_rules
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Larkspur
# The bag: the blade (1 x 3) in cell 0 (wire slot 12), the arrow case (1 x 2) in cell 2 (14), the jewel
# in cell 4 (16).
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 12, 0, 0, 22 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 14, 2063, 0, 255 FROM characters'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 16, 7210, 0, 1 FROM characters'
# The mount (item 13,2) in cell 6 (18); the hero out of the town's safe zone, where mounting flashes.
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 18, 6658, 0, 255 FROM characters'
store_sql 'UPDATE characters SET world = 0, x = 150, y = 125'
# The flying mount (13,3) in cell 7 (19); the wings (12,0) worn, which open the Sky Citadel's row, by a
# hero of their level, with the zen of both rows.
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 19, 6659, 0, 255 FROM characters'
store_sql 'DELETE FROM items WHERE place = 7'
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 7, 6144, 0, 200 FROM characters'
store_sql 'UPDATE characters SET level = 180, zen = 20000'
# Two rune blades (0,26: 1 x 3, a socket item), each wanting 26 strength and agility of a hero of 18: in
# cell 3 (15) one with a socket of each requirement's reduction (options 38 and 39, 10 each), in cell 5
# (17) one without.
store_sql "INSERT INTO items (owner, place, type, level, durability, sockets) SELECT name, 15, 26, 0, 30, x'2627FEFFFF' FROM characters"
store_sql 'INSERT INTO items (owner, place, type, level, durability) SELECT name, 17, 26, 0, 30 FROM characters'
enter_world world
NAME=$(entered_name)

EXIT=45x36+572+486  # the inventory's exit button

xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
# The mount onto the pet slot (8: at 15,44 of the inventory, 46 x 46). The flash lasts under a second,
# so the pictures follow each other without a pause until one shows it: a pale cyan glow at the hero's
# feet, above the world's name banner (its blue is darker).
GROUND=110x55+225+212
ground_blue() {
    convert "$KEEP/$1.png" -crop "$GROUND" +repage -fx 'u.b > 0.55 && u.g > 0.55 ? 1 : 0' \
        -channel B -separate -format '%[fx:int(mean*w*h)]' info:
}
shot before_mount
before=$(ground_blue before_mount)
PET=$(layout_point $((450 + 15 + 23)) $((44 + 23)))
# A busy machine's pictures can come slower than the glow lasts: then the mount comes off the pet slot
# and goes on again, up to four times, until one picture shows it.
flash=0
for try in 1 2 3 4; do
    moves=$(dev_count '^gs C[13] 24 ')
    click_at $(bag_cell 6)
    client_worked "$CLOCK_TICKS"
    click_at $PET
    # From the click on: the answer can come and the flash go by before the dev server's log is read.
    WAIT_STEP=0 wait_until 'import -window "$WID" -define png:compression-level=1 "$KEEP/mounting.png"
        [ "$(ground_blue mounting)" -gt $((before + 100)) ]' 10 "" || true
    flash=$(ground_blue mounting)
    wait_dev_more '^gs C[13] 24 ' "$moves"
    grep '^gs C[13] 24 ' "$DEVLOG" | tail -1
    echo "blue ground pixels around the hero: $before before mounting, $flash as it mounts (try $try)"
    [ "$flash" -gt $((before + 100)) ] && break
    [ "$try" = 4 ] && break
    moves=$(dev_count '^gs C[13] 24 ')
    click_at $PET
    client_worked "$CLOCK_TICKS"
    click_at $(bag_cell 6)
    wait_dev_more '^gs C[13] 24 ' "$moves"
    wait_dev "^# world: $NAME moves item 6658 from 8 to 18\$"
    client_worked $((2 * CLOCK_TICKS))
done
[ "$flash" -gt $((before + 100)) ] || { keep_logs; fail "no flash on the ground as the hero mounts"; }
reached_anew effect 32141 1 || { keep_logs; fail "the client made no mounting flash (effect 32141)"; }

# The right hand (slot 0: at 15,87 of the inventory, 46 x 66): the bare rune blade is not taken there
# (no move request while the client draws on) and goes back to its cell; the socketed one is worn.
HAND=$(layout_point $((450 + 15 + 23)) $((87 + 33)))
moves=$(dev_count '^gs C[13] 24 ')
click_at $(bag_cell 5)
client_worked "$CLOCK_TICKS"
click_at $HAND
client_worked $((2 * CLOCK_TICKS))
shot bare_blade
[ "$(dev_count '^gs C[13] 24 ')" = "$moves" ] || { keep_logs; fail "the rune blade without sockets went into the hand"; }
# Back into its cells (the held blade stands centred on the cursor, so on its middle cell): the client
# puts it there itself.
click_at $(bag_cell 13)
client_worked "$CLOCK_TICKS"
moves=$(dev_count '^gs C[13] 24 ')
click_at $(bag_cell 3)
client_worked "$CLOCK_TICKS"
click_at $HAND
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 26 from 15 to 0\$"
shot socketed_blade

uses=$(dev_count '^gs C[13] 26 ')
click_at $(bag_cell 4)
client_worked "$CLOCK_TICKS"
click_at $(bag_cell 2)
client_worked $((2 * CLOCK_TICKS))
shot on_arrows
[ "$(dev_count '^gs C[13] 26 ')" = "$uses" ] || { keep_logs; fail "the jewel of harmony went onto the arrows"; }
# A socket item takes no harmony either.
click_at $(bag_cell 5)
client_worked $((2 * CLOCK_TICKS))
shot on_rune_blade
[ "$(dev_count '^gs C[13] 26 ')" = "$uses" ] || { keep_logs; fail "the jewel of harmony went onto the rune blade"; }
click_at $(bag_cell 8)
wait_dev_more '^gs C[13] 26 ' "$uses"
USE=$(grep '^gs C[13] 26 ' "$DEVLOG" | tail -1)
echo "$USE"
echo "$USE" | grep -q '\[10 0C ' || { keep_logs; fail "the use request does not put the jewel (slot 16) on the blade (12)"; }
shot on_blade

# The mount off the pet slot, back into its cell; the move list's seventh row, the Harbour.
offs=$(dev_count "^# world: $NAME moves item 6658 from 8 to 18\$")
click_at $PET
client_worked "$CLOCK_TICKS"
click_at $(bag_cell 6)
wait_dev_more "^# world: $NAME moves item 6658 from 8 to 18\$" "$offs"
move_by_list 6 74 7 harbour_list
pet_slot_refuses harbour_mount 6 "mount in world 7"
pet_slot_refuses harbour_flyer 7 "flying mount in world 7"
# The eighth row, the Sky Citadel.
move_by_list 7 75 10 sky_list
pet_slot_refuses sky_mount 6 "mount in world 10"
moves=$(moves_now)
try_pet_slot sky_flyer 7
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6659 from 19 to 8\$"

# World 3's seat stands two tiles east of the tile 100,125, where the hero enters with the flying mount
# back in its cell. Under the pointer it makes the seat's cursor; a click there walks the hero onto it,
# where he sits down, and the client asks the dev server for the pose (C1 18 [direction][80]).
close_client
stop_devserver
store_sql 'UPDATE items SET place = 19 WHERE owner = ? AND type = 6659' "$NAME"
store_place "$NAME" 3 100 125 3 || fail "no $NAME in the store to place"
start_devserver
start_and_log_in
enter_world seat_world
SITS='^gs C1 18 -- \[.. 80\]$'
sits=$(dev_count "$SITS")
xdotool mousemove --window "$WID" 492 300
client_worked "$CLOCK_TICKS"
xdotool click 1
wait_dev_more "$SITS" "$sits"
wait_dev "^# world: $NAME stands at 102,125\$"
pet_slot_refuses seated_mount 6 "mount under the seated hero"
# Walked off the seat (to the left of the open inventory), standing, he takes it.
click_ground "$WID" 250 300 "$NAME"
wait_walk_over "$NAME"
moves=$(moves_now)
try_pet_slot standing_mount 6
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6658 from 18 to 8\$"

keep_logs
close_client
echo "equipment_rules: ok"
