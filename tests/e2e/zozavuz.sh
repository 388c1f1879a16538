#!/usr/bin/env bash
# A ZozAvuz defence with a real client: the hero stands in world 34 and its client asks the state; the
# operator starts the defence: the attackers' arrival first, whose cut-scene takes the camera from the
# hero to the gate, then the notice's battle text shows; the battle's panel shows with its
# clock; the hero, of the bowman class, talks to the altar beside it and its contract box opens, whose OK
# binds the hero to the altar: the server's answer opens the sealed contract's box; the mount the hero
# put on and took off in peace it may not put on while bound; the operator ends the battle with
# the kill to hold not made: the altars are lost, the result's banner and
# ranking show and nobody is paid; after the result's time the world is at peace again, the hero walks
# off the altar, and the combining NPC beside him opens its window, which asks for the bonus a held defence earns (none,
# this one was lost). (A held defence and its pay are the unit tests': the world's orange boxes hide
# the monster from the script's search.) Pictures in the build folder's e2e_output/zozavuz.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/zozavuz
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Nobody but the hero, the combining NPC (238) and the first altar (205) in world 34, nothing on the
# ground. The notice lasts 20 s, the battle ten minutes (the operator ends it once the mounts were
# tried, however slowly the machine went), the result 30 s; one kill would hold the altars for 6,000 zen.
only_spawns $'34\t238\t104\t121\t1\t0\t0' $'34\t205\t100\t121\t1\t0\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
{ grep '^#' "$WORK/run/Data/Server/zozavuz.txt"; printf 'altars\t22\t20\t600\t30\t1\t6000\n'; } >"$WORK/zozavuz.txt"
mv "$WORK/zozavuz.txt" "$WORK/run/Data/Server/zozavuz.txt"
start_devserver
raise_character "" Ironvale 20
NAME=$(stored_characters "$ACCOUNT" | head -1)
# A bowman (base class 2): only that class binds itself to an altar.
store_sql 'UPDATE characters SET class = 64 WHERE name = ?' "$NAME"
# The mounts in the bag's last row: the flying mount (13,3), the horse (13,4) and the wolf (13,37) in
# cells 60 to 62 (wire slots 72 to 74), the mount (13,2) in the last cell (63, wire slot 75).
store_sql 'DELETE FROM items WHERE owner = ? AND place >= 72' "$NAME"
for mount in 72:6659 73:6660 74:6693 75:6658; do
    store_sql "INSERT INTO items (owner, place, type, level, durability) VALUES (?, ${mount%:*}, ${mount#*:}, 0, 255)" "$NAME"
done
store_place "$NAME" 34 101 121 3 || fail "no character $NAME to place"
start_and_log_in
enter_world peace
wait_dev "^# zozavuz: $NAME asks the state: 0, occupation 0"

# In peace the mount goes on (a move request), and back into its cell (another).
moves=$(moves_now)
try_pet_slot peace_bag 63
wait_dev_more '^gs C[13] 24 ' "$moves"
moves=$(moves_now)
click_at $PET_SLOT
client_worked "$CLOCK_TICKS"
click_at $(bag_cell 63)
wait_dev_more '^gs C[13] 24 ' "$moves"
click_at $BAG_BUTTON

echo "event altars start" >"$DEVCONTROL"
wait_dev '^# zozavuz: altars gives notice for 20 s'
# The attackers' arrival (state 2): five seconds on, the camera leaves the hero for the cut-scene's
# tour of the gate, where the attackers come out (the view changes in some 100,000 of its pixels;
# before the tour some 60,000, the notice's line and the hero's light).
shot_until scene '[ "$(region_change peace scene 800x300+0+200)" -gt 90000 ]' 20 ||
    { keep_logs; fail "the arrival's cut-scene did not take the camera from the hero"; }
echo "changed pixels of the view in the arrival's cut-scene: $(region_change peace scene 800x300+0+200)"
wait_dev '^# zozavuz: altars.s attackers stand before the altars'
# The battle text, four lines from (190, 63) of the interface.
see_changed notice peace 400x66+237+78 1500 "battle text"

# The battle: its panel, 122 x 151 at (518, 278), with the clock.
wait_dev_within 40 '^# zozavuz: altars battle for 600 s, 1 kills to hold'
see_changed battle peace 153x189+647+347 3000 "battle panel"

# The altar on the tile west of the hero's (the walk to it ends on the altar's own tile): its talk opens the contract box (no talk request), whose OK
# (Enter) asks for the contract; the granted answer (BD 03) opens the sealed contract's box in its place.
contracts=$(reach_count game 189 3)
# The altar's box on the tile west of the hero's; the boxes stand in the middle of the view. The hero
# hangs at the height the cut-scene's camera gave it until its next step, and the camera with it, so
# the altar on the ground is drawn some 80 pixels lower than in peace (at 360, 215 then).
ALTAR_X=364 ALTAR_Y=293 ALTAR_BOX=290x150+255+125
box_drawn() { [ "$(region_change battle "$1" "$ALTAR_BOX")" -gt 3000 ]; }
opened=
for try in 1 2 3 4 5; do
    xdotool mousemove --window "$WID" 400 20
    click_at "$ALTAR_X" "$ALTAR_Y"
    if shot_until contract 'box_drawn contract' 10; then opened=1; break; fi
    echo "no contract box after try $try"
