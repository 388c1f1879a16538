#!/usr/bin/env bash
# Two players form a party, as two clients on one dev server standing a few tiles apart: the first one
# chooses the party in its command window and points at the other with the right button; the other
# refuses the first invitation box with Esc, which the first is told, and accepts the second with Enter. Both then see the party list with both members and each
# member's life bar; a buff the operator gives the first shows beside its row in the other's list; a
# party line of the first reaches the other's chat log; the first kills a monster and passes a level,
# whose glow the other lights under it; the first picks up the monster's drop with the space bar, which
# the other's system log tells. Pictures in the build folder's e2e_output/party.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/parties.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/party
rm -rf "$KEEP"
mkdir -p "$KEEP"
# The party rows are judged against the view behind them: monsters that walk into that corner would
# change it as much as the list does.
# One monster only, two tiles east of the leader: it falls to a few blows and its experience passes
# the leader's next level. It drops its item (the sample blade) at every kill.
only_spawns $'0\t0\t152\t125\t3\t0\t0'
sed -i $'s/^0\t.*/0\t2\t20\t1\t1\t0\t0\t3000\t70000\t0\t0\t0\t0\t100/' "$WORK/run/Data/Server/monsters.txt"
WANDER_MS=0 start_devserver

# The party list in the top right corner of the 800 x 600 window (77 x 24 a member at 561,14 of the
# 640 x 480 layout, its title above): its members' rows, below the band of the slide tickers; the rows
# of the chat log above the interface frame. Both are told by their own colours, not by a change
# against the view behind them: the standing grass there sways, and changes hundreds of its pixels
# between any two pictures.
PARTY_ROWS=120x62+680+18
CHAT_LOG=280x150+0+330
# Pixels of the rows' slate-blue panel (hue near 228 degrees, pale), which neither the ground, the grass
# nor the water has, in picture $1: some 1,800 a member.
panel_pixels() {
    convert "$KEEP/$1.png" -crop "$PARTY_ROWS" +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.6 && u.r < 0.67 && u.g > 0.12 && u.g < 0.5 && u.b > 0.2 && u.b < 0.75 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# Pixels of the chat log's party rows in picture $1: their box is the cyan (0, 200, 255) at 150 of 255
# over the view, so whatever lies behind it, red stays below 0.42, green above 0.46 and blue above 0.58.
party_row_pixels() {
    convert "$KEEP/$1.png" -crop "$CHAT_LOG" +repage \
        -fx 'u.r < 0.42 && u.g > 0.46 && u.b > 0.58 ? 1 : 0' -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}

# The invited one enters two tiles from the leader, both east of the town, where blows may be struck.
two_players_enter 149,123 150,125 invited_enters leader_enters
INVITED=$OTHER_NAME INVITED_WID=$OTHER_WID LEADER=$NAME
shot_until leader_sees '[ "$(player_pixels leader_sees)" -gt 80 ]' 30 || true
shot_of "$INVITED_WID" invited_alone

# The leader invites the other from its command window (lib/parties.bash).
party_invite leader_sees
dev_has '^gs C[13] 40 -- \[' || fail "the request log holds no party invitation"

# The first invitation box on the other client is refused with Esc: the leader is told (0x41).
wait_until '[ "$(reached_this_run game 64 -1)" -ge 1 ]' 20 "the invitation did not reach $INVITED"
shot_of "$INVITED_WID" refused_box
xdotool windowfocus --sync "$INVITED_WID"
xdotool key Escape
wait_dev "^# party: $INVITED refuses $LEADER\$"
wait_until '[ "$(reached_this_run game 65 -1)" -ge 1 ]' 20 "the leader was not told of the refusal"
party_invite leader_sees

# The invitation box opens on the other client; Enter accepts it.
party_accept invitation_box
dev_has '^gs C[13] 41 -- \[01 ' || fail "the request log holds no accepting answer"
xdotool mousemove --window "$WID" 400 20
xdotool mousemove --window "$INVITED_WID" 400 20

# Each list is taken once both member rows show.
shot_until leader_party '[ "$(panel_pixels leader_party)" -gt 2800 ]' 10 || true
WID=$INVITED_WID shot_until invited_party '[ "$(panel_pixels invited_party)" -gt 2800 ]' 10 || true
for pic in leader_sees invited_alone leader_party invited_party; do echo "party panel pixels in $pic: $(panel_pixels $pic)"; done
[ "$(panel_pixels leader_sees)" -lt 100 ] && [ "$(panel_pixels invited_alone)" -lt 100 ] ||
    fail "a party list stood in the corner before the party"
[ "$(panel_pixels leader_party)" -gt 2800 ] || { keep_logs; fail "$LEADER does not see the party list"; }
[ "$(panel_pixels invited_party)" -gt 2800 ] || { keep_logs; fail "$INVITED does not see the party list"; }

# Each member's row carries its life bar (69 x 3 at 4,16 of the row, 24 a row; the sample's red), as
# long as the life the dev server reports for it: both are unhurt, so in both lists the leader's row
# (the first) and the invited one's show a full bar, which neither list showed before the party.
bar_red() {
    convert "$KEEP/$1.png" -crop "80x3+709+$((38 + 30 * $2))" +repage \
        -channel R -fx 'abs(u.r - 0.78) < 0.1 && abs(u.g - 0.16) < 0.1 && abs(u.b - 0.14) < 0.1 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
full_bars() { [ "$(bar_red "$1" 0)" -gt 180 ] && [ "$(bar_red "$1" 1)" -gt 180 ]; }
xdotool windowfocus --sync "$WID"
shot_until leader_party 'full_bars leader_party' 10 || true
shot_of "$INVITED_WID" invited_party
WAIT_STEP=0 wait_until 'full_bars invited_party || { shot_of "$INVITED_WID" invited_party; false; }' 10 || true
for pic in leader_sees invited_alone leader_party invited_party; do echo "life bars in $pic: $(bar_red $pic 0) $(bar_red $pic 1)"; done
full_bars leader_party || { keep_logs; fail "$LEADER does not see both members' life bars"; }
full_bars invited_party || { keep_logs; fail "$INVITED does not see both members' life bars"; }
[ "$(bar_red leader_sees 1)" -lt 20 ] && [ "$(bar_red invited_alone 0)" -lt 20 ] ||
    fail "a life bar stood in the corner before the party"

# A buff the operator gives the leader is told to the party: the invited one's list shows its icon (buff
# 35's cell of the first sheet, pink 228, 160, 197) left of the leader's row, 8 units before the list.
LEADER_BUFF=14x16+689+16
buff_icon() { colour_in "$1" "$LEADER_BUFF" 228,160,197 8; }
[ "$(buff_icon invited_party)" -lt 5 ] || fail "a buff icon stood beside the leader's row before the buff"
echo "buff $LEADER 35 600" >"$DEVCONTROL"
wait_dev "^# party: $LEADER's buffs \[35\] are told to its party\$"
wait_until '[ "$(reached_this_run game 46 -1)" -ge 1 ]' 20 "the leader's buff did not reach $INVITED"
WID=$INVITED_WID shot_until invited_buff '[ "$(buff_icon invited_buff)" -gt 20 ]' 10 || true
echo "buff icon pixels beside the leader's row of $INVITED: $(buff_icon invited_party) before, $(buff_icon invited_buff) after"
[ "$(buff_icon invited_buff)" -gt 20 ] || { keep_logs; fail "$INVITED's party list does not show the leader's buff"; }

# A party line: "~" and the text, sent with Enter, reaches the other's chat log.
shot_of "$INVITED_WID" party_line_before
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "~to the gate"
xdotool key Return
wait_dev "^# chat: $LEADER says a line to a party of 2\$"
rows_before=$(party_row_pixels party_line_before)
WID=$INVITED_WID shot_until party_line '[ "$(party_row_pixels party_line)" -gt $((rows_before + 800)) ]' 10 || true
rows_after=$(party_row_pixels party_line)
echo "party row pixels in the chat log of $INVITED: $rows_before before the party line, $rows_after after"
[ "$rows_after" -gt $((rows_before + 800)) ] || { keep_logs; fail "the party line does not show in the chat log of $INVITED"; }

# The leader kills the monster and passes a level: the invited one, who sees it, is told (0x48; the
# leader's own client has its level's message instead) and lights the level's glow (effect 32141)
# under the leader, as the leader's client does under its hero for its own level: two glows in all.
# The glow lives less than a second: the invited one's view is taken again and again, without the
# pause of shot_of, while the leader fights, until near-white pixels (over 92% grey) flood a box round
# the leader's figure: the level's column of light and its sparks, where the blade on the ground and
# the name labels give a few hundred. That picture stays as level_glow.
shot_of "$INVITED_WID" glow_before
read -r LX LY < <(player_centre glow_before)
[ "$LX" != none ] || { keep_logs; fail "$LEADER is not drawn in the view of $INVITED"; }
GLOW_BOX=200x260+$((LX > 100 ? LX - 100 : 0))+$((LY > 170 ? LY - 170 : 0))
white_in() { convert "$1" -crop "$GLOW_BOX" +repage -colorspace Gray -threshold 92% -format '%[fx:int(mean*w*h)]' info:; }
GLOW_LEAST=$(($(white_in "$KEEP/glow_before.png") + 2000))
film_glow() {
    while :; do
        import -window "$INVITED_WID" -define png:compression-level=1 "$WORK/film.png" 2>/dev/null || continue
        [ "$(white_in "$WORK/film.png")" -gt "$GLOW_LEAST" ] && { mv "$WORK/film.png" "$KEEP/level_glow.png"; return; }
    done
}
film_glow &
FILM=$!
xdotool windowfocus --sync "$WID"
kill_by_clicks 0200 400 800
wait_dev "^# fight: $LEADER reaches level "
wait_until '[ "$(reached_this_run game 72 -1)" -ge 1 ]' 20 "the level's light did not reach $INVITED"
wait_until '[ "$(reached_this_run effect 32141 0)" -ge 2 ]' 20 "$INVITED did not light the leader's level glow"
wait_until '[ -f "$KEEP/level_glow.png" ]' 10 || true
kill "$FILM" 2>/dev/null || true
wait "$FILM" 2>/dev/null || true
[ -f "$KEEP/level_glow.png" ] || { keep_logs; fail "no level glow over $LEADER in the view of $INVITED (box $GLOW_BOX)"; }
echo "near-white pixels round $LEADER in the view of $INVITED: $(white_in "$KEEP/glow_before.png") before, $(white_in "$KEEP/level_glow.png") in the glow"
[ "$(reached_this_run game 243 5)" -ge 1 ] || { keep_logs; fail "the leader's client did not take its level's message"; }

# The drop lies on the monster's tile beside the leader: the space bar, the cursor over the view, picks
# up the nearest ground item. The invited one is told (0x47) and its system log at the left gains the
# line naming the leader and the blade, in that log's blue for a party member's pick-up.
SYSTEM_LINES=420x120+0+95
pick_line() { colour_in "$1" "$SYSTEM_LINES" 100,150,255 40; }
shot_of "$INVITED_WID" pick_before
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 200
WAIT_STEP=0.5 wait_until 'xdotool key space; dev_has "^# world: $LEADER picks up item "' 20 \
    "$LEADER did not pick up the monster's drop with the space bar"
wait_dev "^# party: $LEADER's pick-up is told to its party\$"
wait_until '[ "$(reached_this_run game 71 -1)" -ge 1 ]' 20 "the leader's pick-up did not reach $INVITED"
WID=$INVITED_WID shot_until pick_told '[ "$(pick_line pick_told)" -gt $(($(pick_line pick_before) + 250)) ]' 10 || true
echo "pick-up line pixels in the system log of $INVITED: $(pick_line pick_before) before, $(pick_line pick_told) after"
[ "$(pick_line pick_told)" -gt $(($(pick_line pick_before) + 250)) ] ||
    { keep_logs; fail "the system log of $INVITED does not tell of the leader's pick-up"; }

# The invited one leaves the world: the party is gone for the leader, whose corner clears.
kill -TERM "$CLIENT2"
wait "$CLIENT2" || true
CLIENT2=""
wait_dev "^# party: $INVITED is out of $LEADER's party\$"
shot_until leader_alone '[ "$(panel_pixels leader_alone)" -lt 100 ]' 10 || true
echo "party panel pixels of $LEADER after $INVITED left: $(panel_pixels leader_alone)"
[ "$(panel_pixels leader_alone)" -lt 100 ] || { keep_logs; fail "$LEADER still sees a party list after $INVITED left"; }

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "party: ok"
