#!/usr/bin/env bash
# Two players make a guild together, as two clients on one dev server: the first talks to the guild
# keeper, names the guild and paints its mark in the creation window; the second chooses the guild in
# its command window and points at the first, who accepts the application with Enter. Both then see
# the member list with both members and the guild's mark in the guild window and over both heads,
# the master's label in the plain colour before the join and the allied one after it, and the store
# keeps the guild; the master names the member to a position through the position box.
# Pictures in the build folder's e2e_output/guild.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/guild
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The guild keeper alone, a tile north-east of the master's tile; nothing on the ground.
SERVER_DATA=$WORK/run/Data/Server
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t241\t127\t124\t3\t0\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_devserver

# Layout points (the 640 x 480 interface) to window points of the 800 x 600 window.
win() { echo $(($1 * 5 / 4)) $(($2 * 5 / 4)); }
# A press and a release in different frames at layout point $2,$3 of window $1.
press_at() {
    xdotool mousemove --window "$1" $(win "$2" "$3")
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}
# Waits for the dev server's line; the logs are kept when it does not come.
must_dev() {
    wait_until 'dev_has "$1"' 20 "" "$1" && return
    keep_logs
    shot failed
    fail "the dev server did not log: $1"
}
# The guild window's member rows: the list at 462,125 of the layout (the window at 450,0), its first rows.
MEMBER_ROWS=200x60+577+156

# The applicant enters two tiles from the master.
two_players_enter 124,123 125,125 applicant_enters master_enters
APPLICANT=$OTHER_NAME APPLICANT_WID=$OTHER_WID MASTER=$NAME

# The talk is answered before a loaded client draws the window, and a second click of a slow frame can
# walk the hero off and close it again: the keeper is clicked until the window stands.
open_npc_window "^# guild: $MASTER talks to the guild keeper\$" creation_window ||
    { keep_both_logs || true; fail "the keeper's talk opened no creation window for $MASTER"; }

# The creation window at 450,0: its first step's button (108 x 29 at 491,100) begins the guild.
press_at "$WID" 545 114
must_dev "^# guild: $MASTER chooses to make a guild\$"
# The name, typed into the box that has the focus; a colour from the palette (20 x 20 cells from
# 465,260, eight a row; colour 15, a pink, the last of the second row) painted over the whole mark
# (15 x 15 cells from 500,100) by dragging with the button held, row by row: a mark the pictures can
# find.
xdotool type --delay 80 Oakhold
press_at "$WID" 615 290
xdotool mousemove --window "$WID" $(win 507 107)
sleep 0.3
xdotool mousedown 1
for i in 0 1 2 3 4 5 6 7; do
    for j in 0 1 2 3 4 5 6 7; do
        xdotool mousemove --window "$WID" $(win $((507 + 15 * j)) $((107 + 15 * i)))
        sleep 0.08
    done
done
xdotool mouseup 1
sleep 0.4
shot mark_painted
# A loaded machine draws a few frames a second and sees the pointer at only some of the drag's cells:
# each cell whose middle the picture shows unpainted is clicked, until none is left.
missed_cells() {
    local format="" i j x y
    for i in 0 1 2 3 4 5 6 7; do
        for j in 0 1 2 3 4 5 6 7; do
            read -r x y <<<"$(win $((507 + 15 * j)) $((107 + 15 * i)))"
            format+="%[fx:p{$x,$y}.r > 0.8 && p{$x,$y}.g < 0.4 ? 0 : 1] "
        done
    done
    convert "$KEEP/$1.png" -format "$format" info: |
        awk '{ for (n = 1; n <= NF; n++) if ($n == 1) printf "%d %d\n", 507 + 15 * ((n - 1) % 8), 107 + 15 * int((n - 1) / 8) }'
}
for _ in 1 2 3 4 5; do
    missed=$(missed_cells mark_painted)
    [ -n "$missed" ] || break
    echo "cells the drag missed: $(echo "$missed" | wc -l)"
    while read -r x y; do press_at "$WID" "$x" "$y"; done <<<"$missed"
    # The pointer off the grid, between it and the palette: drawn over a cell, it hides the cell's middle.
    xdotool mousemove --window "$WID" $(win 560 240)
    shot mark_painted
