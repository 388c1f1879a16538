#!/usr/bin/env bash
# The castle siege as a guild master plays it: the master of the guild Lions (level 200) stands in the
# castle's world beside its guard, whose window he opens, and registers his guild on its second tab;
# he gives the registration up from the list tab and registers again; in the marks' days he hands in a
# mark, and once the attackers are known the list tab lists the siege's guilds; the operator starts the
# battle; the hero enters the castle's world again by the gate's lever, where
# the siege window counts the time and his side is told; the lever's window opens the gate; he pushes
# the crown switch (the crown's shield falls), stays beside the crown while the seal registers and
# takes the castle:
# the battle ends with the castle his guild's, everyone goes to town, and the switch he held lets go
# out of his view there. On the way the guard lists the registered guilds, he orders his guild from the
# commander's frame, a catapult fires at a target from its window and the gateman opens his window;
# back as the castle's master in the next battle he opens the gate at the gateman, who lets nobody in
# while it runs. Pictures in the build folder's e2e_output/castle_siege.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/castle_siege
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guard alone at one end of the castle's world; the lever (its gate a view west of it), and the crown
# switch with the crown, each more than a view away from the others.
GUARD_AT="121 121" LEVER_AT="121 150" CROWN_AT="150 150" CATAPULT_AT="121 180" GATEMAN_AT="150 121"
only_spawns $'30\t224\t122\t121\t3\t0\t0' \
    $'30\t219\t122\t150\t3\t0\t0' $'30\t277\t104\t152\t1\t0\t0' \
    $'30\t217\t151\t150\t3\t0\t0' $'30\t216\t152\t149\t1\t0\t0' \
    $'30\t221\t122\t180\t3\t0\t0' $'30\t220\t151\t121\t3\t0\t0'
start_devserver
raise_character 1 Castellan 200
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_sql "INSERT INTO guilds (name, mark) VALUES ('Lions', X'$(printf '%064d' 0 | tr 0 3)')"
store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = 'Lions'" "$NAME"
store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$NAME"
# Three marks in the bag's last cell of its first page (bag place 63).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 75, 7189, 3, 3)' "$NAME"

# NPCs a tile east of the hero are found at their fixed point (npc_beside_hero): the battle's drifting
# mist pales the NPCs' blue there beyond any hue search.

# Talks to the NPC a tile east of the hero until the dev server logs $1 ($2 names the NPC); the hero
# entered on the tile "$3" with the picture $4. A click the client takes for the ground walks the hero
# off, and from anywhere else the point beside the hero is not the NPC: the client is closed then and
# the hero enters on the tile again. Leaves the mouse where it clicked.
talk_beside_hero() {
    local answered=$1 entry tile from walked
    tile=${3/ /,}
    for entry in 1 2 3; do
        if [ "$entry" -gt 1 ]; then
            echo "the hero walked off from beside the $2: entering on $3 again"
            close_client
            enter_castle_world "$3" "$4_$entry"
        fi
        from=$(wc -l <"$DEVLOG")
        for _ in 1 2 3 4 5 6; do
            dev_has "$answered" && return
            talk_click_at $(npc_beside_hero)
            # Clicked again only once the answer is long overdue (see talk_to_npc).
            wait_until 'dev_has "$1"' 6 "" "$answered" || true
            sleep 1.5
            walked=$(tail -n "+$((from + 1))" "$DEVLOG" | grep "^# world: $NAME stands at " | grep -cv " at $tile\$" || true)
            [ "$walked" -eq 0 ] || break
        done
        dev_has "$answered" && return
    done
    keep_logs
    fail "the talk to the $2 was not answered"
}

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
open_npc_window "^# siege: $NAME talks to the guard" guard npc_beside_hero || { keep_logs; fail "the guard's window did not open"; }
wait_dev "^# siege: $NAME reads the castle's state (registration)"
reached "game 178 0" "the castle's state, B2 00"
reached "window 22 -1" "the guard's window"
# Clicks the registration tab and its button until one more registration is logged.
register_guild() {
    local registrations
    registrations=$(dev_count "^# siege: registration of Lions by $NAME: registered")
    for _ in 1 2 3 4; do
        click_at $(layout_point 547 95)
        client_worked $((CLOCK_TICKS / 2))
        click_at $(layout_point 545 131)
        wait_until '[ "$(dev_count "^# siege: registration of Lions by $NAME: registered")" -gt "$registrations" ]' 5 && return
    done
    keep_logs
    fail "the guild was not registered"
}
# The guard's window opened again after the operator's line $1 gave the guard the state $2.
reopen_guard() {
    echo "event $1" >"$DEVCONTROL"
    wait_dev "^# control: the guard's state is $2"
    xdotool windowfocus --sync "$WID"
    xdotool key Escape
    open_npc_window "^# siege: $NAME talks to the guard" "guard_$2" npc_beside_hero || { keep_logs; fail "the guard's window did not open again"; }
}
register_guild
reached "game 178 1" "the registration answer, B2 01"
# The third tab, at 604,95, lists the registered guilds.
lists=$(dev_count '^gs C[13] B4')
click_at $(layout_point 604 95)
wait_dev_more '^gs C[13] B4' "$lists"
reached "game 180 -1" "the registered guilds, B4"
shot registered
# The list tab's give-up button (at 544,381) asks first; the box's OK gives the registration up, and
# the window asks for the registration and the list again.
infos=$(dev_count '^gs C[13] B2 03')
for _ in 1 2 3; do
    click_at $(layout_point 544 381)
    client_worked "$CLOCK_TICKS"
    xdotool windowfocus --sync "$WID"
    xdotool key Return
    wait_until 'dev_has "^# siege: $NAME gives the registration up: 1"' 5 && break
