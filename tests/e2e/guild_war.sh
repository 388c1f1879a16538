#!/usr/bin/env bash
# Two guild masters go to war, as two clients on one dev server: the first types the war command with
# the other's guild in its chat line, the other accepts the question with Enter; both see the score
# board of the war, the first strikes the other's master until its guild wins, and the store keeps the
# point won. Then the first leaves a notice for its guild, which its own screen shows and the store
# keeps. Pictures in the build folder's e2e_output/guild_war.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/guild_masters.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/guild_war
rm -rf "$KEEP"
mkdir -p "$KEEP"

two_guild_masters_enter enemy_enters master_enters

shot board_before
shot_of "$ENEMY_WID" enemy_board_before

# The declaration in the client's own words, then the other master's Enter on the question.
open_chat_input
xdotool type --delay 60 "/warfare Ashgrove"
xdotool key Return
wait_dev "^# guild: Oakhold declares a war on Ashgrove\$"
sleep 1
shot_of "$ENEMY_WID" war_question
xdotool windowfocus --sync "$ENEMY_WID"
xdotool key Return
wait_dev "^# guild: Oakhold and Ashgrove are at war\$"
shot_until board_war '[ "$(board_face board_war)" -gt 5000 ]' || true
WID=$ENEMY_WID shot_until enemy_board_war '[ "$(board_face enemy_board_war)" -gt 5000 ]' || true
master_n=$(($(board_face board_war) - $(board_face board_before)))
enemy_n=$(($(board_face enemy_board_war) - $(board_face enemy_board_before)))
echo "the war board's face: $master_n pixels more for $MASTER, $enemy_n for $ENEMY"
[ "$master_n" -gt 5000 ] || { keep_both_logs || true; fail "$MASTER sees no war board"; }
[ "$enemy_n" -gt 5000 ] || { keep_both_logs || true; fail "$ENEMY sees no war board"; }

