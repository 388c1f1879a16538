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
NOTICE=400x50+200+360

# The speaker enters where the listener stands: both where the store has them.
two_players_enter - - listener_enters speaker_enters
LISTENER=$OTHER_NAME LISTENER_WID=$OTHER_WID SPEAKER=$NAME
sleep 2

# A line said aloud.
shot_of "$LISTENER_WID" heard_before
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "well met"
xdotool key Return
wait_dev "^# chat: $SPEAKER says a line to 2 players\$"
log_n=$(changed_until "$LISTENER_WID" heard heard_before "$CHAT_LOG" 300)
balloon_n=$(region_change heard_before heard "$BALLOON")
echo "the listener's chat log changed by $log_n pixels, the space above the heroes by $balloon_n"
[ "$log_n" -gt 300 ] || { keep_logs; fail "the line does not show in the chat log of $LISTENER"; }
[ "$balloon_n" -gt 150 ] || { keep_logs; fail "the line does not show over $SPEAKER in the view of $LISTENER"; }

# A whisper: Tab to the name box, the listener's name, Tab back to the line. It reaches the listener's
# chat log; the dev server sends it to the listener alone and says no line aloud.
sleep 9  # the balloon of the line is gone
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
whisper_n=$(changed_until "$LISTENER_WID" whispered whisper_before "$CHAT_LOG" 300)
echo "the listener's chat log changed by $whisper_n pixels with the whisper"
[ "$whisper_n" -gt 300 ] || { keep_logs; fail "the whisper does not show in the chat log of $LISTENER"; }
[ "$(dev_count '^# chat: .* says a line ')" -eq 1 ] || { keep_logs; fail "the whisper went out as a line said aloud"; }

# A notice of the operator reaches both.
shot_of "$WID" notice_before_speaker
shot_of "$LISTENER_WID" notice_before_listener
echo "notice The gates close at dusk" >"$DEVCONTROL"
wait_dev "^# control: a notice to 2 players\$"
speaker_n=$(changed_until "$WID" notice_speaker notice_before_speaker "$NOTICE" 1000)
listener_n=$(changed_until "$LISTENER_WID" notice_listener notice_before_listener "$NOTICE" 1000)
echo "the notice rows changed by $speaker_n pixels for $SPEAKER, $listener_n for $LISTENER"
[ "$speaker_n" -gt 1000 ] || { keep_logs; fail "the notice does not show for $SPEAKER"; }
[ "$listener_n" -gt 1000 ] || { keep_logs; fail "the notice does not show for $LISTENER"; }

# Neither client met a frame it could not read.
keep_both_logs || fail "a client logged a strange packet"
close_client
echo "chat_between_players: ok"
