#!/usr/bin/env bash
# Two players in one world, as two clients on one dev server: the second account's character enters,
# a blade in its hand, and walks a few tiles; then the first account's character enters beside it and
# sees it standing there in what it wears, then sees it walk on; when the second client closes, it
# vanishes from the first one's view. Pictures in the build folder's e2e_output/two_players.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/two_players
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver

# The second client: a run folder and a settings store of its own.
second_run
read_sample_account 2
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Larkspur 0; fi
# A short blade in its right hand, which the first client is shown after the character's entry.
store_sql 'INSERT OR REPLACE INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 22)' \
    "$(stored_characters "$ACCOUNT" | head -1)"
enter_world second_enters
OTHER=$(entered_name)
click_ground "$WID" 560 330 "$OTHER"
wait_walk_over "$OTHER"
AT=$(grep "^# world: $OTHER stands at " "$DEVLOG" | tail -1 | sed 's/.* at //')
echo "$OTHER stands at $AT"
[ "$AT" != 125,125 ] || fail "$OTHER did not walk"
cp "$WORK/run2/VaskError.log" "$KEEP/client2.log" || true
# Out of the way of the first client's window, so each picture shows its own client.
xdotool windowmove "$WID" 1000 0
CLIENT2=$CLIENT OTHER_WID=$WID CLIENT=""

# The first client enters at the start tile, a few tiles from the second character.
RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
read_sample_account 1
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Hollowmere 0; fi
enter_world first_enters
NAME=$(entered_name)
dev_has "^# world: $NAME sees $OTHER\$" || { keep_logs; fail "the dev server did not send $OTHER into the view of $NAME"; }
wait_until 'reached_anew game 243 19' 20 || { keep_logs; fail "$NAME was not shown what $OTHER wears"; }
dev_has "^# world: $OTHER is shown to slot [0-9]* in what it wears\$" || { keep_logs; fail "no whole look of $OTHER"; }
# The other character may be drawn a few frames after the view opens: wait for it before the baseline.
shot_until still '[ "$(player_pixels still)" -gt 80 ]' 30 || true
seen=$(player_pixels still)

# The second character walks on: the first client sees it go.
shot still_again
xdotool windowfocus --sync "$OTHER_WID"
click_ground "$OTHER_WID" 400 190 "$OTHER"
xdotool windowfocus --sync "$WID"
idle=$(player_centre_shift still still_again)
# The steps reach the first client and are drawn a few frames later: the first picture that shows
# the move, while the walk lasts.
shot_until walking '[ "$(player_centre_shift still walking)" -gt $((idle + 20)) ]' 8 || true
wait_walk_over "$OTHER"
# A frame of the walk's end can show the figure only in part (its pose, what stands before it): the
# picture is retaken until the figure stands whole where it arrived.
walked_whole() {
    local b
    [ "$(player_centre_shift still walked)" -gt $((idle + 30)) ] || return 1
    b=$(largest_player_box walked)
    [ -n "$b" ] && [ "$(player_pixels_in walked "$b")" -gt 80 ]
}
shot_until walked walked_whole 10 || true
moving=$(player_centre_shift still walking)
moved=$(player_centre_shift still walked)
echo "players' middle moved: $idle pixels standing, $moving while $OTHER walks, $moved after"
[ "$moving" -gt $((idle + 20)) ] || { keep_logs; fail "$NAME does not see $OTHER walk"; }
[ "$moved" -gt $((idle + 30)) ] || { keep_logs; fail "$OTHER did not arrive elsewhere in the view of $NAME"; }

# The second client closes: its character leaves the first one's view.
kill -TERM "$CLIENT2"
wait "$CLIENT2" || true
CLIENT2=""
wait_dev_more "^# world: $NAME loses $OTHER\$" 0
# Where it stood last, not the whole view: other things in the world share the players' colour.
box=$(largest_player_box walked)
[ -n "$box" ] || { keep_logs; fail "$OTHER is not drawn where it walked to"; }
# The leave message is drawn from the next frame on.
shot_until alone '[ "$(player_pixels_in alone "$box")" -lt 10 ]' 10 || true
there=$(player_pixels_in walked "$box")
alone=$(player_pixels_in alone "$box")
echo "player-coloured pixels besides the hero: $seen with $OTHER in view; where it stood ($box): $there, $alone after it left"
[ "$seen" -gt 80 ] || { keep_logs; fail "$OTHER is not drawn in the view of $NAME"; }
[ "$there" -gt 80 ] || { keep_logs; fail "$OTHER is not drawn where it walked to"; }
[ "$alone" -lt 10 ] || { keep_logs; fail "$OTHER is still drawn after leaving"; }
keep_logs
close_client
echo "two_players: ok"
