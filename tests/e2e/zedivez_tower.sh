#!/usr/bin/env bash
# The Zedivez tower with a real client: the operator opens it; a hero of level 160 with wings and the
# tower's ring, at the entrance of world 38, talks to the entrance device and its entry window opens;
# its enter button starts the device's gesture, which asks for the entry, and the hero arrives in the
# tower of world 39 (the world load forgets the device it talked to); at the start the tower's info
# window shows with the guards of the first ward and the time left; the hero clears the three wards, a
# guard each; after the second the giant falls: the windows close, the camera flies to it and its
# death sequence swells its auras (effect 407); then the last ward's start tells the keeper's state and
# the hero, fallen after the giant, stands on his tile again; the success panel shows, the info window
# closes, the reward is stored, and the hero is sent back to the entrance. Before that, the same hero at level 149 is refused: the server's answer closes the entry
# window. Entering a world tells the hero its weather, and while the tower's battle runs the world's
# event is on, whose sparks fall about the hero. The mount in the hero's bag is refused by the pet slot
# in the tower before its last ward, and taken once the tower is won. Pictures in the build folder's
# e2e_output/zedivez_tower.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/arenas.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/zedivez_tower
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The device a few tiles south-east of the entrance's arrival; a guard a few tiles west of the tower's
# arrival tiles, outside the safe zone round them (where the hero's attacks are held back), back 5 s after
# each kill. The tower opens 30 s, runs 300 s (a loaded machine's three wards take minutes; a win ends
# it at once), a kill clears a ward, and shows its result 30 s.
arena_sample $'38\t367\t104\t133\t1\t0\t0' $'tower\t9\t39\t150\t400\t367\t62\t45\t15\t30\t300\t30\t1\t30000' \
    $'39\t0\t116\t121\t3\t5\t0'
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Ironvale 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
close_client
# Without zen, wearing feather wings (6144) and the tower's ring (6694), the mount (6658) in the bag's
# first cell (wire slot 12), at the entrance.
store_level_zen "$NAME" 149 0 || fail "no character $NAME to raise"
store_sql 'DELETE FROM items WHERE owner = ?' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 7, 6144, 0, 200)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6694, 0, 50)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 12, 6658, 0, 255)' "$NAME"
store_place "$NAME" 38 101 131 3 || fail "no character $NAME to place"
# The reach log holds what the script's earlier runs reached too: each check counts from here.
weathers=$(reach_count game 15 -1)
refusals=$(reach_count game 209 1)
sparks=$(reach_count effect 229 3)
start_and_log_in
enter_world entrance
# The entry told the weather (0x0F).
wait_until '[ "$(reach_count game 15 -1)" -gt "$weathers" ]' 10 "the client got no weather on entering the world"

# The device's talk opens the entry window, 230 x 267 at (205, 20) of the interface; its enter button
# (the middle at 318,251) starts the gesture, which asks for the entry at its frame 42.
talk_and_enter() {
    echo "event tower start" >"$DEVCONTROL"
    wait_dev '^# arena: tower opens for entry'
    xdotool mousemove --window "$WID" 400 20
    shot before_talk
    open_keeper_window "^# arena: $NAME talks to the keeper of tower" entry 287x334+256+25 before_talk 40000 ||
        { keep_logs; fail "the device's talk opened no entry window"; }
    wait_dev '^gs C1 D1 00'
    loads=$(dev_count '^gs C[13] F3 12')
    read -r BX BY < <(layout_point 318 251)
    click_at "$BX" "$BY"
}

# At level 149 the tower's 150 is not reached: the enter button closes the window, and the refusal
# (D1 01) shows its text in an OK box.
talk_and_enter
wait_dev_within 30 "^# tower: entry of $NAME refused: level too low"
wait_until '[ "$(reach_count game 209 1)" -gt "$refusals" ]' 10 "the client got no refusal"
see_change entry refused 287x334+256+25 20000 "the OK box in the entry window's stead"
# Its OK button's blue face, 60 x 30 inside its middle at (400, 228) of the window.
face=$(colour_in refused 60x30+369+212 52,96,160)
echo "the refusal box's OK button: $face of 1800 pixels"
[ "$face" -gt 1200 ] || { keep_logs; fail "no OK box for the refusal ($face pixels of its button)"; }
echo "event tower stop" >"$DEVCONTROL"
wait_dev '^# control: tower stopped, closed now'
close_client

