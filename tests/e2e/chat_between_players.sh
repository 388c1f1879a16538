#!/usr/bin/env bash
# Two players talk, as two clients on one dev server standing side by side: what the first types and
# sends with Enter shows in the second one's chat log and as a balloon over the speaker; a whisper
# reaches its target's chat log and is said aloud to no one; an operator's notice shows in the middle
# of both screens. Pictures in the build folder's e2e_output/chat_between_players.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/chat_between_players
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver

# The rows of the chat log above the interface frame, left of where a notice is drawn; the space above
# the heroes, where a balloon stands; the middle rows where the notices are written.
CHAT_LOG=280x150+0+330
BALLOON=300x140+250+90
NOTICE=400x110+200+360
# What each check counts is drawn only by the text it looks for: the ink of a line said aloud in the chat
# log (a 21-letter line has some 300 pixels of it) and in a balloon (some 120), counted exactly; the band
# behind a whisper's row (its orange at 150 of 255 over whatever lies behind: red above 150, blue below
# 135; some 1,400 pixels); the notice's orange ink in the frames it is bright (it blinks: every other
# few frames it is dim, blended with what lies behind; some 350 pixels), counted exactly. The grass and
# road, their shading and the figures moving over them had none of these in those rows, in runs on a
# busy machine.
said_ink() { colour_in "$1" "$CHAT_LOG" 205,220,239; }
balloon_ink() { colour_in "$1" "$BALLOON" 230,220,200; }
whisper_band() {
    convert "$KEEP/$1.png" -crop "$CHAT_LOG" +repage \
        -fx 'u.r > 0.58 && u.g > 0.46 && u.g < 0.88 && u.b < 0.53 && u.r - u.b > 0.39 ? 1 : 0' \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
notice_ink() { colour_in "$1" "$NOTICE" 255,200,80; }

# The speaker enters where the listener stands: both where the store has them.
two_players_enter - - listener_enters speaker_enters
LISTENER=$OTHER_NAME LISTENER_WID=$OTHER_WID SPEAKER=$NAME
client_worked "$CLOCK_TICKS"

# A line said aloud.
shot_of "$LISTENER_WID" heard_before
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "well met"
xdotool key Return
wait_dev "^# chat: $SPEAKER says a line to 2 players\$"
WID=$LISTENER_WID shot_until heard '[ $(($(said_ink heard) - $(said_ink heard_before))) -gt 150 ] &&
    [ $(($(balloon_ink heard) - $(balloon_ink heard_before))) -gt 60 ]' || true
log_n=$(($(said_ink heard) - $(said_ink heard_before)))
balloon_n=$(($(balloon_ink heard) - $(balloon_ink heard_before)))
echo "the listener's chat log has $log_n pixels more of a said line's ink, the space above the heroes $balloon_n more of a balloon's"
[ "$log_n" -gt 150 ] || { keep_logs; fail "the line does not show in the chat log of $LISTENER"; }
[ "$balloon_n" -gt 60 ] || { keep_logs; fail "the line does not show over $SPEAKER in the view of $LISTENER"; }

# A whisper: Tab to the name box, the listener's name, Tab back to the line. It reaches the listener's
# chat log; the dev server sends it to the listener alone and says no line aloud.
# The balloon of the line is gone first: its ink over the heroes back to what it was before the line.
WID=$LISTENER_WID shot_until balloon_gone '[ $(($(balloon_ink balloon_gone) - $(balloon_ink heard_before))) -lt 20 ]' 30 ||
    { keep_logs; fail "the balloon of the line stays over $SPEAKER"; }
shot_of "$LISTENER_WID" whisper_before
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool key Tab
xdotool type --delay 60 "$LISTENER"
xdotool key Tab
xdotool type --delay 60 "a secret"
sleep 0.3
xdotool key Return
wait_dev "^# chat: $SPEAKER whispers to $LISTENER\$"
WID=$LISTENER_WID shot_until whispered '[ $(($(whisper_band whispered) - $(whisper_band whisper_before))) -gt 700 ]' || true
whisper_n=$(($(whisper_band whispered) - $(whisper_band whisper_before)))
echo "the listener's chat log has $whisper_n pixels more of a whisper's band"
[ "$whisper_n" -gt 700 ] || { keep_logs; fail "the whisper does not show in the chat log of $LISTENER"; }
[ "$(dev_count '^# chat: .* says a line ')" -eq 1 ] || { keep_logs; fail "the whisper went out as a line said aloud"; }

# A notice of the operator reaches both.
shot_of "$WID" notice_before_speaker
shot_of "$LISTENER_WID" notice_before_listener
echo "notice The gates close at dusk" >"$DEVCONTROL"
wait_dev "^# control: a notice to 2 players\$"
# The pictures come at uneven moments: a loaded client's frames and the pictures' pace fell into step
# with the blink once, and every picture for 20 s met the notice dim.
notice_shot() { sleep "0.$((RANDOM % 10))"; shot "$1"; }
WAIT_STEP=0 wait_until 'notice_shot notice_speaker
    [ $(($(notice_ink notice_speaker) - $(notice_ink notice_before_speaker))) -gt 150 ]' 40 || true
WID=$LISTENER_WID WAIT_STEP=0 wait_until 'notice_shot notice_listener
    [ $(($(notice_ink notice_listener) - $(notice_ink notice_before_listener))) -gt 150 ]' 40 || true
speaker_n=$(($(notice_ink notice_speaker) - $(notice_ink notice_before_speaker)))
listener_n=$(($(notice_ink notice_listener) - $(notice_ink notice_before_listener)))
echo "the notice rows have $speaker_n pixels more of the notice's ink for $SPEAKER, $listener_n for $LISTENER"
[ "$speaker_n" -gt 150 ] || { keep_logs; fail "the notice does not show for $SPEAKER"; }
[ "$listener_n" -gt 150 ] || { keep_logs; fail "the notice does not show for $LISTENER"; }

# Neither client met a frame it could not read.
keep_both_logs || fail "a client logged a strange packet"
close_client
echo "chat_between_players: ok"
