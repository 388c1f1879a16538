#!/usr/bin/env bash
# A master level gained and spent: a third-class hero at the top level enters and is told its master
# state; it kills a monster of the top level worth the first master level, whose point the dev server
# stores. The character window's master button opens the master skill tree; a click on the first skill
# of the hero's tree asks to learn it, the box's OK sends the request, and the dev server stores the
# skill and the point spent; the tree shows the skill's level. Pictures in the build folder's
# e2e_output/master_skills.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/master_skills
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server

# Monster 0200 on the tile east of the hero: of the top level, a few blows, no reach, and the
# experience the first master level needs.
printf '0\t0\t151\t125\t7\t60\t0\n' >"$SERVER_DATA/spawns.txt"
printf '0\t400\t20\t1\t1\t0\t0\t3000\t40000000\t0\t0\t0\t0\t0\n' >"$SERVER_DATA/monsters.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
MONSTER_STRIKES=0 WANDER_MS=0 start_devserver
raise_character 1 Runeveil 400
NAME=$(stored_characters "$ACCOUNT" | head -1)
# Class 0 of the third step (bit 3 of the server's class byte): its tree is the middle one.
store_sql 'UPDATE characters SET class = 8 WHERE name = ?' "$NAME"
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
start_and_log_in
enter_world entered
xdotool mousemove --window "$WID" 400 20
dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
reached_anew game 243 80 && reached_anew game 243 83 ||
    { keep_logs; fail "the client was not told its master state at the entry"; }

kill_by_clicks 0200 400 800
wait_dev "^# master: $NAME gains 40000000 master experience ([0-9]*), master level 1\$"
wait_until 'reached_anew game 243 81' 10 "the client did not take the master level-up"
[ "$(store_sql 'SELECT level, points FROM master_levels WHERE name = ?' "$NAME")" = "1 1" ] ||
    { keep_logs; fail "the store does not hold master level 1 with its point"; }

# The character window (C, at (450, 0)) has the master button (36 x 29 at (124, 392) of the window),
# clicked once the window is drawn; the cursor stays on it until the tree opens: the button takes the
# release only under it. The tree covers the view at the left, where the ground was.
xdotool mousemove --window "$WID" 400 20
xdotool key c
shot_until character '[ "$(region_change entered character 237x536+562+0)" -gt 20000 ]' 10 || true
VIEW=500x400+0+60
for _ in 1 2 3; do
    reached_anew window 58 -1 && break
    click_at $(layout_point $((450 + 124 + 18)) $((392 + 14)))
    wait_until 'reached_anew window 58 -1' 5 || true
done
reached_anew window 58 -1 || { keep_logs; fail "the master button opened no master skill tree"; }
xdotool mousemove --window "$WID" 400 300
shot_until tree '[ "$(region_change character tree "$VIEW")" -gt 100000 ]' 10 || true
[ "$(region_change character tree "$VIEW")" -gt 100000 ] || { keep_logs; fail "the master skill tree is not drawn"; }
# The middle tree's first skill (skill 310 at place 1, row 1): its icon, 20 x 28, at (229, 60).
SKILL=61x51+276+68
click_at $(layout_point $((229 + 10)) $((60 + 14)))
shot_until learn_box '[ "$(region_change tree learn_box 300x200+250+200)" -gt 5000 ]' 10 || true
xdotool mousemove --window "$WID" 400 300
xdotool key Return
wait_dev "^# master: $NAME learns skill 310 to level 1, 0 points left\$"
[ "$(store_sql 'SELECT level FROM master_skills WHERE name = ? AND skill = 310' "$NAME")" = 1 ] ||
    { keep_logs; fail "the store does not hold skill 310 learned"; }
[ "$(store_sql 'SELECT points FROM master_levels WHERE name = ?' "$NAME")" = 0 ] ||
    { keep_logs; fail "the store does not hold the point spent"; }
wait_until 'reached_anew game 243 82' 10 "the client did not take the learn answer"
# The tree shows the skill's level beside its icon, where it showed none.
shot_until learned '[ "$(region_change tree learned "$SKILL")" -gt 12 ]' 10 || true
echo "pixels changed at the learned skill: $(region_change tree learned "$SKILL")"
[ "$(region_change tree learned "$SKILL")" -gt 12 ] || { keep_logs; fail "the tree does not show the skill learned"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "master_skills: ok"
