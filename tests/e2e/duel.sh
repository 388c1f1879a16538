#!/usr/bin/env bash
# A duel between two real clients on one dev server: the challenger chooses the duel in its command
# window and points at the other with the right button; the other's invitation box opens and its OK
# accepts; the challenger strikes the other until the third scored blow wins; both clients show the
# duel's result box and the dev server ends the duel; the bars were filled at the start and emptied by
# each blow; each result box closes on its OK. Then a typed "/duelstart" with the pointer on the other
# asks again, accepted, and a typed "/duelend" ends that duel; both lines also go out as chat. Before
# them F1 opens the help window, and Alt with the right button on the other the quick command menu.
# The other is of base class 2: the durability panel shows its strength boost (F3 20) as a third life bar
# at the top left. Each duel's countdown (F3 22) stands under the heroes; the duel ended by "/duelend"
# shows both its result panel (F3 24), which its close button clears. The other, right-clicking the
# challenger with each of its three approach skills, walks up to him and asks nothing. Last, the
# challenger holds Ctrl and kills the other outside a duel: its PK level rises (F3 08) and its chat log
# says so in red.
# Pictures in the build folder's e2e_output/duel.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/duel
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# No monsters and nothing on the ground: only the two players in the town.
for table in spawns drops; do
    grep '^#' "$SERVER_DATA/$table.txt" >"$WORK/$table.txt"
    mv "$WORK/$table.txt" "$SERVER_DATA/$table.txt"
done
start_devserver

OTHER_CLASS=$((2 << 5))
duellists_enter

# The third life bar, its frame (34, 40, 62 in shop_pictures.txt) 57 x 23 at 2, 33 of the layout: the
# other's, not the challenger's of base class 0.
LIFE_BARS=80x45+0+35
bar_frame() { colour_in "$1" "$LIFE_BARS" 34,40,62 6; }
echo "the third bar's frame: $(bar_frame other_enters) pixels for $OTHER, $(bar_frame challenger_sees) for $CHALLENGER"
[ "$(bar_frame other_enters)" -gt 800 ] || { keep_logs; fail "no strength boost bar for $OTHER"; }
[ "$(bar_frame challenger_sees)" -lt 100 ] || { keep_logs; fail "a strength boost bar for $CHALLENGER"; }
[ "$(reached_this_run game 243 32)" -ge 1 ] || { keep_logs; fail "the strength boost F3 20 did not reach $OTHER"; }
# The countdown in the band under the heroes: the big font's white ink over its black box (some 3,500
# pixels of box and 800 of ink), neither of which the grass or the road has.
COUNTDOWN=500x60+150+405
countdown_drawn() {
    [ "$(colour_in "$1" "$COUNTDOWN" 0,0,0 4)" -gt 1500 ] && [ "$(colour_in "$1" "$COUNTDOWN" 255,255,255 4)" -gt 300 ]
}

# The command window's tenth button, the duel (108 x 29 at 491,303), applied to the other player.
read -r PX PY < <(player_centre challenger_sees)
[ "$PX" != none ] || { keep_logs; fail "$OTHER is not drawn in the view of $CHALLENGER"; }
command_on_player $((491 + 54)) $((303 + 14)) "$PX" "$PY" "^# duel: $CHALLENGER asks $OTHER for a duel\$" ||
    { keep_logs; shot no_request; fail "$CHALLENGER could not ask $OTHER for a duel"; }

# The invitation box on the other client, 230 x 222 at (205, 70): its OK (54 x 30 at 235,242) accepts.
client_worked "$CLOCK_TICKS"
WID=$OTHER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
shot invitation
# The duel picture (148 x 138 at 41, 15 of the box; the sample's a light sword on a raised panel) shows
# through the frame above the texts, where the box's face is dark blue, and the ground under it hidden:
# its sword, and its panel's face on both sides of the box's middle (a picture clear on one side leaves
# the box half empty).
picture=$(convert "$KEEP/invitation.png" -crop 185x100+307+106 +repage \
    -fx "u.r > 0.3 ? 1 : 0" -channel R -separate -format '%[fx:int(mean*w*h)]' info:)
echo "duel picture pixels in the invitation box: $picture"
[ "$picture" -gt 1000 ] || { keep_logs; fail "the invitation box shows no duel picture ($picture pixels)"; }
left=$(colour_in invitation 92x120+307+106 64,74,112 10)
right=$(colour_in invitation 92x120+400+106 64,74,112 10)
echo "the duel picture's panel face: $left pixels left of the box's middle, $right right of it"
[ "$left" -gt 3000 ] && [ "$right" -gt 3000 ] ||
    { keep_logs; fail "the duel picture fills only part of the invitation box ($left left, $right right)"; }
