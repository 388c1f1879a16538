#!/usr/bin/env bash
# The castle siege as a guild master plays it: the master of the guild Lions (level 200) stands in the
# castle's world beside its guard, whose window he opens, and registers his guild on its second tab;
# the operator starts the battle; the hero enters the castle's world again by the gate's lever, where
# the siege window counts the time and his side is told; the lever's window opens the gate; he pushes
# the crown switch (the crown's shield falls), stays beside the crown while the seal registers and
# takes the castle:
# the battle ends with the castle his guild's, everyone goes to town, and the switch he held lets go
# out of his view there. On the way the guard lists the registered guilds, and a catapult and the
# gateman open their windows. Pictures in the build folder's e2e_output/castle_siege.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/castle_siege
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guard alone at one end of the castle's world; the lever with its gate, and the crown switch with
# the crown, each more than a view away from the others.
GUARD_AT="121 121" LEVER_AT="121 150" CROWN_AT="150 150" CATAPULT_AT="121 180" GATEMAN_AT="150 121"
only_spawns $'30\t224\t122\t121\t3\t0\t0' \
    $'30\t219\t122\t150\t3\t0\t0' $'30\t277\t124\t152\t1\t0\t0' \
    $'30\t217\t151\t150\t3\t0\t0' $'30\t216\t152\t149\t1\t0\t0' \
    $'30\t221\t122\t180\t3\t0\t0' $'30\t220\t151\t121\t3\t0\t0'
start_devserver
raise_character 1 Castellan 200
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_sql "INSERT INTO guilds (name, mark) VALUES ('Lions', X'$(printf '%064d' 0 | tr 0 3)')"
store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = 'Lions'" "$NAME"
store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$NAME"

# Where an NPC a tile east of the hero stands in the view, whatever picture $1 shows: the battle's
# drifting mist pales the NPCs' blue there beyond any hue search.
beside_hero() { echo "432 318"; }

# The client's reach log names the entry $1 ($2 what it is), else the script fails.
reached() { wait_until 'grep -qx "$1" "$VASK_REACH_LOG"' 20 "the reach log has no \"$1\" ($2)" "$1"; }

# Enters the castle's world at the tile "$1" (x y); the picture $2 is taken on entering.
enter_castle_world() {
    local x y
    read -r x y <<<"$1"
    start_and_log_in
    store_place "$NAME" 30 "$x" "$y" 3 || fail "no character $NAME to place"
    enter_world "$2"
    dev_has "^# world: $NAME enters world 30 at $x,$y\$" || { keep_logs; fail "$NAME did not enter world 30 at $x,$y"; }
    xdotool mousemove --window "$WID" 400 20
}

enter_castle_world "$GUARD_AT" peace
# The guard's window (22) at 450,0 of the layout: its second tab at 547,95, the register button at
# 545,131 of it.
open_npc_window "^# siege: $NAME talks to the guard" guard beside_hero || { keep_logs; fail "the guard's window did not open"; }
wait_dev "^# siege: $NAME reads the castle's state (registration)"
reached "game 178 0" "the castle's state, B2 00"
reached "window 22 -1" "the guard's window"
registrations=$(dev_count "^# siege: registration of ")
for _ in 1 2 3 4; do
    click_at $(layout_point 547 95)
    sleep 0.5
    click_at $(layout_point 545 131)
    wait_until '[ "$(dev_count "^# siege: registration of ")" -gt "$registrations" ]' 5 && break
done
wait_dev "^# siege: registration of Lions by $NAME: registered"
reached "game 178 1" "the registration answer, B2 01"
# The third tab, at 604,95, lists the registered guilds.
lists=$(dev_count '^gs C[13] B4')
click_at $(layout_point 604 95)
wait_dev_more '^gs C[13] B4' "$lists"
reached "game 180 -1" "the registered guilds, B4"
shot registered
close_client

