#!/usr/bin/env bash
# A ball match between two guilds, as two clients on one dev server: the first master declares it in
# the client's own word in his chat line, the other accepts the ball question with Enter; both see the
# match's board with the two guilds' lines, each of the first master's blows at the other is a goal
# that both boards count, and the fifth wins the match, after which the board is gone from both
# screens. Pictures in the build folder's e2e_output/ball_match.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/guild_masters.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/ball_match
rm -rf "$KEEP"
mkdir -p "$KEEP"

two_guild_masters_enter enemy_enters master_enters

# The board's two lines (score, mark and name), one in its red-orange and one in its blue, and their
# scores.
LINE1=110x18+660+486 LINE2=110x18+660+513 SCORE1=24x18+668+486 SCORE2=24x18+668+513
lines_inked() {
    [ "$(colour_in "$1" "$2" 255,60,0)" -gt 15 ] && [ "$(colour_in "$1" "$3" 0,150,255)" -gt 15 ]
}
xdotool mousemove --window "$WID" 400 20
xdotool mousemove --window "$ENEMY_WID" 400 20
shot board_before
shot_of "$ENEMY_WID" enemy_board_before
[ "$(board_face board_before)" -lt 100 ] || fail "a board stands before the match"

# The declaration, then the other master's Enter on the ball question.
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "/ballgame Ashgrove"
xdotool key Return
wait_dev "^# guild: Oakhold declares a match on Ashgrove\$"
boards=$(reach_count game 243 35)
xdotool windowfocus --sync "$ENEMY_WID"
xdotool key Return
wait_dev "^# guild: Oakhold and Ashgrove are at a match\$"
wait_until '[ "$(reach_count game 243 35)" -ge $((boards + 2)) ]' 20 "the clients were not told the match's board"
xdotool windowfocus --sync "$WID"
# Each master's board lists his own guild first: the master's Oakhold, the other's Ashgrove.
shot_until match_start 'lines_inked match_start "$LINE1" "$LINE2"' 20 || true
WID=$ENEMY_WID shot_until enemy_match_start 'lines_inked enemy_match_start "$LINE2" "$LINE1"' 20 || true
echo "the boards' face: $(board_face match_start) pixels for $MASTER, $(board_face enemy_match_start) for $ENEMY"
[ "$(board_face match_start)" -gt 5000 ] || { keep_both_logs || true; fail "$MASTER sees no match board"; }
[ "$(board_face enemy_match_start)" -gt 5000 ] || { keep_both_logs || true; fail "$ENEMY sees no match board"; }
lines_inked match_start "$LINE1" "$LINE2" || { keep_both_logs || true; fail "$MASTER's board shows no match lines"; }
lines_inked enemy_match_start "$LINE2" "$LINE1" || { keep_both_logs || true; fail "$ENEMY's board shows no match lines"; }

# Five goals win the match. At the first the master's own score (his first line) changes, and on the
# other's board his second line, the other's own first line keeping its 0: both boards are pictured
# then, the pointer left where the blow was struck. The last board (first score 255) takes the board
# off both screens.
FIRST_GOAL="^# guild: $MASTER scores for Oakhold against Ashgrove (1:0)\$"
MATCH_WON="^# guild: the match of Oakhold and Ashgrove ends at 5:0 (won)\$"
goal_seen=
picture_first_goal() {
    [ -z "$goal_seen" ] && dev_has "$FIRST_GOAL" || return 0
    goal_seen=1
    shot_until match_goal '[ "$(region_change match_start match_goal "$SCORE1")" -gt 10 ]' 20 || true
    WID=$ENEMY_WID shot_until enemy_match_goal '[ "$(region_change enemy_match_start enemy_match_goal "$SCORE2")" -gt 10 ]' 20 || true
}
strike_master_until "$MATCH_WON" 0 picture_first_goal
[ -n "$goal_seen" ] || fail "the first goal was not pictured"
echo "the goal on the boards: $(region_change match_start match_goal "$SCORE1") pixels of $MASTER's first score," \
    "$(region_change enemy_match_start enemy_match_goal "$SCORE2") of $ENEMY's second and" \
    "$(region_change enemy_match_start enemy_match_goal "$SCORE1") of his first"
[ "$(region_change match_start match_goal "$SCORE1")" -gt 10 ] || { keep_both_logs || true; fail "$MASTER's board does not count the goal"; }
[ "$(region_change enemy_match_start enemy_match_goal "$SCORE2")" -gt 10 ] &&
    [ "$(region_change enemy_match_start enemy_match_goal "$SCORE1")" -lt 5 ] ||
    { keep_both_logs || true; fail "$ENEMY's board does not count the goal against him"; }
[ "$(dev_count "^# guild: $MASTER scores for Oakhold against Ashgrove")" -eq 5 ] || fail "not five goals scored"
xdotool mousemove --window "$WID" 400 20
shot_until match_over '[ "$(board_face match_over)" -lt 100 ]' 20 || { keep_both_logs || true; fail "$MASTER's board stays after the match"; }
WID=$ENEMY_WID shot_until enemy_match_over '[ "$(board_face enemy_match_over)" -lt 100 ]' 20 ||
    { keep_both_logs || true; fail "$ENEMY's board stays after the match"; }
reached_anew game 243 35 || fail "no client reached the match's board (F3 23)"

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "ball_match: ok"
