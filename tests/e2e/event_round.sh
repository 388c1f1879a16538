#!/usr/bin/env bash
# A round of the timed castle with a real client: the operator opens it; the hero talks to the herald
# beside it and its entry window opens; the hero's stage button takes its ticket in, and the hero
# arrives in the castle's world 11; the start notice shows at the bottom of the view, then the timer
# panel counts down; a kill wins the round and its result box shows; then the hero is sent home to
# the town, paid. Pictures in the build folder's e2e_output/event_round.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/event_round
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The herald a tile east of the start; one weak monster beside the castle's arrival tiles (one, so the
# search clicks on it and not between two); nothing on the ground. The castle opens 60 s (its notice
# 30 s before the start), runs 120 s, shows its result 15 s; a kill wins 5,000 zen.
SERVER_DATA=$WORK/run/Data/Server
only_spawns $'0\t237\t126\t125\t3\t0\t0' $'11\t0\t97\t122\t3\t3\t0'
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
{
    grep '^#' "$SERVER_DATA/events.txt"
    printf 'crimson\t4\t11\t1\t15\t80\t237\t46\t4\t10\t60\t120\t15\t1\t5000\n'
} >"$WORK/events.txt"
mv "$WORK/events.txt" "$SERVER_DATA/events.txt"
# The dev server's line $2 within $1 seconds (the round's own timers run longer than wait_dev waits).
wait_dev_within() {
    local end=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$end" ] && ! dev_has "$2"; do sleep 0.5; done
    wait_dev "$2"
}
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Ironvale 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
close_client
# A hero of the first stage's levels with only the first castle's ticket in its bag, in the first cell.
store_level_zen "$NAME" 20 0 || fail "no character $NAME to raise"
store_sql 'DELETE FROM items WHERE owner = ? AND place >= 12' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 12, 6674, 1, 1)' "$NAME"
start_and_log_in
enter_world town

echo "event crimson start" >"$DEVCONTROL"
wait_dev '^# event: crimson opens for entry'
shot before_talk
talk_to_npc "^# event: $NAME talks to the herald of crimson" "herald"
# The entry window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
shot_until entry '[ "$(region_change before_talk entry 237x536+563+0)" -gt 20000 ]' 10 || true
changed=$(region_change before_talk entry 237x536+563+0)
echo "changed pixels where the entry window stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "the herald's talk opened no entry window ($changed pixels changed)"; }

# The first stage's button (levels 15 to 80), 180 x 29 at (456, 125).
loads=$(dev_count '^gs C[13] F3 12')
read -r BX BY < <(layout_point 546 139)
click_at "$BX" "$BY"
wait_dev "^# event: $NAME enters crimson"
grep "^# world: $NAME goes through gate 46 to world 11 " "$DEVLOG" || { keep_logs; fail "$NAME did not arrive at the castle's gate"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
xdotool mousemove --window "$WID" 400 20
shot_until castle '[ "$(view_colours castle)" -gt 500 ]' 20 || true
[ "$(view_colours castle)" -gt 500 ] || { keep_logs; fail "the castle's world is not drawn"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6674' "$NAME")" = 0 ] ||
    { keep_logs; fail "the ticket was not used up"; }

# The start notice, centred on (320, 410) of the interface, counts down the last 30 s.
wait_dev_within 60 '^# event: crimson begins in 30 s, 1 told'
shot_until notice '[ "$(region_change castle notice 520x30+140+497)" -gt 300 ]' 10 || true
changed=$(region_change castle notice 520x30+140+497)
echo "changed pixels where the start notice shows: $changed"
[ "$changed" -gt 300 ] || { keep_logs; fail "no start notice ($changed pixels changed)"; }

# The timer panel, 124 x 81 at (513, 348), counts the time left.
wait_dev_within 40 '^# event: crimson starts with 1 players'
shot_until panel '[ "$(region_change notice panel 155x101+641+435)" -gt 3000 ]' 10 || true
changed=$(region_change notice panel 155x101+641+435)
echo "changed pixels where the timer panel stands: $changed"
[ "$changed" -gt 3000 ] || { keep_logs; fail "no timer panel ($changed pixels changed)"; }
sleep 2
shot panel_later
ticked=$(region_change panel panel_later 155x101+641+435)
echo "changed pixels of the panel two seconds later: $ticked"
[ "$ticked" -gt 50 ] || { keep_logs; fail "the timer panel does not count down"; }

# The middle of the creature-coloured pixels of picture $1 with what $2 leaves out (see search_view)
# and the timer panel, whose orange and red the search would take for a creature: "X Y", or "none".
monster_centre() {
    search_view "$1" "$2" -fill black -draw 'rectangle 636,430 799,529' -colorspace HSL -fx "$CREATURE_HUE" \
        -channel R -separate -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, 'NF >= 3 { x += $1; y += $2; n++ } END { if (n > 30) printf "%d %d\n", x / n, y / n; else print "none" }'
}
# A kill wins the round.
for _ in $(seq 1 30); do
    dev_has '^# event: crimson ends won' && break
    shot aim
    read -r MX MY < <(monster_centre aim hero)
    # Beside the hero the monster stands where the search leaves the hero out.
    [ "$MX" != none ] || read -r MX MY < <(monster_centre aim "")
    [ "$MX" != none ] || { sleep 1; continue; }
    click_at "$MX" "$MY"
    sleep 1
done
dev_has '^# event: crimson ends won: 1 of 1 kills' || { keep_logs; fail "the round was not won"; }
# The result box, 230 x 207 at (205, 100) of the interface.
shot_until result '[ "$(region_change panel_later result 287x259+256+125)" -gt 20000 ]' 10 || true
changed=$(region_change panel_later result 287x259+256+125)
echo "changed pixels where the result box stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "no result box ($changed pixels changed)"; }
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 5000 ] || { keep_logs; fail "the reward was not stored"; }

# Home after the result's 15 s.
loads=$(dev_count '^gs C[13] F3 12')
wait_dev "^# event: crimson closes, 1 sent home"
grep "^# world: $NAME goes through gate 4 to world 0 " "$DEVLOG" || { keep_logs; fail "$NAME was not sent home"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
shot_until home '[ "$(view_colours home)" -gt 500 ]' 20 || true
keep_logs
close_client
echo "event_round: ok"