read -r OX OY < <(layout_point 262 257)
for _ in 1 2 3; do
    dev_has "^# duel: $CHALLENGER and $OTHER start a duel\$" && break
    click_at "$OX" "$OY"
    client_worked "$CLOCK_TICKS"
done
wait_dev "^# duel: $CHALLENGER and $OTHER start a duel\$"
wait_until '[ "$(reached_this_run game 243 34)" -ge 2 ]' 20 "both duellists were not told the countdown, F3 22"
shot_until other_duels 'countdown_drawn other_duels' 10 || true
countdown_drawn other_duels || { keep_logs; fail "no countdown under the heroes of $OTHER"; }
! countdown_drawn other_enters || { keep_logs; fail "a countdown under the heroes before the duel"; }

# The challenger clicks the other until three blows have scored.
WID=$CHALLENGER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
shot before_blows
strike_player_until "^# duel: $CHALLENGER scores against $OTHER (3:0)\$"
wait_dev "^# duel: $CHALLENGER and $OTHER end their duel "
grep "^# duel: " "$DEVLOG"

# Both show the result box, 230 x 222 at (205, 70) of the layout.
xdotool mousemove --window "$WID" 400 560
shot_until challenger_result '[ "$(region_change before_blows challenger_result 287x277+256+87)" -gt 20000 ]' 10 || true
changed=$(region_change before_blows challenger_result 287x277+256+87)
echo "changed pixels where the challenger's result box stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "no result box for $CHALLENGER ($changed pixels changed)"; }
WID=$OTHER_WID
shot_until other_result '[ "$(region_change other_duels other_result 287x277+256+87)" -gt 20000 ]' 10 || true
changed=$(region_change other_duels other_result 287x277+256+87)
echo "changed pixels where the other's result box stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "no result box for $OTHER ($changed pixels changed)"; }
# Each scored blow emptied a share of the other's bars (AA 05) in both clients; the duel began with them
# full (AA 0D).
for sub in 5 13; do
    [ "$(reached_this_run game 170 "$sub")" -ge 2 ] || { keep_both_logs; fail "both clients were not sent AA $sub"; }
done

# The result box closes on its OK (54 x 30 at 293,242 of the layout). The pointer stays on the button:
# a release that a move follows within the same frame is no click.
for who in other challenger; do
    [ "$who" = other ] && WID=$OTHER_WID || WID=$CHALLENGER_WID
    xdotool windowraise "$WID"
    xdotool windowfocus --sync "$WID"
    shot "${who}_result_open"
    read -r KX KY < <(layout_point 320 257)
    click_at "$KX" "$KY"
    shot_until "${who}_result_closed" \
        '[ "$(region_change "${who}_result_open" "${who}_result_closed" 287x277+256+87)" -gt 20000 ]' 10 || true
    changed=$(region_change "${who}_result_open" "${who}_result_closed" 287x277+256+87)
    echo "changed pixels where the $who's result box stood after its OK: $changed"
    [ "$changed" -gt 20000 ] || { keep_both_logs; fail "the result box of $who did not close on its OK"; }
done

# A typed duel request with the pointer on the other: the request goes out, and the line as chat too,
# which the dev server takes for a command it does not know.
aim_at_other() {
    shot typed_aim
    read -r AX AY < <(other_player_middle typed_aim)
    [ "$AX" != none ] || { keep_both_logs; fail "$OTHER is not drawn for the typed request"; }
}
# Types the line $1 and sends it with the pointer resting on the other; it reaches the server as chat.
typed_command() {
    local unknown
    unknown=$(dev_count "^# chat: $CHALLENGER sends an unknown command\$")
    open_chat_input
    xdotool type --delay 60 "$1"
    xdotool mousemove --window "$WID" "$AX" "$AY"
    client_worked 20
    xdotool key Return
    wait_dev_more "^# chat: $CHALLENGER sends an unknown command\$" "$unknown"
}

