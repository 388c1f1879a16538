#!/usr/bin/env bash
# A round of the square with a real client: the operator opens it; the hero talks to its herald beside
# the start and the square's entry window opens; the first stage's button takes its invitation in, and
# the hero arrives in the square's world 9; the start notice counts down at the bottom of the view; the
# hero's kill is counted, and at the round's end its ranking box shows; then the hero is sent home to the
# town, paid. Pictures in the build folder's e2e_output/event_square.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/event_square
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The herald a tile east of the start; one weak monster beside the square's arrival tiles; nothing on
# the ground. The square opens 45 s (its notice 30 s before the start), runs 40 s, shows its ranking
# 15 s; a kill earns 3,000 zen.
SERVER_DATA=$WORK/run/Data/Server
only_spawns $'0\t245\t126\t125\t3\t0\t0' $'9\t0\t117\t122\t3\t3\t0'
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
# The square's monster drops nothing, so that the hero's zen is the bonus alone.
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 0 { $10 = 0; $14 = 0 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
{
    grep '^#' "$SERVER_DATA/events.txt"
    printf 'ashen\t6\t9\t1\t15\t130\t245\t47\t4\t10\t45\t40\t15\t1\t3000\n'
} >"$WORK/events.txt"
mv "$WORK/events.txt" "$SERVER_DATA/events.txt"
wait_dev_within() {
    local end=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$end" ] && ! dev_has "$2"; do sleep 0.5; done
    wait_dev "$2"
}
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Ashgrove 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
close_client
# A hero of the first stage's levels with only an invitation to any square in its bag, in the first cell.
store_level_zen "$NAME" 20 0 || fail "no character $NAME to raise"
store_sql 'DELETE FROM items WHERE owner = ? AND place >= 12' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 12, 7187, 0, 1)' "$NAME"
start_and_log_in
enter_world town

echo "event ashen start" >"$DEVCONTROL"
wait_dev '^# event: ashen opens for entry'
shot before_talk
talk_to_npc "^# event: $NAME talks to the herald of ashen" "herald"
# The entry window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
shot_until entry '[ "$(region_change before_talk entry 237x536+563+0)" -gt 20000 ]' 10 || true
changed=$(region_change before_talk entry 237x536+563+0)
echo "changed pixels where the entry window stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "the herald's talk opened no entry window ($changed pixels changed)"; }

# The first stage's button (levels 15 to 130), 180 x 29 at (456, 155).
loads=$(dev_count '^gs C[13] F3 12')
read -r BX BY < <(layout_point 546 169)
click_at "$BX" "$BY"
wait_dev "^# event: $NAME enters ashen"
grep "^# world: $NAME goes through gate 47 to world 9 " "$DEVLOG" || { keep_logs; fail "$NAME did not arrive at the square's gate"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
xdotool mousemove --window "$WID" 400 20
shot_until square '[ "$(view_colours square)" -gt 500 ]' 20 || true
[ "$(view_colours square)" -gt 500 ] || { keep_logs; fail "the square's world is not drawn"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7187' "$NAME")" = 0 ] ||
    { keep_logs; fail "the invitation was not used up"; }

# The start notice, centred on (320, 410) of the interface, counts down the last 30 s.
wait_dev_within 45 '^# event: ashen begins in 30 s, 1 told'
shot_until notice '[ "$(region_change square notice 520x30+140+497)" -gt 300 ]' 10 || true
changed=$(region_change square notice 520x30+140+497)
echo "changed pixels where the start notice shows: $changed"
[ "$changed" -gt 300 ] || { keep_logs; fail "no start notice ($changed pixels changed)"; }
sleep 2
shot notice_later
ticked=$(region_change notice notice_later 520x30+140+497)
echo "changed pixels of the notice two seconds later: $ticked"
[ "$ticked" -gt 20 ] || { keep_logs; fail "the start notice does not count down"; }

# The middle of the creature-coloured pixels of picture $1 with what $2 leaves out: "X Y", or "none".
monster_centre() {
    search_view "$1" "$2" -colorspace HSL -fx "$CREATURE_HUE" -channel R -separate -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, 'NF >= 3 { x += $1; y += $2; n++ } END { if (n > 30) printf "%d %d\n", x / n, y / n; else print "none" }'
}
wait_dev_within 35 '^# event: ashen starts with 1 players'
for _ in $(seq 1 30); do
    dev_has '^# fight: monster [0-9A-F]* killed by slot ' && break
    shot aim
    read -r MX MY < <(monster_centre aim hero)
    [ "$MX" != none ] || read -r MX MY < <(monster_centre aim "")
    [ "$MX" != none ] || { sleep 1; continue; }
    click_at "$MX" "$MY"
    sleep 1
done
dev_has '^# fight: monster [0-9A-F]* killed by slot ' || { keep_logs; fail "the square's monster was not killed"; }
shot killed

# The ranking box in the middle of the interface once the round's time is out.
wait_dev_within 45 "^# event: ashen ends: 1 players ranked, $NAME first with 1 kills"
shot_until result '[ "$(region_change killed result 287x330+256+100)" -gt 20000 ]' 10 || true
changed=$(region_change killed result 287x330+256+100)
echo "changed pixels where the ranking box stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "no ranking box ($changed pixels changed)"; }
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 3000 ] || { keep_logs; fail "the bonus was not stored"; }

# Home after the ranking's 15 s.
loads=$(dev_count '^gs C[13] F3 12')
wait_dev_within 20 "^# event: ashen closes, 1 sent home"
grep "^# world: $NAME goes through gate 4 to world 0 " "$DEVLOG" || { keep_logs; fail "$NAME was not sent home"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
shot_until home '[ "$(view_colours home)" -gt 500 ]' 20 || true
keep_logs
close_client
echo "event_square: ok"
