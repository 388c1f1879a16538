#!/usr/bin/env bash
# The castle siege as a guild master plays it: the master of the guild Lions (level 200) stands in the
# castle's world beside its guard, whose window he opens, and registers his guild on its second tab;
# the operator starts the battle; the hero enters the castle's world again by the gate's lever, where
# the siege window counts the time and his side is told; the lever's window opens the gate; he pushes
# the crown switch (the crown's shield falls), registers the seal at the crown and takes the castle:
# the battle ends with the castle his guild's, everyone goes to town, and the switch he held lets go
# out of his view there. Pictures in the build folder's e2e_output/castle_siege.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/castle_siege
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guard alone at one end of the castle's world; the lever with its gate, and the crown switch with
# the crown, each more than a view away from the others.
GUARD_AT="121 121" LEVER_AT="121 150" CROWN_AT="150 150"
only_spawns $'30\t224\t122\t121\t3\t0\t0' \
    $'30\t219\t122\t150\t3\t0\t0' $'30\t277\t124\t152\t1\t0\t0' \
    $'30\t217\t151\t150\t3\t0\t0' $'30\t216\t152\t149\t1\t0\t0'
start_devserver
raise_character 1 Castellan 200
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_sql "INSERT INTO guilds (name, mark) VALUES ('Lions', X'$(printf '%064d' 0 | tr 0 3)')"
store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = 'Lions'" "$NAME"
store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$NAME"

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
open_npc_window "^# siege: $NAME talks to the guard" guard || { keep_logs; fail "the guard's window did not open"; }
wait_dev "^# siege: $NAME reads the castle's state (registration)"
registrations=$(dev_count "^# siege: registration of ")
for _ in 1 2 3 4; do
    click_at $(layout_point 547 95)
    sleep 0.5
    click_at $(layout_point 545 131)
    wait_until '[ "$(dev_count "^# siege: registration of ")" -gt "$registrations" ]' 5 && break
done
wait_dev "^# siege: registration of Lions by $NAME: registered"
wait_log 'ReceiveBCRequestResult'
shot registered
close_client

# The battle: the hero comes back by the lever and is told it.
echo "event siege start" >"$DEVCONTROL"
wait_dev '^# siege: the battle starts with 1 guilds registered'
enter_castle_world "$LEVER_AT" battle
wait_dev "^# siege: $NAME is told the battle (side 2)"
for handler in ReceiveBCSiegeWindow ReceiveBCSiegeState ReceiveSiegeTimeLeft ReceiveBCCharacterMark \
    ReceiveGuildNpcPosition ReceiveCastleOwnerMark; do
    wait_log "$handler"
done
shot battle
# The siege window's time (top right of the view) is drawn once the battle runs.
changed=$(region_change peace battle 200x120+600+60)
echo "changed pixels where the siege window stands: $changed"

# The lever's window (25) at 450,0: its button at 545,334 opens the gate for all who see it.
open_npc_window "^# siege: $NAME at the switch of gate " lever || { keep_logs; fail "the lever's window did not open"; }
wait_log 'ReceiveGateSwitchInfo'
operations=$(dev_count "^gs C[13] B2 12 ")
for _ in 1 2 3; do
    click_at $(layout_point 545 334)
    wait_until '[ "$(dev_count "^gs C[13] B2 12 ")" -gt "$operations" ]' 5 && break
done
wait_dev "^# siege: $NAME opens gate "
wait_log 'ReceiveGateState'
wait_log 'ReceiveGateOperate'
shot gate_open
close_client

# The crown: the switch pushed drops the crown's shield; the seal at the crown takes the castle.
enter_castle_world "$CROWN_AT" crown
talk_to_npc "^# siege: $NAME holds switch " "crown switch"
wait_dev '^# siege: the crown.s shield is down'
wait_log 'ReceiveCrownSwitchState'
wait_log 'ReceiveCrownDefenseState'
shot switch_held
talk_to_npc "^# siege: $NAME registers the seal for Lions" crown
wait_log 'ReceiveCrownSwitchInfo'
wait_dev "^# siege: $NAME registers the seal: the castle is Lions's"
wait_dev "^# world: $NAME goes through gate 4 to world 0 at "
wait_dev '(the battle is over; out of view)'
wait_log 'ReceiveBCNotice'
# The release came after the move, the switch out of the hero's view: its record is cleared and the
# release box opens.
releases=$(tr -d '\r' <VaskError.log | grep -c 'ReceiveCrownSwitchState' || true)
[ "$releases" -ge 2 ] || { keep_logs; fail "the crown switch's release did not reach the client ($releases)"; }
wait_log_more '> Main Scene init success\.' 0
shot town
keep_logs
close_client
echo "castle_siege: ok"