# F1 opens the help window (36) at the top left; Esc closes it.
xdotool mousemove --window "$WID" 400 560
shot help_closed
xdotool key F1
wait_until '[ "$(reached_this_run window 36 -1)" -ge 1 ]' 20 "the help window was not drawn"
shot_until help_open '[ "$(region_change help_closed help_open 250x150+0+0)" -gt 3000 ]' 10 || true
[ "$(region_change help_closed help_open 250x150+0+0)" -gt 3000 ] || { keep_both_logs; fail "no help text at the top left"; }
xdotool key Escape
# Alt and the right button on the other open the quick command menu (39) at the pointer.
# The figure's coloured middle is not always on its box: a fresh picture each try, and points round it.
for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40"; do
    [ "$(reached_this_run window 39 -1)" -ge 1 ] && break
    aim_at_other
    set -- $d
    xdotool mousemove --window "$WID" $((AX + $1)) $((AY + $2))
    client_worked 20
    # Alt stays down until the client has worked past the button's release, as a player's hand lifts it
    # after the click: the menu opens on the tick the release is seen, while Alt is held.
    xdotool keydown alt
    right_click_at $((AX + $1)) $((AY + $2))
    client_worked 10
    xdotool keyup alt
    wait_until '[ "$(reached_this_run window 39 -1)" -ge 1 ]' 5 || true
done
[ "$(reached_this_run window 39 -1)" -ge 1 ] || { keep_both_logs; shot no_quick_menu; fail "no quick command menu on $OTHER"; }
shot quick_menu
xdotool key Escape