done
wait_dev "^# siege: $NAME gives the registration up: 1"
reached "game 178 2" "the registration given up, B2 02"
wait_dev_more '^gs C[13] B2 03' "$infos"
register_guild

# The marks' days: the second tab's button (at 544,211) hands in one of the bag's marks.
reopen_guard "siege marks" 3
for _ in 1 2 3; do
    click_at $(layout_point 547 95)
    client_worked $((CLOCK_TICKS / 2))
    click_at $(layout_point 544 211)
    wait_until 'dev_has "^# siege: $NAME hands in a mark from bag place 63: taken, 1 in all"' 5 && break
done
wait_dev "^# siege: $NAME hands in a mark from bag place 63: taken, 1 in all"
reached "game 178 4" "the mark handed in, B2 04"
shot mark
# The attackers known: the list tab lists the siege's guilds.
reopen_guard "siege guilds" 5
lists=$(dev_count '^gs C[13] B5')
click_at $(layout_point 604 95)
wait_dev_more '^gs C[13] B5' "$lists"
reached "game 181 -1" "the siege's guilds, B5"
shot siege_guilds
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

# The commander's frame (the siege window at 486,234): group 1 at 499,250, the attack order beside it at
# 527,250, then a click in the middle of the mini map places the order, which goes to his guild.
for _ in 1 2 3; do
    click_at $(layout_point 499 250)
    client_worked $((CLOCK_TICKS / 2))
    click_at $(layout_point 527 250)
    client_worked $((CLOCK_TICKS / 2))
    click_at $(layout_point 575 326)
    wait_until 'dev_has "^# siege: $NAME orders 0 to "' 5 && break
done
wait_dev "^# siege: $NAME orders 0 to .* (1 told)"
reached "game 178 29" "the commander's order, B2 1D"
shot order
xdotool mousemove --window "$WID" 400 20

