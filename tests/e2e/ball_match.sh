#!/usr/bin/env bash
# A ball match between two guilds, as two clients on one dev server: the first master declares it in
# the client's own word in his chat line, the other accepts the ball question with Enter; both see the
# match's board with the two guilds' lines, each of the first master's blows at the other is a goal
# that both boards count, and the fifth wins the match, after which the board is gone from both
# screens. Pictures in the build folder's e2e_output/ball_match.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/ball_match
rm -rf "$KEEP"
mkdir -p "$KEEP"

# No monster: the blows go to the other player alone.
only_spawns
start_devserver

# Both characters made first, then each stored as the master of a guild of its own.
raise_character 2 Larkspur
ENEMY=$(stored_characters "$ACCOUNT" | head -1)
raise_character 1 Hollowmere
MASTER=$(stored_characters "$ACCOUNT" | head -1)
make_guild() {
    store_sql "INSERT INTO guilds (name, mark) VALUES (?, X'$(printf '%064d' 0 | tr 0 "$3")')" "$1"
    store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = ?" "$2" "$1"
    store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$2"
}
make_guild Oakhold "$MASTER" 1
make_guild Ashgrove "$ENEMY" 2

# Side by side east of the town, out of its safe zone.
two_players_enter 151,125 150,125 enemy_enters master_enters
[ "$OTHER_NAME" = "$ENEMY" ] && [ "$NAME" = "$MASTER" ] || fail "the two did not enter as $MASTER and $ENEMY"
ENEMY_WID=$OTHER_WID

# The board, 131 x 70 at 509,359 of the layout: its face's dark green, drawn flat, fills some 10,000
# of the region's pixels, which the lit grass and the figures have none of. Its two lines (score, mark
# and name), one in the board's red-orange and one in its blue, and their scores.
BOARD=164x88+636+449
board_face() { colour_in "$1" "$BOARD" 34,62,44; }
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

# The other master is on the other side: a click on his figure strikes. The search finds the top of
# the figure; points below it are tried until one strikes, then kept. Strikes until the dev server has
# logged more than $2 lines matching $1.
OFFSETS=("0 25" "-8 35" "0 15" "8 30" "0 45" "-5 5")
k=0
strike_until() {
    local scored n
    scored=$(dev_count "^# guild: $MASTER scores for Oakhold")
    for _ in $(seq 1 40); do
        [ "$(dev_count "$1")" -le "$2" ] || break
        shot aim
        read -r PX PY < <(player_centre aim)
        [ "$PX" != none ] || { client_worked 50; continue; }
        read -r DX DY <<<"${OFFSETS[$k]}"
        click_at $((PX + DX)) $((PY + DY))
        client_worked 80
        n=$(dev_count "^# guild: $MASTER scores for Oakhold")
        [ "$n" -gt "$scored" ] || k=$(((k + 1) % ${#OFFSETS[@]}))
        scored=$n
    done
    wait_dev_more "$1" "$2"
}

# The first goal: the master's own score (his first line) changes, and on the other's board his
# second line, the other's own first line keeping its 0.
FIRST_GOAL="^# guild: $MASTER scores for Oakhold against Ashgrove (1:0)\$"
strike_until "$FIRST_GOAL" 0
xdotool mousemove --window "$WID" 400 20
shot_until match_goal '[ "$(region_change match_start match_goal "$SCORE1")" -gt 10 ]' 20 || true
WID=$ENEMY_WID shot_until enemy_match_goal '[ "$(region_change enemy_match_start enemy_match_goal "$SCORE2")" -gt 10 ]' 20 || true
echo "the goal on the boards: $(region_change match_start match_goal "$SCORE1") pixels of $MASTER's first score," \
    "$(region_change enemy_match_start enemy_match_goal "$SCORE2") of $ENEMY's second and" \
    "$(region_change enemy_match_start enemy_match_goal "$SCORE1") of his first"
[ "$(region_change match_start match_goal "$SCORE1")" -gt 10 ] || { keep_both_logs || true; fail "$MASTER's board does not count the goal"; }
[ "$(region_change enemy_match_start enemy_match_goal "$SCORE2")" -gt 10 ] &&
    [ "$(region_change enemy_match_start enemy_match_goal "$SCORE1")" -lt 5 ] ||
    { keep_both_logs || true; fail "$ENEMY's board does not count the goal against him"; }

# Four more win it; the last board (first score 255) takes the board off both screens.
MATCH_WON="^# guild: the match of Oakhold and Ashgrove ends at 5:0 (won)\$"
strike_until "$MATCH_WON" 0
[ "$(dev_count "^# guild: $MASTER scores for Oakhold against Ashgrove")" -eq 5 ] || fail "not five goals scored"
xdotool mousemove --window "$WID" 400 20
shot_until match_over '[ "$(board_face match_over)" -lt 100 ]' 20 || { keep_both_logs || true; fail "$MASTER's board stays after the match"; }
WID=$ENEMY_WID shot_until enemy_match_over '[ "$(board_face enemy_match_over)" -lt 100 ]' 20 ||
    { keep_both_logs || true; fail "$ENEMY's board stays after the match"; }
reached_anew game 243 35 || fail "no client reached the match's board (F3 23)"

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "ball_match: ok"