# The other master is an enemy now: blows at his figure until five win the war.
WON="^# guild: the war of Oakhold and Ashgrove ends at 5:0 (won)\$"
xdotool windowfocus --sync "$WID"
strike_master_until "$WON" 0
[ "$(dev_count "^# guild: $MASTER scores for Oakhold against Ashgrove")" -eq 5 ] || fail "not five blows scored"
dev_has '^gs C[13] 11 -- ' || fail "the request log holds no attack"
[ "$(store_sql "SELECT score FROM guilds WHERE name = ?" Oakhold)" = 1 ] || fail "the store does not hold the point won"
shot_until board_gone '[ "$(board_face board_gone)" -lt 100 ]' 10 ||
    fail "the war board stays after the war"

# The notice: shown on the master's own screen, kept in the store. The rows in the middle where the
# notices are written; a guild's are in a sea green (the war's own lines above it are too) that the
# grass and the figures had none of in runs on a busy machine. The war's lines stay in the rows and the
# new line can push the oldest out, so the check is that the lowest line is one the rows did not hold.
NOTICE=400x110+200+360
notice_mask() {
    convert "$KEEP/$1.png" -crop "$NOTICE" +repage -colorspace HSL \
        -fx 'u.r > 0.40 && u.r < 0.47 && u.g > 0.5 && u.b > 0.3 ? 1 : 0' -channel R -separate \
        -compress none "pgm:$WORK/$1.pgm"
}
new_notice_line() {
    notice_mask "$1"
    python3 "$(dirname "$0")/lib/notice_lines.py" "$WORK/notice_before.pgm" "$WORK/$1.pgm"
}
shot notice_before
notice_mask notice_before
open_chat_input
xdotool type --delay 60 "/guildnotice Meet at the gate"
xdotool key Return
wait_dev "^# guild: $MASTER sets the notice of Oakhold\$"
shot_until notice_shown '[ "$(new_notice_line notice_shown)" -gt 200 ]' || true
notice_n=$(new_notice_line notice_shown)
echo "the notice rows' lowest line is $notice_n pixels of ink from every line they held before"
[ "$notice_n" -gt 200 ] || { keep_both_logs || true; fail "the guild notice does not show for $MASTER"; }
[ "$(store_sql "SELECT notice FROM guilds WHERE name = ?" Oakhold)" = "Meet at the gate" ] ||
    fail "the store does not hold the notice"

# A union: the master points at the other master's figure (the point his blows struck from) and asks in
# the chat line; the other accepts the question with Enter, and his guild leads the union. Over the
# other master's head the master then sees the union's label and both labels turn from the plain colour
# (230, 230, 255) to the allied one. (The view right of the system log's lines.)
LABELS=560x480+240+40
UNION_ASKED="^# guild: Oakhold asks Ashgrove to start a union\$"
# The question boxes stand over the middle of the view.
QUESTION_BOX=287x240+256+125
shot_of "$ENEMY_WID" enemy_no_box
xdotool windowfocus --sync "$WID"
shot labels_apart
walk_beside "$MASTER" "$ENEMY" walk_back
shot labels_apart
# The blows may have moved the two onto neighbouring tiles where the figures overlap the hero's, whom
# the search leaves out: then the middle of the view, just above the hero, is tried. The point tried
# first is the one the last blow struck from.
for _ in 1 2 3 4 5 6; do
    read -r PX PY < <(player_centre labels_apart)
    [ "$PX" != none ] || { PX=400 PY=215; }
    read -r DX DY <<<"${STRIKE_OFFSETS[$STRIKE_AT]}"
    xdotool mousemove --window "$WID" $((PX + DX)) $((PY + DY))
    open_chat_input
    xdotool type --delay 60 "/union"
    xdotool key Return
    wait_until 'dev_has "$UNION_ASKED"' 3 || true
    dev_has "$UNION_ASKED" && break
    STRIKE_AT=$(((STRIKE_AT + 1) % ${#STRIKE_OFFSETS[@]}))
    shot labels_apart
done
wait_dev "$UNION_ASKED"
WID=$ENEMY_WID shot_until union_question '[ "$(region_change enemy_no_box union_question "$QUESTION_BOX")" -gt 20000 ]' 10 || true
xdotool windowfocus --sync "$ENEMY_WID"
xdotool key Return
wait_dev "^# guild: Oakhold and Ashgrove start a union\$"
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 20
shot_until labels_allied '[ "$(colour_in labels_allied "$LABELS" 230,230,255)" -lt 20 ]' 10 || true
plain_apart=$(colour_in labels_apart "$LABELS" 230,230,255)
plain_allied=$(colour_in labels_allied "$LABELS" 230,230,255)
allied_apart=$(colour_in labels_apart "$LABELS" 200,255,0)
allied_allied=$(colour_in labels_allied "$LABELS" 200,255,0)
echo "the other master's labels for $MASTER: $plain_apart plain and $allied_apart allied pixels apart, $plain_allied and $allied_allied in the union"
[ "$plain_apart" -gt 100 ] || fail "$MASTER does not see the other guild's label in the plain colour"
[ "$plain_allied" -lt 20 ] && [ "$allied_allied" -gt $((allied_apart + 100)) ] ||
    { keep_both_logs || true; fail "$MASTER does not see the other master as an ally in the union"; }

# The union's leader opens his guild window (G) on its union tab (the third, at 602,80 of the layout):
# the list shows the two guilds in their rows' ink (230, 220, 220), 160 x 80 up from 465,210.
UNION_ROWS=200x106+581+156
xdotool windowfocus --sync "$ENEMY_WID"
xdotool mousemove --window "$ENEMY_WID" 100 500
xdotool key g
wait_dev "^# guild: the list of Ashgrove, 1 members, to $ENEMY\$"
WID=$ENEMY_WID click_at $(layout_point 602 80)
xdotool mousemove --window "$ENEMY_WID" 100 500
wait_until 'dev_has "^gs C[13] E9 -- "' 20 "the union list was not asked for"
WID=$ENEMY_WID shot_until union_rows '[ "$(colour_in union_rows "$UNION_ROWS" 230,220,220)" -gt 40 ]' 10 || true
rows_ink=$(colour_in union_rows "$UNION_ROWS" 230,220,220)
echo "the union list's rows: $rows_ink pixels of their ink"
[ "$rows_ink" -gt 40 ] || { keep_both_logs || true; fail "$ENEMY's union tab shows no rows"; }

# He puts the master's guild out: its row (13 high from 130; which one the list's order says), the
# first button below the list (64 x 29 at 480,230) opens the question, Enter says yes. The list empties
# and the master's labels over his head are plain again.
PUT_OUT="^# guild: Ashgrove puts Oakhold out of its union\$"
shot_of "$ENEMY_WID" no_question
# The list holds the leader's own guild first: the second row is tried again before the first.
for row_y in 149 149 136 149; do
    WID=$ENEMY_WID click_at $(layout_point 500 "$row_y")
    WID=$ENEMY_WID click_at $(layout_point 512 244)
    xdotool mousemove --window "$ENEMY_WID" 100 500
    # A busy machine drew the box after 5 s: the next row tried was the leader's own.
    WID=$ENEMY_WID shot_until put_out_question '[ "$(region_change no_question put_out_question "$QUESTION_BOX")" -gt 20000 ]' 15 || continue
    xdotool key Return
    wait_until 'dev_has "$PUT_OUT"' 10 || true
    dev_has "$PUT_OUT" && break
done
wait_dev "$PUT_OUT"
WID=$ENEMY_WID shot_until union_emptied '[ "$(colour_in union_emptied "$UNION_ROWS" 230,220,220)" -lt 10 ]' 10 || true
rows_left=$(colour_in union_emptied "$UNION_ROWS" 230,220,220)
shot_until labels_out '[ "$(colour_in labels_out "$LABELS" 230,230,255)" -gt 100 ]' 10 || true
plain_out=$(colour_in labels_out "$LABELS" 230,230,255)
echo "after the guild was put out: $rows_left pixels of row ink; $plain_out plain label pixels for $MASTER"
[ "$rows_left" -lt 10 ] || { keep_both_logs || true; fail "the union list keeps its rows after the guild was put out"; }
[ "$plain_out" -gt 100 ] || { keep_both_logs || true; fail "$MASTER still sees the other master as an ally"; }
for code in "229 -1" "230 -1" "233 -1" "235 1" "103 -1"; do
    reached_anew game $code || fail "no client reached game $code"
done
[ "$(store_sql "SELECT count(*) FROM guild_unions")" = 0 ] || fail "the store keeps the union"

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "guild_war: ok"