done
[ -n "$opened" ] || { keep_logs; fail "the altar's talk opened no contract box"; }
xdotool windowfocus --sync "$WID"
xdotool key Return
wait_dev "^# zozavuz: $NAME is bound to altar 1, 1 contracts left"
wait_until '[ "$(reach_count game 189 3)" -gt "$contracts" ]' 10 "the client got no altar's answer"
shot_until sealed '[ "$(region_change contract sealed "$ALTAR_BOX")" -gt 1000 ]' 10 || true
sealed=$(region_change contract sealed "$ALTAR_BOX")
echo "changed pixels where the sealed contract's box stands: $sealed"
[ "$sealed" -gt 1000 ] || { keep_logs; fail "no sealed contract's box ($sealed pixels changed)"; }
box_drawn sealed || { keep_logs; fail "the sealed contract's box is not drawn"; }
xdotool key Return

# Bound to the altar while the battle runs (buff 26), the hero may take no mount: the client sends no
# move, and the mount held on the cursor goes back into its cell.
pet_slot_refuses bound_bag 63 "the mount of the hero bound to the altar"
# Nor the flying mount, the horse or the wolf (cells 60 to 62). The dark spirit, worn only by base
# class 4, is left to the unit tests: only a bowman binds itself to an altar, and only that binding puts
# buff 26 on a hero.
pet_slot_refuses bound_flyer 60 "the flying mount of the hero bound to the altar"
pet_slot_refuses bound_horse 61 "the horse of the hero bound to the altar"
pet_slot_refuses bound_wolf 62 "the wolf of the hero bound to the altar"
! dev_has '^# zozavuz: altars ends' || { keep_logs; fail "the battle ended before the mounts were tried"; }
click_at $BAG_BUTTON

# The operator ends the battle, the kill not made: the banner and the ranking table, 196 x 141 at (230, 150).
echo "event altars stop" >"$DEVCONTROL"
wait_dev '^# zozavuz: altars ends occupied: 0 of 1 kills, 1 defenders'
see_changed result battle 245x176+287+187 8000 "ranking table"
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 0 ] || { keep_logs; fail "a lost defence paid"; }

wait_dev_within 45 '^# zozavuz: altars is at peace again'

# The result's box is confirmed with Enter, which uncovers the combining NPC; its window opens at
# (450, 0) of the interface, and its opening asks for the bonus (BD 09).
bonuses=$(reach_count game 189 9)  # the reach log holds earlier runs' lines too
xdotool mousemove --window "$WID" 400 20
xdotool windowfocus --sync "$WID"
xdotool key Return
shot_until unbound '[ "$(region_change result unbound 245x176+287+187)" -gt 8000 ]' 10 ||
    { keep_logs; fail "the result's box did not close"; }
# Beneath it the box of the battle's end, which told the bound hero its binding is over: Enter closes it.
xdotool key Return
shot_until before_mix '[ "$(region_change unbound before_mix 245x176+287+187)" -gt 3000 ]' 10 ||
    { keep_logs; fail "the binding's end showed no box"; }
# No box is left over the view (a loaded client may not have taken a press): Enter again only while
# the boxes' flat blue still shows, since with none it opens the chat line.
box_panel() {
    convert "$KEEP/$1.png" -crop "$ALTAR_BOX" +repage -alpha off -fuzz 4% -fill white -opaque '#2B375B' \
        -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}
for _ in 1 2 3 4; do
    shot_until before_mix '[ "$(box_panel before_mix)" -lt 2000 ]' 8 && break
    xdotool windowfocus --sync "$WID"
    xdotool key Return
done
[ "$(box_panel before_mix)" -lt 2000 ] || { keep_logs; fail "a box still stands over the view"; }
# The binding over, the hero walks off the altar's tile, toward the tile beside the combining NPC
# whence it stands in the upper half of the view. The click may meet the NPC's figure (idling, it
# sways over the point): then the walk ends in its talk, which opened the window as the talk's click
# does. The combining window opens with the inventory, whose exit button tells it drawn.
hero_tile() { grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* stands at //'; }
[ "$(hero_tile)" = 100,121 ] || { keep_logs; fail "the hero is not on the altar's tile but at $(hero_tile)"; }
MIX_TALK="^# jewels: $NAME talks to the NPC of function 3"
mix_talks=$(dev_count "$MIX_TALK")
click_ground "$WID" 450 380 "$NAME"
wait_walk_over "$NAME"
echo "the hero walked off the altar to $(hero_tile)"
[ "$(hero_tile)" != 100,121 ] || { keep_logs; fail "the hero did not walk off the altar's tile"; }
open_npc_window "$MIX_TALK" mix npc_patch_centre npc_window_drawn "$mix_talks" ||
    { keep_logs; fail "the combining NPC's talk opened no combining window"; }
wait_dev '^gs C[13] BD 09'
wait_until '[ "$(reach_count game 189 9)" -gt "$bonuses" ]' 10 "the client got no combining bonus"
keep_logs
close_client
echo "zozavuz: ok"