# The typed request goes only to a player beside the challenger, whom closing the result box may have
# walked off.
walk_beside "$CHALLENGER" "$OTHER" walk_back || true
asks=$(dev_count "^# duel: $CHALLENGER asks $OTHER for a duel\$")
# The violet middle can be the other's hat, above the box the client picks him by: each try aims
# further down the figure.
for down in 10 25 40 55; do
    aim_at_other
    AY=$((AY + down))
    typed_command /duelstart
    [ "$(dev_count "^# duel: $CHALLENGER asks $OTHER for a duel\$")" -gt "$asks" ] && break
done
wait_dev_more "^# duel: $CHALLENGER asks $OTHER for a duel\$" "$asks"
starts=$(dev_count "^# duel: $CHALLENGER and $OTHER start a duel\$")
WID=$OTHER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
read -r OX OY < <(layout_point 262 257)
for _ in 1 2 3; do
    [ "$(dev_count "^# duel: $CHALLENGER and $OTHER start a duel\$")" -gt "$starts" ] && break
    shot second_invitation
    click_at "$OX" "$OY"
    wait_until '[ "$(dev_count "^# duel: $CHALLENGER and $OTHER start a duel\$")" -gt "$starts" ]' 3 || true
done
wait_dev_more "^# duel: $CHALLENGER and $OTHER start a duel\$" "$starts"
WID=$CHALLENGER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
# "/duelend" ends it and goes out as chat as well.
xdotool mousemove --window "$WID" 400 560
shot before_end
typed_command /duelend
wait_dev "^# duel: $CHALLENGER and $OTHER end their duel (ended by one) at 0:0\$"
shot typed_end
# The result panel, 300 x 210 at 170, 120 of the layout, on both; its close button (70 x 20 at 285, 280)
# clears the challenger's.
RESULT_PANEL=375x262+212+150
wait_until '[ "$(reached_this_run game 243 36)" -ge 2 ]' 20 "both duellists were not sent the result, F3 24"
xdotool mousemove --window "$WID" 400 560
shot_until result_panel '[ "$(region_change before_end result_panel "$RESULT_PANEL")" -gt 20000 ]' 10 || true
changed=$(region_change before_end result_panel "$RESULT_PANEL")
echo "changed pixels where the result panel stands: $changed"
[ "$changed" -gt 20000 ] || { keep_both_logs; fail "no result panel for $CHALLENGER"; }
read -r KX KY < <(layout_point 320 290)
click_at "$KX" "$KY"
xdotool mousemove --window "$WID" 400 560
shot_until panel_closed '[ "$(region_change result_panel panel_closed "$RESULT_PANEL")" -gt 20000 ]' 10 || true
[ "$(region_change result_panel panel_closed "$RESULT_PANEL")" -gt 20000 ] ||
    { keep_both_logs; fail "the result panel did not close on its button"; }
# That click walked the hero too, maybe beside the other, one figure with it in the pictures: it walks
# off to the right, where the other stands clear of it.
read -r GX GY < <(layout_point 520 270)
click_at "$GX" "$GY"
wait_walk_over "$CHALLENGER"

# The other, a bowman, has three skills that only walk it up to a player beyond their reach of three
# tiles. For each, the challenger stands or walks off east beyond it (a few tiles: further on he would
# stand at the edge of the other's view); the other chooses the skill in its skill box's popup (its
# twelfth to fourteenth skills) and right-clicks him: the dev server logs its walk up to him, which ends
# within the reach, and the skill itself asks nothing.
# The other's result panel stands over the middle of its view, where the challenger may come to stand:
# its close button clears it first.
WID=$OTHER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 560
shot other_panel
click_at "$KX" "$KY"
xdotool mousemove --window "$WID" 400 560
shot_until other_panel_closed '[ "$(region_change other_panel other_panel_closed "$RESULT_PANEL")" -gt 20000 ]' 10 ||
    { keep_both_logs; fail "the result panel of $OTHER did not close on its button"; }
squared_gap() {
    local ax ay bx by
    read -r ax ay < <(stood_at "$CHALLENGER")
    read -r bx by < <(stood_at "$OTHER")
    echo $(((ax - bx) * (ax - bx) + (ay - by) * (ay - by)))
}
for approach in "78 11" "518 12" "520 13"; do
    read -r skill key <<<"$approach"
    # The other chooses the skill while the challenger walks.
    WID=$CHALLENGER_WID
    xdotool windowraise "$WID"
    xdotool windowfocus --sync "$WID"
    [ "$(squared_gap)" -gt 9 ] || click_ground "$WID" 520 310 "$CHALLENGER"
    WID=$OTHER_WID
    xdotool windowraise "$WID"
    xdotool windowfocus --sync "$WID"
    choose_skill "$key"
    wait_walk_over "$CHALLENGER"
    [ "$(squared_gap)" -gt 9 ] || { keep_both_logs; fail "$CHALLENGER did not walk beyond the reach of skill $skill"; }
    stands=$(dev_count "^# world: $OTHER stands at ")
    # The players' violet is brightest on the hat, above the body that a click picks: the click goes
    # below the middle of that patch, further down or up at each try.
    for dy in 30 45 15 60 0 75; do
        shot "approach_$skill"
        box=$(largest_player_box "approach_$skill")
        [ -n "$box" ] || continue
        IFS='x+' read -r BW BH BX BY <<<"$box"
        right_click_at $((BX + BW / 2)) $((BY + BH / 2 + dy))
        xdotool mousemove --window "$WID" 400 560
        wait_until '[ "$(dev_count "^# world: $OTHER stands at ")" -gt "$1" ]' 4 "" "$stands" && break
    done
    [ "$(dev_count "^# world: $OTHER stands at ")" -gt "$stands" ] || { keep_both_logs; fail "skill $skill did not walk $OTHER"; }
    wait_walk_over "$OTHER"
    echo "skill $skill (clicked $dy pixels below the violet) walked $OTHER to $(stood_at "$OTHER"), $CHALLENGER at $(stood_at "$CHALLENGER")"
    [ "$(squared_gap)" -le 9 ] || { keep_both_logs; fail "the walk of skill $skill did not end within its reach"; }
    ! dev_has "^gs C[13] \(19\|1E\) -- \[$(printf '%02X %02X' $((skill >> 8)) $((skill & 255))) " ||
        { keep_both_logs; fail "skill $skill asked the dev server"; }
done
WID=$CHALLENGER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"

# With Ctrl held the challenger strikes the other outside a duel until it dies: a murderer's PK level,
# told to both, and a red line in the challenger's chat log (the rows above the interface frame).
CHAT_LOG=280x150+0+330
pk_ink() { colour_in "$1" "$CHAT_LOG" 255,30,0; }
shot before_kill
strike_player_until "^# pk: $CHALLENGER kills $OTHER\$" ctrl
wait_until '[ "$(reached_this_run game 243 8)" -ge 2 ]' 20 "both clients were not told the PK level, F3 08"
before=$(pk_ink before_kill)
shot_until pk_line '[ "$(pk_ink pk_line)" -gt $((before + 100)) ]' 10 || true
echo "red chat ink: $before before the kill, $(pk_ink pk_line) after"
[ "$(pk_ink pk_line)" -gt $((before + 100)) ] || { keep_both_logs; fail "no murderer line in the chat log of $CHALLENGER"; }

keep_both_logs || fail "a client met a frame it could not read"
kill_own -TERM "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
WID=$CHALLENGER_WID
close_client
echo "duel: ok"
