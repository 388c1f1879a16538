#!/usr/bin/env bash
# A round of the keep with a real client, entered by its sigil: in the town the hero uses the sigil from
# the bag while the keep is closed, and the wait box tells how long until it opens; its OK asks to go in
# and the refusal shows. The operator opens the keep; the sigil's use now shows the open box with the
# places taken, and its OK takes the hero into the keep's world 18, the sigil used up; the start notice
# shows, then the timer panel; a kill wins the round and its result box shows; then the hero is sent
# home to the town, paid. Pictures in the build folder's e2e_output/event_entry.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/event_entry
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A herald of no event by the start (the town's look), one weak monster beside the keep's arrival
# tiles. The keep opens 60 s (its notice 30 s before the start), runs 120 s, shows its result 15 s; a
# kill wins 6,000 zen.
event_sample $'0\t237\t126\t125\t3\t0\t0' $'18\t0\t97\t122\t3\t3\t0' \
    $'storm\t5\t18\t1\t15\t400\t0\t48\t4\t100\t60\t120\t15\t1\t6000'
# The keep's schedule (id 5) starts only half a day from now: a run that met one of its sample start
# times found it open where the script wants it closed.
TIMES=$WORK/run/Data/Server/event_times.txt
{ grep -v $'^5\t' "$TIMES"; printf '5\t-1\t%d\t0\t1147\n' $(((10#$(date +%H) + 12) % 24)); } >"$WORK/times.txt"
mv "$WORK/times.txt" "$TIMES"
start_devserver
read_sample_account
# A hero of the keep's levels with the first keep's sigil in bag cell 0 and a mount (6658) in the last.
ENTRY_MOUNT=6658 hero_with_entry_item Stormward 6685 1

# The common box of the interface, 230 wide at (205, 100), two or three lines high.
BOX=287x190+256+125
# The bag opens with I; the right button on cell 0 uses the sigil, and the box of the answer shows.
use_sigil() {
    # Named: the checks run inside shot_until, whose own $1 is its picture.
    local sigil_box=$1 asked
    asked=$(dev_count "^# event: $NAME asks when storm lets in")
    xdotool mousemove --window "$WID" 400 20
    shot "before_$sigil_box"
    xdotool key i
    shot_until "bag_$sigil_box" '[ "$(region_change "before_$sigil_box" "bag_$sigil_box" 237x536+563+0)" -gt 20000 ]' 10 ||
        { keep_logs; fail "the bag did not open"; }
    right_click_at $(layout_point 475 210)
    wait_dev_more "^# event: $NAME asks when storm lets in" "$asked"
    xdotool mousemove --window "$WID" 400 20
    see_changed "$sigil_box" "bag_$sigil_box" "$BOX" 8000 "$sigil_box box"
}

# Closed: the answer names the wait until the keep's next start time.
use_sigil wait_box
dev_last "^# event: $NAME asks when storm lets in" | grep -v ': 0 s$' || { keep_logs; fail "the closed keep said it lets in"; }
grep -q '^gs C[13] 91 -- \[04 01\]' "$DEVLOG" || { keep_logs; fail "the sigil's use asked nothing of the keep"; }
# OK asks to go in, and the keep, closed, refuses.
xdotool key Return
wait_dev "^# event: entry of slot [0-9]* to keep 1 refused: not open for entry"
shot_until refused '[ "$(region_change bag_wait_box refused "$BOX")" -gt 8000 ]' 10 || true
xdotool key Return
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6685' "$NAME")" = 1 ] ||
    { keep_logs; fail "the refused entry took the sigil"; }

# Open: the box says so and counts the places taken; its OK takes the hero in.
echo "event storm start" >"$DEVCONTROL"
wait_dev "^# event: storm opens for entry"
use_sigil open_box
dev_has "^# event: $NAME asks when storm lets in: 0 s$" || { keep_logs; fail "the open keep was not said to be open"; }
loads=$(dev_count '^gs C[13] F3 12')
xdotool key Return
wait_dev "^# event: $NAME enters storm"
grep "^# world: $NAME goes through gate 48 to world 18 " "$DEVLOG" ||
    { keep_logs; fail "$NAME did not arrive at gate 48 of world 18"; }
wait_dev_more '^gs C[13] F3 12' "$loads"
xdotool mousemove --window "$WID" 400 20
shot_until keep '[ "$(view_colours keep)" -gt 500 ]' 20 || true
[ "$(view_colours keep)" -gt 500 ] || { keep_logs; fail "the keep's world is not drawn"; }
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6685' "$NAME")" = 0 ] ||
    { keep_logs; fail "the sigil was not used up"; }

see_start_notice storm 60 keep
see_timer_panel storm
# No mount goes on in the keep.
pet_slot_refuses keep_bag 63 "the mount in the keep"
click_at $BAG_BUTTON
win_and_see_result storm panel 6000

sent_home storm
keep_logs
close_client
echo "event_entry: ok"
