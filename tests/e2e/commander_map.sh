#!/usr/bin/env bash
# A commander's map of his guild, as two clients of one guild play the castle siege: the master of
# Lions registers it at the castle's guard, the operator starts the battle, and the commander's frame of
# his siege window marks where the guild's other member stands; the member walks off, the master gives
# an order, and the map marks the member at the new place alone, the old mark gone. Pictures in the
# build folder's e2e_output/commander_map.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/commander_map
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guard alone in the castle's world, a tile east of the master's tile.
only_spawns $'30\t224\t122\t121\t3\t0\t0'
start_devserver

# The master at the level the registration asks; both stored as Lions, the master first.
raise_character 1 Castellan 200
MASTER=$(stored_characters "$ACCOUNT" | head -1)
store_sql "INSERT INTO guilds (name, mark) VALUES ('Lions', X'$(printf '%064d' 0 | tr 0 3)')"
for who in "$MASTER 128" "Larkspur 0"; do
    read -r n status <<<"$who"
    store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, ? FROM guilds WHERE name = 'Lions'" "$n" "$status"
done
PLACE_WORLD=30 two_players_enter 121,124 121,121 member_enters master_enters
[ "$NAME" = "$MASTER" ] && [ "$OTHER_NAME" = Larkspur ] || fail "the two did not enter as $MASTER and Larkspur"
MEMBER=$OTHER_NAME MEMBER_WID=$OTHER_WID

# The guard's window (22) at 450,0 of the layout: its second tab at 547,95, the register button at
# 545,131 of it; the guard stands a tile east of the hero, at 432,318 of the view.
open_npc_window "^# siege: $MASTER talks to the guard" guard npc_beside_hero || { keep_logs; fail "the guard's window did not open"; }
for _ in 1 2 3 4; do
    click_at $(layout_point 547 95)
    click_at $(layout_point 545 131)
    wait_until 'dev_has "^# siege: registration of Lions by $MASTER: registered"' 5 && break
done
wait_dev "^# siege: registration of Lions by $MASTER: registered"
xdotool key Escape

# The battle: the master's siege window opens on its commander's frame (at 486,234 of the layout) with
# the castle's places and his guild's: the member's mark is the map's cyan.
MAP=193x308+607+292
cyan_dots() {
    convert "$KEEP/$1.png" -crop "$MAP" +repage -fx 'u.r < 0.1 && u.g > 0.9 && u.b > 0.9 ? 1 : 0' -channel R -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($3, c, ","); n++; x = int(c[1]); y = int(c[2]) } END { printf "%d %d %d\n", n, x, y }'
}
PLACES="^# guild: the places of 1 members of Lions to $MASTER\$"
echo "event siege start" >"$DEVCONTROL"
wait_dev "^# siege: $MASTER is told the battle (side 2)"
wait_dev "$PLACES"
wait_until 'reached_anew game 187 -1' 20 "the client did not reach the guild's places"
xdotool mousemove --window "$WID" 400 20
shot_until map_before '[ "$(cyan_dots map_before | cut -d" " -f1)" -ge 1 ]' 10 || true
read -r dots_before bx by < <(cyan_dots map_before)
echo "the commander's map: $dots_before marks of the member, at $bx,$by of the map's region"
[ "$dots_before" -eq 1 ] || { keep_both_logs || true; fail "the commander's map does not mark the member once"; }

# The member walks off, twice; the master's order (group 1 at 499,250, the attack order beside it,
# then a point of the mini map right of the member's marks) brings his map anew.
# A point the member's click does not reach (the castle's walls, a window of the battle) is left for
# the next one.
xdotool windowfocus --sync "$MEMBER_WID"
walks=0
for point in "120 450" "680 450" "120 150" "680 150" "400 480"; do
    read -r x y <<<"$point"
    steps=$(dev_count "^# world: $MEMBER stands at ")
    WID=$MEMBER_WID click_at "$x" "$y"
    wait_until '[ "$(dev_count "^# world: $MEMBER stands at ")" -gt "$steps" ]' 5 || continue
    wait_walk_over "$MEMBER"
    walks=$((walks + 1))
    [ "$walks" -lt 2 ] || break
done
[ "$walks" -gt 0 ] || { keep_both_logs || true; fail "$MEMBER did not walk"; }
lists=$(dev_count "$PLACES")
xdotool windowfocus --sync "$WID"
# A loaded machine draws a few frames a second: each click waits for what the one before it drew (the
# command column beside the group, 30 x 66 at 512,240; the column gone once the command is chosen).
COLUMN=40x85+640+298
for n in 1 2 3; do
    xdotool mousemove --window "$WID" 400 20
    shot no_column
    click_at $(layout_point 499 250)
    shot_until column '[ "$(region_change no_column column "$COLUMN")" -gt 300 ]' 5 || continue
    click_at $(layout_point 527 250)
    shot_until chosen '[ "$(region_change column chosen "$COLUMN")" -gt 300 ]' 5 || true
    click_at $(layout_point 590 318)
    wait_until 'dev_has "^# siege: $MASTER orders [0-9]* to "' 5 && break
    shot "no_order_$n"
done
wait_dev "^# siege: $MASTER orders [0-9]* to .* (2 told)"
wait_dev_more "$PLACES" "$lists"
xdotool mousemove --window "$WID" 400 20
shot_until map_after '[ "$(cyan_dots map_after | cut -d" " -f2-)" != "$bx $by" ]' 10 || true
read -r dots_after ax ay < <(cyan_dots map_after)
echo "after the walk and the order: $dots_after marks, at $ax,$ay"
[ "$dots_after" -eq 1 ] || { keep_both_logs || true; fail "the commander's map shows $dots_after marks of the one member"; }
[ "$ax $ay" != "$bx $by" ] || { keep_both_logs || true; fail "the member's mark did not move with him"; }

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "commander_map: ok"
