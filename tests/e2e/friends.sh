#!/usr/bin/env bash
# Friends, a chat room and a letter between players, as real clients on one dev server: the
# first adds the second from its friend window, and the second, asked whether to add the first in turn,
# says yes; the first opens a chat room with it and says a line there, which the second's room shows,
# and an operator's notice reaches the room's system log; a third player enters, the first adds it and
# invites it from the room's invitation panel, its client enters the room on its own and tells of the
# room's next line, and it leaves again; the second leaves, the first writes it a
# letter; after a dev server restart the second finds the letter in its letter list, reads it and
# deletes it, and removes the first from its friend list. Friend windows open from level 6, so both
# characters are stored at that level. Pictures in the build folder's e2e_output/friends.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/friends
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver

# The friend window (the Pals button of the bottom frame) of window $1: its list's page at 495..795 x
# 325..530, its tabs above the list, its buttons under it.
FRIEND_BUTTON="742 562"
# The window's frame is drawn over the game: the list's page differs from picture $2 taken before.
open_friends() {
    local tries
    xdotool windowfocus --sync "$1"
    for tries in 1 2 3; do
        xdotool mousemove --window "$1" $FRIEND_BUTTON
        sleep 0.3
        xdotool click 1
        sleep 1
        xdotool mousemove --window "$1" 400 20
        shot_of "$1" "$3"
        [ "$(region_change "$2" "$3" 300x200+495+330)" -gt 20000 ] && return
        echo "the friend window did not open on click $tries"
    done
    keep_logs
    fail "no friend window in $3"
}
click_in() { xdotool mousemove --window "$1" "$2" "$3"; sleep 0.3; xdotool click "${4:-1}"; sleep 0.5; }
# The first row of the window's list in picture $1: its text, or the bar of a chosen row, stands out of
# the dark page behind it.
first_row() { convert "$KEEP/$1.png" -crop 270x16+500+400 +repage -colorspace Gray -threshold 50% -format '%[fx:int(mean*w*h)]' info:; }

raise_character 1 Hollowmere
HERO=$(stored_characters "$ACCOUNT" | head -1)

# The friend: a run folder and a settings store of its own, its window out of the other's way.
second_run
raise_character 2 Larkspur
FRIEND=$(stored_characters "$ACCOUNT" | head -1)
log_in_placed 2 Larkspur 124,123 1000
enter_world friend_enters
[ "$(entered_name)" = "$FRIEND" ] || fail "$(entered_name) entered, not $FRIEND"
CLIENT2=$CLIENT OTHER_WID=$WID CLIENT=""
FRIEND_WID=$OTHER_WID

RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
log_in_placed 1 Hollowmere 125,125 0
enter_world hero_enters
[ "$(entered_name)" = "$HERO" ] || fail "$(entered_name) entered, not $HERO"

# The friend is added by name from the friend window's Add button and its name box.
open_friends "$WID" hero_enters friends_open
click_in "$WID" 527 521
xdotool type --delay 40 "$FRIEND"
xdotool key Return
wait_dev "^# friends: $HERO adds $FRIEND\$"
shot_until friend_listed '[ "$(first_row friend_listed)" -gt 60 ]' 10 ||
    { keep_logs; fail "$FRIEND is not shown in the friend list of $HERO"; }
# The friend, in the world, is asked whether to add the hero in turn: its friend window comes up, and
# the question at the left edge (at 0,332 of the layout), whose Yes it chooses.
wait_dev "^# friends: $FRIEND is asked to add $HERO\$"
wait_until '[ "$(reached_this_run game 194 -1)" -ge 1 ]' 20 "the question did not reach $FRIEND"
shot_of "$FRIEND_WID" friend_asked
[ "$(region_change friend_enters friend_asked 300x200+495+330)" -gt 20000 ] ||
    { keep_logs; fail "no friend window came up on the client of $FRIEND with the question"; }
click_in "$FRIEND_WID" 60 505
wait_dev "^# friends: $FRIEND adds $HERO\$"

