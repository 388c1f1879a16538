#!/usr/bin/env bash
# The golden archer with a real client: a hero without a gold token talks to the archer beside the start
# and the coupon window opens; it types a coupon's twelve digits and registers it, the answer's box and
# line show and a gold token comes into the bag. Talked to again, the archer opens the hand-in window;
# its button hands the token in, the count shows one and the hero is paid. Pictures in the build
# folder's e2e_output/golden_archer.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"  # hero_with_entry_item
begin_work
fresh_run
KEEP=$BUILD/e2e_output/golden_archer
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The archer a tile east of the start, nothing else about; nothing on the ground.
only_spawns $'0\t235\t126\t125\t3\t0\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
start_devserver
read_sample_account
# A hero with only an apple in its bag: no token yet.
hero_with_entry_item Fletcher 7168 0

# Both windows stand at (450, 0) of the layout, 190 x 429; their button (Register, Hand in) is 108 x 29
# at (495, 285).
WINDOW=237x536+563+0
read -r BX BY < <(layout_point 549 299)

shot before_talk
open_npc_window "^# gold bowman: $NAME opens the coupon window" coupon ||
    { keep_logs; fail "the archer's talk opened no coupon window"; }
changed=$(region_change before_talk coupon "$WINDOW")
echo "changed pixels where the coupon window stands: $changed"
[ "$changed" -gt 20000 ] || { keep_logs; fail "no coupon window ($changed pixels changed)"; }

# The coupon box has the keys on opening.
xdotool type --delay 120 123456789014
shot_until typed '[ "$(region_change coupon typed 150x40+610+315)" -gt 100 ]' 10 ||
    { keep_logs; fail "the coupon's digits do not show in its box"; }
click_at "$BX" "$BY"
wait_dev "^# gold bowman: $NAME registers coupon 123456789014: result 0"
shot_until registered '[ "$(region_change typed registered 287x190+256+125)" -gt 8000 ]' 10 ||
    { keep_logs; fail "no answer box to the coupon"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7189' "$NAME")" = 1 ] ||
    { keep_logs; fail "the coupon's gold token is not stored"; }
# The box's OK (the box is one line high: OK at 292, 167 of the layout, 54 x 30); the coupon box keeps
# the keys, Return among them.
read -r OX OY < <(layout_point 319 182)
click_at "$OX" "$OY"
shot_until answered '[ "$(region_change registered answered 287x190+256+125)" -gt 8000 ]' 10 || true
# The answer's line under the button, light blue.
changed=$(region_change coupon answered 237x40+563+400)
echo "changed pixels where the answer line shows: $changed"
[ "$changed" -gt 100 ] || { keep_logs; fail "no answer line in the coupon window ($changed pixels changed)"; }
# Exit, 36 x 29 at (463, 392) of the layout.
read -r EX EY < <(layout_point 481 406)
click_at "$EX" "$EY"
wait_dev "^# gold bowman: $NAME closes the event window"

# With the token the archer opens the hand-in window; its button hands the token in.
shot before_hand_in
open_npc_window "^# gold bowman: $NAME opens the hand-in window" hand_in ||
    { keep_logs; fail "the archer's talk opened no hand-in window"; }
click_at "$BX" "$BY"
wait_dev "^# gold bowman: $NAME hands in a gold token, 1 in all"
xdotool mousemove --window "$WID" 400 20
# The two counts' lines, "X %d" at y 202 (tokens carried, 1 to 0) and y 245 (handed in, 0 to 1) of the
# layout: one digit each.
shot_until counted '[ "$(region_change hand_in counted 237x24+563+296)" -gt 10 ]' 10 || true
carried=$(region_change hand_in counted 237x24+563+242)
handed=$(region_change hand_in counted 237x24+563+296)
echo "changed pixels of the counts: $carried carried, $handed handed in"
[ "$handed" -gt 10 ] && [ "$carried" -gt 10 ] || { keep_logs; fail "the hand-in window's counts did not change"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7189' "$NAME")" = 0 ] ||
    { keep_logs; fail "the token was not taken"; }
[ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = 20000 ] || { keep_logs; fail "the hand-in was not paid"; }

keep_logs
close_client
echo "golden_archer: ok"