# The battle: the hero comes back by the lever and is told it.
echo "event siege start" >"$DEVCONTROL"
wait_dev '^# siege: the battle starts with 1 guilds registered'
enter_castle_world "$LEVER_AT" battle
wait_dev "^# siege: $NAME is told the battle (side 2)"
reached "game 178 23" "the battle, B2 17"
reached "game 178 25" "the hero's side, B2 19"
reached "game 178 30" "the time left, B2 1E"
reached "game 185 1" "the siege marks, B9 01"
reached "game 185 2" "the owner's mark, B9 02"
reached "game 182 -1" "the castle's places, B6"
reached "window 53 -1" "the siege window"
# The siege window's time left, under its map at the view's bottom right, is drawn once the battle runs.
shot_until battle '[ "$(region_change peace battle 160x40+638+494)" -gt 200 ]' 10 || true
changed=$(region_change peace battle 160x40+638+494)
echo "changed pixels where the siege window shows the time left: $changed"
[ "$changed" -gt 200 ] || { keep_logs; fail "the siege window shows no time left ($changed pixels changed)"; }

# The lever's window (25) at 450,0: its button at 545,334 opens the gate for all who see it.
open_npc_window "^# siege: $NAME at the switch of gate " lever beside_hero || { keep_logs; fail "the lever's window did not open"; }
reached "game 178 17" "the lever, B2 11"
reached "window 25 -1" "the lever's window"
operations=$(dev_count "^gs C[13] B2 12 ")
for _ in 1 2 3; do
    click_at $(layout_point 545 334)
    wait_until '[ "$(dev_count "^gs C[13] B2 12 ")" -gt "$operations" ]' 5 && break
done
wait_dev "^# siege: $NAME opens gate "
reached "game 178 18" "the lever's answer, B2 12"
reached "game 178 19" "the gate opening, B2 13"
shot gate_open
close_client

# The catapult's window, then the gateman's (the castle's gate, a visitor's fee).
enter_castle_world "$CATAPULT_AT" catapult
talk_to_npc "^# siege: $NAME at catapult .* (ready)" catapult beside_hero
reached "game 183 0" "the catapult, B7 00"
reached "window 26 -1" "the catapult's window"
shot catapult_window
close_client
enter_castle_world "$GATEMAN_AT" gateman
talk_to_npc "^# siege: $NAME talks to the gateman" gateman beside_hero
reached "game 185 3" "the gateman, B9 03"
reached "window 24 -1" "the gateman's window"
shot gateman_window
close_client

# The crown: the switch pushed drops the crown's shield; the seal, two tiles from the crown, takes the
# castle.
enter_castle_world "$CROWN_AT" crown
talk_to_npc "^# siege: $NAME holds switch " "crown switch" beside_hero
wait_dev '^# siege: the crown.s shield is down'
reached "game 178 20" "the crown switch, B2 14"
reached "game 178 22" "the crown's shield, B2 16"
reached "game 178 32" "the switch's holder, B2 20"
# The push box, 286 x 145 at the view's top middle.
shot_until switch_held '[ "$(region_change crown switch_held 280x140+260+128)" -gt 10000 ]' 10 || true
changed=$(region_change crown switch_held 280x140+260+128)
echo "changed pixels where the push box stands: $changed"
[ "$changed" -gt 10000 ] || { keep_logs; fail "no box of the pushed switch ($changed pixels changed)"; }
moves=$(dev_count '^gs C[13] F3 12')
# Within reach of the crown, whose shield is down, the hero registers the seal.
wait_dev "^# siege: $NAME registers the seal for Lions"
reached "game 178 21" "the seal, B2 15"
wait_dev "^# siege: $NAME registers the seal: the castle is Lions's"
wait_dev "^# world: $NAME goes through gate 4 to world 0 at "
wait_dev '(the battle is over; out of view)'
reached "game 178 24" "the castle taken, B2 18"
# The release came after the move to town, the switch out of the hero's view there: the client's
# release clears its record and opens its box over the town.
wait_dev_more '^gs C[13] F3 12' "$moves"
shot town
keep_logs
close_client
echo "castle_siege: ok"