# A chat room: the friend's row chosen, then Chat. Both enter the room on the chat server; the line
# typed into the room's box reaches the friend, whose room comes up with it.
click_in "$WID" 560 405
click_in "$WID" 655 521
wait_dev "^# chat: $HERO entered room "
wait_dev "^# chat: $FRIEND entered room "
# The room opens at 130,130 of the window: its message list over the input line at the bottom.
ROOM_LINE=280x16+135+292
shot room_open
shot_of "$FRIEND_WID" friend_before_line
xdotool type --delay 50 "meet at the gate"
xdotool key Return
wait_dev "^ch C1 04 "
shot_until room_line '[ "$(bright_in room_line "$ROOM_LINE")" -gt 40 ]' 10 ||
    { keep_logs; fail "the line does not show in the room of $HERO"; }
# The friend's room stays out of sight until the first line; then the system log along the left edge
# says a friend is talking.
SYSTEM_LINES=420x60+0+95
heard() { [ "$(region_change friend_before_line friend_line "$SYSTEM_LINES")" -gt 150 ]; }
shot_of "$FRIEND_WID" friend_line
WAIT_STEP=0 wait_until 'heard || { shot_of "$FRIEND_WID" friend_line; false; }' 10 || true
heard || { keep_logs; fail "the friend's client did not tell of the room's line"; }

# The operator's notice reaches the room too: its members write it to their system log.
shot notice_before
echo "notice The lanterns are lit" >"$DEVCONTROL"
wait_dev "^# chat: a notice to 2 room members\$"
wait_until '[ "$(reached_this_run chat 13 -1)" -ge 1 ]' 20 "the room's notice did not reach a member"
shot_until room_notice '[ "$(region_change notice_before room_notice "$SYSTEM_LINES")" -gt 150 ]' 10 ||
    { keep_logs; fail "the room's notice does not show in the system log of $HERO"; }

# A third player outside the room, Sablewind of the third sample account, enters below the friend's
# window; the hero adds it from its friend window as before.
HERO_CLIENT=$CLIENT HERO_WID=$WID CLIENT=""
second_run 3
OTHER_WID="$FRIEND_WID $HERO_WID"
log_in_placed 3 Sablewind 126,127 1000 480
enter_world third_enters
THIRD=$(entered_name)
CLIENT3=$CLIENT THIRD_WID=$WID
CLIENT=$HERO_CLIENT WID=$HERO_WID
xdotool windowfocus --sync "$WID"
click_in "$WID" 527 521
xdotool type --delay 40 "$THIRD"
xdotool key Return
wait_dev "^# friends: $HERO adds $THIRD\$"
# The room's Invite opens its invitation panel to the right of the members, listing the friends outside
# the room; the friend's row chosen, the panel's own Invite asks the game server. The room tells who
# was invited, then that it joined, in the system lines' blue (70, 165, 210): some 850 pixels for the
# two, 370 for the join alone. The invited one's client enters the room on its own.
click_in "$WID" 395 324
shot_of "$THIRD_WID" third_before_line
shot panel_open
click_in "$WID" 470 163
click_in "$WID" 483 324
wait_dev "^# chat: $HERO invited $THIRD into room "
wait_until '[ "$(reached_this_run game 203 -1)" -ge 1 ]' 20 "the invitation's answer did not reach $HERO"
wait_dev "^# chat: $THIRD entered room "
ROOM_LIST=180x160+135+150
shot_until invited '[ "$(colour_in invited "$ROOM_LIST" 70,165,210)" -gt 700 ]' 10 ||
    { keep_logs; fail "the room of $HERO does not tell that $THIRD was invited and joined"; }
[ "$(colour_in panel_open "$ROOM_LIST" 70,165,210)" -lt 50 ] || fail "the room showed system lines before the invitation"
# The invited room stays out of sight until its first line, which the invited one's system log tells.
lines=$(dev_count "^ch C1 04 ")
xdotool type --delay 50 "meet at the well"
xdotool key Return
wait_dev_more "^ch C1 04 " "$lines"
third_heard() { [ "$(region_change third_before_line third_line "$SYSTEM_LINES")" -gt 150 ]; }
shot_of "$THIRD_WID" third_line
WAIT_STEP=0 wait_until 'third_heard || { shot_of "$THIRD_WID" third_line; false; }' 10 || true
third_heard || { keep_logs; fail "the invited client of $THIRD did not tell of the room's line"; }
kill -TERM "$CLIENT3"
wait "$CLIENT3" || true
CLIENT3=""
wait_dev "^# chat: $THIRD left a room\$"