done
# OK (64 x 29 at 560,379) to the confirming step, OK again to make it.
press_at "$WID" 592 393
shot confirm_step
press_at "$WID" 592 393
must_dev "^# guild: $MASTER makes Oakhold\$"
shot made
dev_has '^gs C[13] 55 -- ' || fail "the request log holds no guild creation"

# The master's guild window (G): the member list, its master alone.
xdotool mousemove --window "$WID" 100 500
xdotool key g
must_dev "^# guild: the list of Oakhold, 1 members, to $MASTER\$"
# A loaded machine draws the window and each new list a few frames after its answer came.
shot_until master_alone '[ "$(region_change made master_alone "$MEMBER_ROWS")" -gt 60 ]' 10 || true

# D opens the applicant's command window at 450,0; its fifth button, the guild (108 x 29 at 491,153),
# is chosen, and the right button on the master applies it. The open window narrows the view, so the
# heroes are drawn 119 pixels further left than before; a few points round the figure are tried.
xdotool windowfocus --sync "$APPLICANT_WID"
# The master's guild label shows over his head once the applicant's client knows the guild.
LABELS=560x480+240+40
WAIT_STEP=0 wait_until 'shot_of "$APPLICANT_WID" applicant_sees; [ "$(colour_in applicant_sees "$LABELS" 230,230,255)" -gt 100 ]' 10 || true
read -r PX PY < <(player_centre applicant_sees)
[ "$PX" != none ] || { keep_logs; fail "$MASTER is not drawn in the view of $APPLICANT"; }
xdotool mousemove --window "$APPLICANT_WID" 400 20
sleep 0.3
xdotool key d
sleep 0.8
applied=0
for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40" "0 40"; do
    set -- $d
    X=$((PX - 119 + $1)) Y=$((PY + $2))
    press_at "$APPLICANT_WID" 545 167
    xdotool mousemove --window "$APPLICANT_WID" "$X" "$Y"
    sleep 0.4
    xdotool mousedown 3
    sleep 0.4
    xdotool mouseup 3
    wait_until 'dev_has "^# guild: $APPLICANT asks to join Oakhold\$"' 2 || true
    dev_has "^# guild: $APPLICANT asks to join Oakhold\$" && { applied=1; break; }
    echo "no application with the pointer at $X,$Y"
done
xdotool key Escape
[ "$applied" -eq 1 ] || { keep_logs; shot_of "$APPLICANT_WID" no_application; fail "$APPLICANT could not apply to the guild of $MASTER"; }

# The application box opens on the master's client; Enter accepts it.
sleep 1
shot application_box
xdotool windowfocus --sync "$WID"
xdotool key Return
must_dev "^# guild: $APPLICANT joins Oakhold of 2\$"
dev_has '^gs C[13] 51 -- \[01 ' || fail "the request log holds no accepting answer"
must_dev "^# guild: the list of Oakhold, 2 members, to $MASTER\$"
xdotool mousemove --window "$WID" 100 500
shot_until master_list '[ "$(region_change master_alone master_list "$MEMBER_ROWS")" -gt 60 ]' 10 || true

# The applicant opens its guild window: the same two members.
xdotool windowfocus --sync "$APPLICANT_WID"
xdotool mousemove --window "$APPLICANT_WID" 100 500
xdotool key g
must_dev "^# guild: the list of Oakhold, 2 members, to $APPLICANT\$"
# Waited on until the applicant's rows look like the master's list of two more than his list of one:
# any picture without the window differs from both.
two_listed() {
    shot_of "$APPLICANT_WID" applicant_list
    alike=$(region_change master_list applicant_list "$MEMBER_ROWS")
    apart=$(region_change master_alone applicant_list "$MEMBER_ROWS")
    [ "$apart" -gt 60 ] && [ "$alike" -lt "$apart" ]
}
WAIT_STEP=0 wait_until two_listed 20 || true

