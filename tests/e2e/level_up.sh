#!/usr/bin/env bash
# A level gained and its points spent: a new hero with no points kills a monster whose experience is
# what its first level needs; the dev server stores the new level and its points, a firecracker goes
# off over the hero, and the character window, which showed no free points, shows them. Each click on
# the strength button spends one, stored before its answer, until none is left: the free points line
# and the buttons go, and the store holds the strength raised by every point; each point's answer is
# followed by the hero's life and shield, and every entry by the character window's values. A second monster gives
# more experience than 16 bits hold: its kill is told whole and passes many levels at once. Pictures in the build folder's e2e_output/level_up.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/level_up
rm -rf "$KEEP"
mkdir -p "$KEEP"
MIDDLE_X=400
# Orange pixels (255, 138, 0) of the character window's free points line in picture $1.
orange_in() {
    convert "$KEEP/$1.png" -crop 110x22+695+66 +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.05 && u.r < 0.12 && u.g > 0.7 && u.b > 0.3 && u.b < 0.7 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}

# Monster 0200 east of the hero falls to a few blows, cannot reach it and gives the 240 experience
# that level 1 needs; monster 0201 west of it likewise, with more experience than 16 bits hold.
WEAK=$'0\t2\t20\t1\t1\t0\t0\t3000\t240\t0\t0\t0\t0\t0'
RICH=$'1\t2\t20\t1\t1\t0\t0\t3000\t70000\t0\t0\t0\t0\t0'
MONSTER_STRIKES=0 WANDER_MS=0 enter_beside_monster Thornlea "$WEAK"$'\n'"$RICH" entered $'0\t1\t149\t125\t3\t60\t0'
stored() { store_sql "SELECT $1 FROM characters WHERE name = ?" "$NAME"; }
[ "$(stored points)" = 0 ] || { keep_logs; fail "$NAME has points before its first level"; }
STRENGTH=$(stored strength)

# The character window (C, at (450, 0) of the layout) shows no free points yet.
xdotool key c
shot_until character_before '[ "$(region_change entered character_before 237x536+562+0)" -gt 20000 ]' 10 || true
[ "$(orange_in character_before)" -lt 5 ] || { keep_logs; fail "the character window shows free points before the level"; }
xdotool key c
sleep 0.5

kill_by_clicks 0200 "$MIDDLE_X" 800
kill_gave_experience "$NAME" "the monster's kill"
wait_dev "^# fight: $NAME reaches level 2\$"
[ "$(stored level)" = 2 ] && [ "$(stored points)" = 5 ] ||
    { keep_logs; fail "the store holds level $(stored level) with $(stored points) points, not level 2 with 5"; }
reached_anew game 243 5 || { keep_logs; fail "the client did not take the level-up message"; }
# The level's firecracker goes off over the hero.
wait_until 'reached_anew effect 32404 0' 10 "no firecracker went off for the level"

# The window shows the level's points in orange.
xdotool mousemove --window "$WID" 400 20
xdotool key c
shot_until character_levelled '[ "$(orange_in character_levelled)" -gt 20 ]' 10 || true
echo "orange pixels of the free points line: $(orange_in character_before) before the level, $(orange_in character_levelled) after"
[ "$(orange_in character_levelled)" -gt 20 ] || { keep_logs; fail "the character window does not show the level's points"; }

# The strength button (16 x 15 at (160, 122) of the window) spends a point a click. The button takes
# the release only while the cursor is over it, so the cursor stays until the point is spent: a slow
# frame after a quick move away would miss the click.
read -r BX BY < <(layout_point $((450 + 160 + 8)) $((122 + 7)))
spent() { dev_count "^# points: $NAME puts a point onto statistic 0: "; }
for point in 1 2 3 4 5; do
    for _ in 1 2 3; do
        [ "$(spent)" -ge "$point" ] && break
        click_at "$BX" "$BY"
        wait_until '[ "$(spent)" -ge "$point" ]' 5 || true
    done
    [ "$(spent)" -ge "$point" ] || { keep_logs; fail "click $point on the strength button spent no point"; }
done
dev_has "^# points: $NAME puts a point onto statistic 0: $((STRENGTH + 5)), 0 left\$" ||
    { keep_logs; fail "the fifth point did not leave strength $((STRENGTH + 5)) and no points"; }
[ "$(stored strength)" = $((STRENGTH + 5)) ] && [ "$(stored points)" = 0 ] ||
    { keep_logs; fail "the store holds strength $(stored strength) and $(stored points) points"; }
dev_has "^# points: .* refused" && { keep_logs; fail "a point was refused: $(grep '^# points: ' "$DEVLOG")"; }
wait_until 'reached_anew game 243 6' 10 "the client did not take the point's answer"
wait_until 'reached_anew game 243 7' 10 "the client was not told the hero's life and shield after the point"
xdotool mousemove --window "$WID" 400 20
# Spent, the free points line is gone from the window.
shot_until character_spent '[ "$(orange_in character_spent)" -lt 5 ]' 10 || true
echo "orange pixels of the free points line once spent: $(orange_in character_spent)"
[ "$(orange_in character_spent)" -lt 5 ] || { keep_logs; fail "the character window still shows free points"; }

# The rich monster's kill is told whole and passes many levels at once: their points show again.
kill_by_clicks 0201 0 "$MIDDLE_X"
wait_dev "^# fight: $NAME gains 70000 experience "
wait_until 'reached_anew game 156 -1' 10 "the client did not take the large kill's experience"
LEVEL=$(stored level)
echo "level after the large kill: $LEVEL"
[ "$LEVEL" -gt 30 ] || { keep_logs; fail "the large kill left $NAME at level $LEVEL"; }
shot_until character_rich '[ "$(orange_in character_rich)" -gt 20 ]' 10 || true
[ "$(orange_in character_rich)" -gt 20 ] || { keep_logs; fail "the character window does not show the new levels' points"; }
reached_anew game 243 224 || { keep_logs; fail "the client did not take the statistics of the world entry"; }
reached_anew game 243 225 || { keep_logs; fail "the client did not take the character window's values"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "level_up: ok"