# The lever's window (25) at 450,0: its button at 545,334 opens the gate, which the hero, out of its
# sight, is shown a while; the tiles before it open for all in the world.
# A starved client can take the talk's held button for a walk once the talk is sent, and the hero
# walks off out of the lever's reach, where the gate is refused: then he enters beside it again.
for entry in 1 2 3; do
    if [ "$entry" -gt 1 ]; then
        echo "the hero walked off from beside the lever: entering on $LEVER_AT again"
        close_client
        enter_castle_world "$LEVER_AT" "battle_$entry"
    fi
    open_npc_window "^# siege: $NAME at the switch of gate " lever npc_beside_hero || { keep_logs; fail "the lever's window did not open"; }
    wait_walk_over "$NAME"
    [ "$(stood_at "$NAME")" = "$LEVER_AT" ] || continue
    reached "game 178 17" "the lever, B2 11"
    reached "window 25 -1" "the lever's window"
    operations=$(dev_count "^gs C[13] B2 12 ") refusals=$(dev_count "^# siege: $NAME opens gate .*: refused")
    for _ in 1 2 3; do
        click_at $(layout_point 545 334)
        wait_until '[ "$(dev_count "^gs C[13] B2 12 ")" -gt "$operations" ]' 5 && break
    done
    wait_dev "^# siege: $NAME opens gate "
    [ "$(dev_count "^# siege: $NAME opens gate .*: refused")" -gt "$refusals" ] || break
done
dev_has "^# siege: $NAME opens gate [0-9A-F]*\$" || { keep_logs; fail "the lever's button did not open the gate"; }
reached "game 178 18" "the lever's answer, B2 12"
reached "game 178 19" "the gate opening, B2 13"
wait_dev "^# siege: $NAME is shown gate .* a while, open"
reached "game 70 -1" "the gate's tiles, 0x46"
# The client's log names the row it unblocked: four tiles wide, one deep.
wait_log "count:1, x:4, y:1"
reached "game 104 -1" "the far gate shown a while, 0x68"
shot gate_open
close_client

# The catapult's window, then the gateman's (the castle's gate, a visitor's fee).
enter_castle_world "$CATAPULT_AT" catapult
talk_beside_hero "^# siege: $NAME at catapult .* (ready)" catapult "$CATAPULT_AT" catapult
reached "game 183 0" "the catapult, B7 00"
reached "window 26 -1" "the catapult's window"
shot catapult_window
# Its first target at 495,153, then the fire button at 545,264: the shot and its impact.
for _ in 1 2 3; do
    click_at $(layout_point 495 153)
    client_worked $((CLOCK_TICKS / 2))
    click_at $(layout_point 545 264)
    wait_until 'dev_has "^# siege: catapult .* fires at target 1: fired"' 5 && break
done
wait_dev "^# siege: catapult .* fires at target 1: fired"
reached "game 183 1" "the catapult's shot, B7 01"
reached "game 183 2" "the shot's impact, B7 02"
# The shot's stone of the catapult's kind, followed by the camera (sub-type 1), and its landing report.
reached "effect 350 1" "the catapult's own stone"
shot catapult_fired
wait_dev "^# siege: $NAME reports catapult .* stone landed: taken"
close_client
enter_castle_world "$GATEMAN_AT" gateman
talk_beside_hero "^# siege: $NAME talks to the gateman" gateman "$GATEMAN_AT" gateman
reached "game 185 3" "the gateman, B9 03"
reached "window 24 -1" "the gateman's window"
shot gateman_window
close_client

# The crown: the switch pushed drops the crown's shield; the seal, two tiles from the crown, takes the
# castle.
enter_castle_world "$CROWN_AT" crown
talk_beside_hero "^# siege: $NAME holds switch " "crown switch" "$CROWN_AT" crown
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
reached "game 184 1" "the siege counter cleared, B8 01"
# The release came after the move to town, the switch out of the hero's view there: the client's
# release clears its record and opens its box over the town.
wait_dev_more '^gs C[13] F3 12' "$moves"
shot town
close_client

# The next battle, the castle his guild's: at the gateman (the owner's page) he opens the gate by its
# check box at 493,118; the enter button at 544,331 is refused while the battle runs, and the client
# opens its failure box.
echo "event siege start" >"$DEVCONTROL"
wait_dev '^# siege: the battle starts with 0 guilds registered'
enter_castle_world "$GATEMAN_AT" defence
open_npc_window "^# siege: $NAME talks to the gateman" owner_page npc_beside_hero || { keep_logs; fail "the gateman's window did not open again"; }
for _ in 1 2 3; do
    click_at $(layout_point 493 118)
    wait_until 'dev_has "^# siege: the gateman.s gate opened by $NAME"' 5 && break
done
wait_dev "^# siege: the gateman's gate opened by $NAME"
reached "game 178 31" "the gate's state, B2 1F"
click_at $(layout_point 544 331)
wait_dev "^# siege: entry of $NAME refused: the battle runs"
reached "game 185 5" "the entry refused, B9 05"
# The box stands where the push box stood, at the view's top middle.
shot_until entry_refused '[ "$(region_change owner_page entry_refused 280x140+260+128)" -gt 10000 ]' 10 || true
changed=$(region_change owner_page entry_refused 280x140+260+128)
echo "changed pixels where the failure box stands: $changed"
[ "$changed" -gt 10000 ] || { keep_logs; fail "no failure box after the refused entry ($changed pixels changed)"; }
echo "event siege stop" >"$DEVCONTROL"
wait_dev '^# control: the siege stopped'
keep_logs
close_client
echo "castle_siege: ok"