# The friend leaves the world; a letter to it waits on the dev server.
kill -TERM "$CLIENT2"
wait "$CLIENT2" || true
CLIENT2=""
wait_dev "^# chat: $FRIEND left a room\$"

# The letter: the letter page's Letter button opens the writing window with the recipient box first;
# Send (the writing window's first button) sends it, and the dev server keeps it for the absent friend.
click_in "$WID" 590 364
shot letters_page
click_in "$WID" 527 521
sleep 0.5
xdotool type --delay 40 "$FRIEND"
xdotool key Tab
xdotool type --delay 40 "Lanterns"
xdotool key Tab
xdotool type --delay 40 "They are lit by the road to the gate."
shot letter_written
click_in "$WID" 200 402
wait_dev "^# friends: $HERO sends a letter to $FRIEND\$"
shot letter_sent
close_client

# After a restart the friend enters again: its letter list holds the letter, which it reads.
restart_devserver
# The X server may give the new window the id of a closed one.
RUNDIR=$WORK/run2 XDG_CONFIG_HOME=$WORK/config2 OTHER_WID=""
log_in_placed 2 Larkspur 124,123 0
enter_world friend_again
wait_dev "^# friends: $FRIEND has [0-9]* friends and 1 letters\$"
open_friends "$WID" friend_again friend_window
click_in "$WID" 590 364
shot_until letter_listed '[ "$(bright_in letter_listed 280x20+500+398)" -gt 20 ]' 10 ||
    { keep_logs; fail "the letter is not in the letter list of $FRIEND"; }
# The window's title ("Friends", from 501,335) shows its glyphs over the title bar, not a box in the
# colour of the frame line drawn before it (106, 97, 88) nor a black strip.
title_pixels() {
    convert "$KEEP/letter_listed.png" -crop 50x10+502+336 +repage -channel R -fx "$1 ? 1 : 0" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
TITLE_BOX=$(title_pixels 'abs(u.r-0.416)<0.03 && abs(u.g-0.38)<0.03 && abs(u.b-0.345)<0.03')
TITLE_BLACK=$(title_pixels 'u.r<0.06 && u.g<0.06 && u.b<0.06')
[ "$TITLE_BOX" -lt 50 ] && [ "$TITLE_BLACK" -lt 50 ] ||
    { keep_logs; fail "the friend window's title is a box ($TITLE_BOX line-coloured, $TITLE_BLACK black pixels)"; }
click_in "$WID" 560 405
click_in "$WID" 590 521
wait_dev '^gs C[13] C7 '
# The reading window opens with the letter's text at its top.
shot_until letter_read '[ "$(bright_in letter_read 280x16+138+176)" -gt 40 ]' 10 ||
    { keep_logs; fail "the letter's text does not show in the reading window of $FRIEND"; }
# The reading window's Delete asks first; Enter answers yes, and the letter leaves the list.
click_in "$WID" 227 336
shot delete_asked
xdotool key Return
wait_dev "^# friends: $FRIEND deletes letter [0-9]*\$"
wait_until '[ "$(reached_this_run game 200 -1)" -ge 1 ]' 20 "the deletion's answer did not reach $FRIEND"
shot_until letter_gone '[ "$(first_row letter_gone)" -lt 50 ]' 10 ||
    { keep_logs; fail "the deleted letter is still in the letter list of $FRIEND"; }
# The hero, added by the friend's yes, stands in its friend list after the restart; Delete asks, Enter
# answers yes, and the list is empty.
click_in "$WID" 527 364
shot_until hero_listed '[ "$(first_row hero_listed)" -gt 1000 ]' 10 ||
    { keep_logs; fail "$HERO is not shown in the friend list of $FRIEND"; }
click_in "$WID" 560 405
click_in "$WID" 591 521
shot remove_asked
xdotool key Return
wait_dev "^# friends: $FRIEND removes $HERO\$"
wait_until '[ "$(reached_this_run game 195 -1)" -ge 1 ]' 20 "the removal's answer did not reach $FRIEND"
shot_until hero_gone '[ "$(first_row hero_gone)" -lt 50 ]' 10 ||
    { keep_logs; fail "$HERO is still in the friend list of $FRIEND"; }
keep_logs
close_client
echo "friends: ok"