store_level_zen "$NAME" 160 0 || fail "no character $NAME to raise"
store_place "$NAME" 38 101 131 3 || fail "no character $NAME to place"
start_and_log_in
enter_world entrance
talk_and_enter
wait_dev_within 30 "^# arena: $NAME enters tower"
grep "^# world: $NAME goes through gate 62 to world 39 " "$DEVLOG" || { keep_logs; fail "$NAME did not arrive in the tower"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
xdotool mousemove --window "$WID" 400 20
# The tower's floor is dark: its walls, the hero and the guard give the colours.
shot_until tower '[ "$(view_colours tower)" -gt 200 ]' 20 || true
[ "$(view_colours tower)" -gt 200 ] || { keep_logs; fail "the tower is not drawn"; }

# The start: the info window, 99 x 78 at (541, 351) of the interface. The world's event begins with
# the battle: its sparks (effect 229) fall about the hero, as they never did before it.
[ "$(reach_count effect 229 3)" -eq "$sparks" ] || { keep_logs; fail "sparks of a world event before the battle"; }
# Until the last ward the tower is in its early state, where the pet slot takes no mount. The inventory
# closes again before the info window is looked for.
pet_slot_refuses tower_mount 0 "mount before the tower's last ward"
xdotool key i
shot_until tower_mount_closed '! inventory_shown tower_mount_closed' 10 || { keep_logs; fail "the inventory did not close"; }
wait_dev_within 40 '^# arena: tower starts with 1 players'
wait_dev '^# sky: the world event begins (1 players told)'
see_change tower info 124x98+676+438 2000 "the info window"
wait_until '[ "$(reach_count effect 229 3)" -gt "$sparks" ]' 20 "no sparks of the world event fell"

# Where the middle of the guard's body (on its tile 116,121) shows in the window while the hero stands
# on the tile he last told: the view follows him, his middle at 400,228, and looks along the tiles'
# diagonal, the rows further off drawn smaller; the pixels a tile were measured in pictures of the guard
# seen from tiles about it.
guard_place() {
    local hx hy
    read -r hx hy < <(stood_at "$NAME")
    awk -v dx=$((116 - hx)) -v dy=$((121 - hy)) 'BEGIN { u = dx - dy; f = 1 / (1 - 0.0431 * u)
        printf "%d %d\n", 400 + 35.6 * (dx + dy) * f, (228.1 + 11.58 * u) * f }'
}
# The guard in picture $1: the largest still patch of a body within 60 pixels of its place. While the
# world's event runs, its flying monsters share the guard's colour and pass about the hero, often larger
# than the guard.
guard_centre() {
    local ex ey
    read -r ex ey < <(guard_place)
    still_body_centre "$1" "$ex" "$ey" 60
}

# The giant falls after the second ward: the info window closes and the camera flies off to the giant,
# which stands (sunk below the floor's height) at the middle of the view's lower edge, in the dark where
# the tower has no floor; its death sequence lights it up in bursts and swells its auras (407) before
# the keeper's ward begins, 20 s after the fall; the hero, fallen after the giant, lands on his tile again.
auras=$(reach_count effect 407 0)
giant_falls() {
    wait_dev '^# tower: the giant falls'
    wait_until '[ "$(reach_count effect 407 0)" -gt "$auras" ]' 40 "the giant's death sequence made no aura"
    see_change info giant_falls 124x98+676+438 2000 "the info window closed, the camera away"
    shot_until giant_falls '[ "$(bright_in giant_falls 240x90+280+445)" -gt 500 ]' 10 || true
    lit=$(bright_in giant_falls 240x90+280+445)
    echo "bright pixels about the falling giant: $lit"
    [ "$lit" -gt 500 ] || { keep_logs; fail "the giant's death sequence is not seen ($lit bright pixels about it)"; }
    wait_dev_within 40 '^# tower: ward 3 of 3'
    see_change giant_falls landed 124x98+676+438 2000 "the info window of the keeper's ward"
    shot_until landed_view '[ "$(view_colours landed_view)" -gt 200 ]' 20 || true
    [ "$(view_colours landed_view)" -gt 200 ] || { keep_logs; fail "the tower is not drawn after the hero landed"; }
}

# The three wards, a kill each; the last one's start tells the keeper's state (D1 06).
keepers=$(reach_count game 209 6)
# The guard stands again on its own tile 5 s after a kill, and the next ward's strikes wait for it. A
# hero who struck it from its tile would hide it: such a hero steps off first (a click below it; where
# that meets no floor, the hero stays, as before).
RESPAWN='^# spawns: monster [0-9A-F]* respawns at '
for ward in 1 2 3; do
    respawns=$(dev_count "$RESPAWN")
    strike_until "^# tower: ward $ward cleared" guard_centre || { keep_logs; fail "ward $ward was not cleared"; }
    [ "$ward" -lt 3 ] || continue
    [ "$ward" -lt 2 ] || giant_falls
    wait_dev_more "$RESPAWN" "$respawns"
    if grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | grep -q ' 116,121$'; then
        click_at 400 400
        wait_walk_over "$NAME"
    fi
done
dev_has '^# arena: tower ends won: the keeper fell' || { keep_logs; fail "the tower was not won"; }
wait_until '[ "$(reach_count game 209 6)" -gt "$keepers" ]' 10 "the client got no keeper's state"
# The success panel, 372 x 99 at (134, 54) of the interface, fades in; the info window closes.
see_change info result 465x124+167+67 5000 "the success panel"
see_change info result 124x98+676+438 2000 "the info window closed"
reward_stored 30000
wait_dev '^# sky: the world event ends (1 players told)'
# Won, the tower leaves its early state: the pet slot takes the mount, before the hero is sent home.
moves=$(moves_now)
try_pet_slot won_mount 0
wait_dev_more '^gs C[13] 24 ' "$moves"
wait_dev "^# world: $NAME moves item 6658 from 12 to 8\$"
! dev_has "^# world: $NAME goes through gate 45 " || { keep_logs; fail "the hero was sent home before the mount was tried"; }

# Back at the entrance after the result's 30 s.
sent_home tower 45 38 arena 30
keep_logs
close_client
echo "zedivez_tower: ok"