grown=$(region_change master_alone master_list "$MEMBER_ROWS")
alike=$(region_change master_list applicant_list "$MEMBER_ROWS")
apart=$(region_change master_alone applicant_list "$MEMBER_ROWS")
echo "member rows: $grown pixels from one member to two for $MASTER; $alike between the two lists; $apart from the master's one"
[ "$grown" -gt 60 ] || { keep_logs; fail "the second member does not show in the list of $MASTER"; }
[ "$apart" -gt 60 ] && [ "$alike" -lt "$apart" ] || { keep_logs; fail "$APPLICANT does not see the member list of two"; }

# The guild's mark reached both clients: the guild tab (at 450 + 30, 80 of the layout) of each one's
# guild window shows it, 39 x 39 at 74,106 of the window, in the pink it was painted in.
MARK_HUE='u.r > 0.88 && u.r < 0.95 && u.g > 0.6 && u.b > 0.25 ? 1 : 0'
mark_pink() {
    convert "$KEEP/$1.png" -crop 40x40+660+137 +repage -colorspace HSL -channel R -fx "$MARK_HUE" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
for who in master applicant; do
    w=$WID
    [ "$who" = applicant ] && w=$APPLICANT_WID
    xdotool windowfocus --sync "$w"
    press_at "$w" 480 80
    xdotool mousemove --window "$w" 100 500
    shot_of "$w" "${who}_mark"
    WAIT_STEP=0 wait_until '[ "$(mark_pink "${who}_mark")" -gt 1200 ] || { shot_of "$w" "${who}_mark"; false; }' 10 || true
done
echo "the mark's pink in the guild tab: $(mark_pink master_mark) for $MASTER, $(mark_pink applicant_mark) for $APPLICANT; $(mark_pink master_list) on the member tab"
[ "$(mark_pink master_list)" -lt 100 ] || fail "the member tab shows the mark's pink where the guild tab draws the mark"
[ "$(mark_pink master_mark)" -gt 1200 ] || { keep_logs; fail "$MASTER does not see the guild's mark"; }
[ "$(mark_pink applicant_mark)" -gt 1200 ] || { keep_logs; fail "$APPLICANT does not see the guild's mark"; }

# The mark over both members' heads, in each one's view of the world (the guild window closed): each
# patch of the mark's pink (a quad a few pixels wide at the game camera's distance) stands over the
# violet of a player figure, and there is one over each of the two.
marks_over_figures() {
    local x y n=0
    while read -r x y; do
        [ "$(player_pixels_in "$1" "50x70+$((x - 25))+$y")" -gt 40 ] && n=$((n + 1))
    done < <(convert "$KEEP/$1.png" -crop 800x530+0+0 +repage -colorspace HSL -channel R -fx "$MARK_HUE" -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" && $4 >= 6 { split($3, c, ","); print int(c[1]), int(c[2]) }')
    echo "$n"
}
for who in master applicant; do
    w=$WID
    [ "$who" = applicant ] && w=$APPLICANT_WID
    xdotool windowfocus --sync "$w"
    xdotool mousemove --window "$w" 100 500
    xdotool key g
    shot_of "$w" "${who}_heads"
    WAIT_STEP=0 wait_until '[ "$(marks_over_figures "${who}_heads")" -ge 2 ] || { shot_of "$w" "${who}_heads"; false; }' 10 || true
done
echo "marks over figures: $(marks_over_figures master_heads) in the view of $MASTER, $(marks_over_figures applicant_heads) in the view of $APPLICANT"
[ "$(marks_over_figures master_heads)" -ge 2 ] || { keep_logs; fail "$MASTER does not see the mark over both heads"; }
[ "$(marks_over_figures applicant_heads)" -ge 2 ] || { keep_logs; fail "$APPLICANT does not see the mark over both heads"; }

# The master's guild label over his head, as the applicant sees it: in the plain colour (230, 230, 255)
# while the applicant has no guild, in the allied colour (200, 255, 0) once they share one. (The view
# right of the system log's lines.)
plain_before=$(colour_in applicant_sees "$LABELS" 230,230,255)
allied_before=$(colour_in applicant_sees "$LABELS" 200,255,0)
plain_after=$(colour_in applicant_heads "$LABELS" 230,230,255)
allied_after=$(colour_in applicant_heads "$LABELS" 200,255,0)
echo "the master's label for $APPLICANT: $plain_before plain and $allied_before allied pixels before the join, $plain_after and $allied_after after"
[ "$plain_before" -gt 100 ] && [ "$allied_before" -lt 20 ] || { keep_logs; fail "a guildless $APPLICANT does not see the master's label in the plain colour"; }
[ "$allied_after" -gt 100 ] && [ "$plain_after" -lt 20 ] || { keep_logs; fail "$APPLICANT does not see the guild mate's label in the allied colour"; }

# The master names the member to a position: the member tab (the second, at 546,80), the member's row
# (13 high from 123 of the layout; which of the two is the member's the list's order says), the first
# button below the list (64 x 29 at 453,360) opens the position box (its back 230 x 192 at 205,100), and
# its OK (64 x 29 at 253,227) asks the server for the first position.
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 100 500
xdotool key g
press_at "$WID" 546 80
xdotool mousemove --window "$WID" 100 500
shot no_position_box
POSITION_BOX=287x240+256+125
boxed=0
for row_y in 129 142; do
    press_at "$WID" 500 "$row_y"
    press_at "$WID" 485 374
    xdotool mousemove --window "$WID" 100 500
    shot_until position_box '[ "$(region_change no_position_box position_box "$POSITION_BOX")" -gt 20000 ]' 5 && { boxed=1; break; }
done
echo "changed pixels where the position box stands: $(region_change no_position_box position_box "$POSITION_BOX")"
[ "$boxed" -eq 1 ] || { keep_logs; fail "the master's position button opened no position box"; }
press_at "$WID" 285 241
must_dev "^# guild: $MASTER gives $APPLICANT rank [0-9]* in Oakhold\$"
RANK=$(grep "^# guild: $MASTER gives $APPLICANT rank " "$DEVLOG" | tail -1 | sed 's/.* rank \([0-9]*\) in .*/\1/')

# Kept: the store holds the guild with its master and member.
python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
rows = db.execute("SELECT m.name, m.status FROM guild_members m JOIN guilds g ON g.id = m.guild WHERE g.name = ? ORDER BY m.status DESC", ("Oakhold",)).fetchall()
print(rows)
sys.exit(0 if rows == [(sys.argv[2], 128), (sys.argv[3], int(sys.argv[4]))] else 1)' "$SERVER_DATA/world.db" "$MASTER" "$APPLICANT" "$RANK" ||
    fail "the store does not hold Oakhold with $MASTER and $APPLICANT of rank $RANK"

# The member talks to the keeper: being in a guild it gets no creation window but the keeper's line by
# the keeper's key, shown in a balloon over the keeper in the balloon line's ink (the view above the
# chat log's rows).
VIEW_TOP=800x260+0+20
xdotool windowfocus --sync "$APPLICANT_WID"
xdotool mousemove --window "$APPLICANT_WID" 100 500
shot_of "$APPLICANT_WID" keeper_quiet
WID=$APPLICANT_WID talk_to_npc "^# guild: $APPLICANT talks to the guild keeper, in Oakhold already\$" "guild keeper" npc_patch_centre
keeper_line() { echo $(($(colour_in "$1" "$VIEW_TOP" 230,220,200) - $(colour_in keeper_quiet "$VIEW_TOP" 230,220,200))); }
WID=$APPLICANT_WID shot_until keeper_said '[ "$(keeper_line keeper_said)" -gt 60 ]' 10 || true
echo "the keeper's line over the keeper for $APPLICANT: $(keeper_line keeper_said) pixels more of a balloon's ink"
reached_anew game 1 -1 || { keep_both_logs || true; fail "no client reached the keeper's keyed line"; }
[ "$(keeper_line keeper_said)" -gt 60 ] || { keep_both_logs || true; fail "$APPLICANT sees no line over the keeper"; }

# The member leaves: its guild window (G), the guild tab, its leave button (64 x 29 at 550,350 of the
# layout) asks for the account's delete code, typed and sent with Enter. The server's answer closes the
# member's guild window, and every client that sees it takes its mark and labels away: its own label is
# gone, and the master's is in the plain colour again for it.
APPLICANT_CODE=$(read_sample_account 2 && echo "$CODE")
xdotool windowfocus --sync "$APPLICANT_WID"
xdotool mousemove --window "$APPLICANT_WID" 100 500
lists=$(dev_count "^# guild: the list of Oakhold, 2 members, to $APPLICANT\$")
xdotool key g
wait_dev_more "^# guild: the list of Oakhold, 2 members, to $APPLICANT\$" "$lists"
# The code's box: its field (at 320,177 of the layout) takes the code once clicked, its OK (at 261,213)
# sends it.
press_at "$APPLICANT_WID" 480 80
press_at "$APPLICANT_WID" 582 364
press_at "$APPLICANT_WID" 320 177
xdotool type --delay 80 "$APPLICANT_CODE"
shot_of "$APPLICANT_WID" leave_code
press_at "$APPLICANT_WID" 261 213
must_dev "^# guild: $APPLICANT leaves Oakhold\$"
must_dev "^# guild: the list of Oakhold, 1 members, to $MASTER\$"
for code in 83 93; do
    wait_until 'reached_anew game "$1" -1' 20 "" "$code" || { keep_both_logs || true; fail "no client reached game $code"; }
done
xdotool mousemove --window "$APPLICANT_WID" 100 500
WAIT_STEP=0 wait_until 'shot_of "$APPLICANT_WID" applicant_left; [ "$(colour_in applicant_left "$LABELS" 200,255,0)" -lt 20 ]' 10 || true
plain_left=$(colour_in applicant_left "$LABELS" 230,230,255)
allied_left=$(colour_in applicant_left "$LABELS" 200,255,0)
echo "labels for $APPLICANT after leaving: $plain_left plain and $allied_left allied pixels"
[ "$allied_left" -lt 20 ] && [ "$plain_left" -gt 100 ] || { keep_both_logs || true; fail "$APPLICANT still shows the guild's labels after leaving it"; }
[ "$(store_sql "SELECT count(*) FROM guild_members WHERE name = ?" "$APPLICANT")" = 0 ] || fail "the store keeps $APPLICANT in Oakhold"

# The master talks to the keeper again: the keeper's line to a guild's master opens the creation window
# on his client, at its first step as at the first talk (the window's rows at 450,0 of the layout look
# like the first talk's picture more than like the view before), and its first button still begins.
MAKE_ROWS=237x400+563+0
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 100 500
shot master_quiet
talk_to_npc "^# guild: $MASTER talks to the guild keeper, in Oakhold already\$" "guild keeper" npc_patch_centre
reopened() {
    [ "$(region_change master_quiet "$1" "$MAKE_ROWS")" -gt 20000 ] &&
        [ "$(region_change creation_window "$1" "$MAKE_ROWS")" -lt "$(region_change master_quiet "$1" "$MAKE_ROWS")" ]
}
shot_until creation_again 'reopened creation_again' 10 || true
echo "the creation window's rows: $(region_change master_quiet creation_again "$MAKE_ROWS") pixels from the view before, $(region_change creation_window creation_again "$MAKE_ROWS") from the first talk's"
reopened creation_again || { keep_both_logs || true; fail "the keeper's line opens no creation window for $MASTER"; }
begun=$(dev_count "^# guild: $MASTER chooses to make a guild\$")
press_at "$WID" 545 114
wait_dev_more "^# guild: $MASTER chooses to make a guild\$" "$begun"

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "guild: ok"
