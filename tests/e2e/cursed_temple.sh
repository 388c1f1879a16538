#!/usr/bin/env bash
# A Durizi Ridazi match with real clients: the operator opens the first temple; the hero of its level
# band talks to the temples' herald and the entry window opens; its enter button takes the ticket in and
# the hero arrives in the temple's world 45, a rival after it; the match starts and the temple's own
# panel shows; the hero aims the bind at the rival, who leaves before the answer; the hero then
# holds Shift and uses its event skill, the shield, on itself, answered; the match's clock moves on, the
# shields' ends take the shield off the hero and the panel's clock counts down; the time runs out and
# the result board shows; its close button sends the hero home to the town. Pictures in the build folder's
# e2e_output/cursed_temple.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/temple.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/cursed_temple
rm -rf "$KEEP"
mkdir -p "$KEEP"

temple_match_started

# The rival leaves between the hero's event skill and its answer. The wheel turned up is the bind.
turn_skill panel bind_chosen 4
aim_at_rival bind_chosen

# What the dev server has not read yet of the game connection of client $1.
unread_of() {
    local port
    port=$(ss -tnpH "dport = :$GPORT" | grep "pid=$1," | awk '{ split($4, a, ":"); print a[2] }' | head -1)
    [ -n "$port" ] || fail "no game connection of client $1"
    ss -tnH "sport = :$GPORT and dport = :$port" | awk '{ print $2 }' | head -1
}
unread() { unread_of "$CLIENT"; }
# The dev server is held (its kernel keeps what comes unread) while the hero aims the bind at the rival
# and the rival's client ends; run again, it serves the slots in order: the rival's end takes it out of
# the hero's view, then the bind is refused with an answer naming a target the hero's client no
# longer has, which must free the hero to cast again.
# The rival's client is held first, and the server reads what it sent: at its end the server finds
# nothing but the end on its connection.
kill -STOP "$CLIENT2"
wait_until '[ "$(unread_of "$CLIENT2")" = 0 ]' 10 "the dev server did not read the rival's last frames"
kill -STOP "$SERVER"
queued=$(unread)
# Shift is held a moment before the press, as a player holds it; the press is held until the bind's
# nine bytes (C1 BF 02) lie unread.
xdotool keydown shift
sleep 0.5
xdotool mousedown 3
wait_until '[ "$(unread)" -ge $((queued + 9)) ]' 10 || true
sleep 0.4
xdotool mouseup 3
xdotool keyup shift
kill -KILL "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
kill -CONT "$SERVER"
wait_dev "^# temple: skill 211 of $NAME on [0-9A-F]* refused: the target is in no match"
gone=$(grep -n "^# world: $NAME loses $RIVAL\$" "$DEVLOG" | head -1 | cut -d: -f1)
refused=$(grep -n "^# temple: skill 211 of $NAME on " "$DEVLOG" | head -1 | cut -d: -f1)
[ -n "$gone" ] && [ "$gone" -lt "$refused" ] ||
    { keep_logs; fail "$RIVAL did not leave the view of $NAME before the bind's answer"; }
wait_until '[ "$(reached_this_run game 191 2)" -ge 1 ]' 20 "the bind's answer did not reach $NAME"
# The wheel turned down is the shield again.
turn_skill bind_chosen shield_chosen 5

# Shift and the right button: the event skill, the shield, on the hero itself, sent although the bind's
# target had gone; its answer frees the hero to cast again (a second use is sent).
used=0
for try in 1 2 3 4 5 6; do
    xdotool keydown shift
    right_click_at 400 330
    xdotool keyup shift
    if wait_until '[ "$(dev_count "^# temple: $NAME uses skill 210 on ")" -gt "$used" ]' 5; then
        used=$(dev_count "^# temple: $NAME uses skill 210 on ")
        [ "$used" -ge 2 ] && break
    else
        echo "no skill use after try $try"
    fi
done
[ "$used" -ge 2 ] || { keep_logs; fail "the event skill was used $used times, not twice"; }
grep "^# temple: $NAME uses skill 210 on .*, 1 skill points left" "$DEVLOG" ||
    { keep_logs; fail "the shields did not cost their points"; }

# The shields hold 5 s of the match's clock: moved 6 s on, the dev server tells each one's end (BF 07)
# and the shield (effect 418 with its white-blue flashes round the hero, in the view's middle) goes.
# The same step tells the time left (BF 08, which the panel takes no notice of, with BF 01, whose time
# the panel's clock shows): the clock's seconds (two digits at 730, 505) go from 40 to 34, its minutes
# (at 690, 505) stay 0.
xdotool mousemove --window "$WID" 400 20
plain=$(bright_in shield_chosen 160x160+320+120)
shot_until shielded '[ "$(bright_in shielded 160x160+320+120)" -gt $((plain + 1000)) ]' 10 || true
shield=$(bright_in shielded 160x160+320+120)
[ "$shield" -gt $((plain + 1000)) ] || { keep_logs; fail "no shield shows round $NAME ($shield bright pixels, $plain before it)"; }
echo "clock +6000" >"$DEVCONTROL"
wait_until '[ "$(reached_this_run game 191 7)" -ge 1 ]' 20 "the shields' end (BF 07) did not reach $NAME"
wait_until '[ "$(reached_this_run game 191 8)" -ge 1 ]' 20 "the time left (BF 08) did not reach $NAME"
# Back to about the bright pixels before the shield (the guide's lines above the hero come and go).
shield_gone() { [ "$(bright_in "$1" 160x160+320+120)" -lt $((plain + 300)) ]; }
ticked() { [ "$(region_change shielded "$1" 12x18+730+505)" -gt 10 ] && [ "$(region_change shielded "$1" 12x18+742+505)" -gt 10 ]; }
shot_until unshielded 'shield_gone unshielded && ticked unshielded' 10 || true
echo "after the ends: $(bright_in unshielded 160x160+320+120) bright pixels round $NAME, $shield shielded, $plain before;" \
    "the seconds' digits changed by $(region_change shielded unshielded 12x18+730+505) and" \
    "$(region_change shielded unshielded 12x18+742+505) pixels, the minutes by $(region_change shielded unshielded 16x18+690+505)"
shield_gone unshielded || { keep_logs; fail "the shield did not leave $NAME at its end"; }
ticked unshielded || { keep_logs; fail "the panel's clock did not count the seconds down"; }
[ "$(region_change shielded unshielded 16x18+690+505)" -le 3 ] || { keep_logs; fail "the panel's minutes changed"; }

# The time runs out: the result board, 230 x 282 at (205, 120), shows.
echo "clock +34000" >"$DEVCONTROL"
wait_dev '^# temple: dusk ends 0 to 0, nobody wins, 1 players'
xdotool mousemove --window "$WID" 400 20
see_changed board panel 287x352+256+150 20000 "result board"

# Its close button, 54 wide at (293, 365), sends the hero home.
loads=$(dev_count '^gs C[13] F3 12')
read -r BX BY < <(layout_point 320 375)
click_at "$BX" "$BY"
wait_dev "^# temple: $NAME closes the board and leaves dusk"
grep "^# world: $NAME goes through gate 4 to world 0 " "$DEVLOG" || { keep_logs; fail "$NAME was not sent home"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
shot_until home '[ "$(view_colours home)" -gt 500 ]' 20 || true
keep_logs
close_client
echo "cursed_temple: ok"
