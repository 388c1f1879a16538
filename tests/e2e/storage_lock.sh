#!/usr/bin/env bash
# The warehouse lock with a real client: at the warehouse keeper the hero locks the warehouse (its PIN
# on two key pads, the second checked against the first, then the lock's password); the lock is in the
# store. At the next opening the warehouse is locked: a withdrawal asks for the PIN on a key pad; a
# wrong PIN is refused with the game's box and nothing comes out; the right PIN opens the lock and the
# pending withdrawal is paid. The key pads deal their digits anew each time: a digit's key is found by
# its picture on the first pad. Pictures in the build folder's e2e_output/storage_lock.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/storage_lock
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The warehouse keeper alone, a tile east of the town's start tile; no timed event on the way. The
# account's warehouse holds an apple and 1000 zen, so it may be locked.
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 240
store_sql 'UPDATE characters SET x = 125, y = 125'
store_sql 'INSERT INTO storage (account, cell, type, level, durability) VALUES (?, 0, 7168, 0, 1)' "$ACCOUNT"
store_sql 'UPDATE accounts SET storage_zen = 1000 WHERE name = ?' "$ACCOUNT"
close_client
start_and_log_in
enter_world world
NAME=$(entered_name)

# The window at (260, 0): its deposit, withdraw and lock buttons 36 x 29 from (13, 390), 37 apart.
WITHDRAW_BUTTON=$(layout_point $((260 + 50 + 18)) $((390 + 14)))
LOCK_BUTTON=$(layout_point $((260 + 87 + 18)) $((390 + 14))) LOCK_PICTURE=45x36+433+487
# A key pad, 230 x 252 at (205, 100): ten keys 32 x 32 from (228, 180), five a row, 37 apart; its OK
# button 54 x 30 at (235, 302); the stars of the digits typed in the bar at (294, 155), 52 x 18.
PAD_BOX=288x315+256+125 PAD_BAR=65x23+367+193
pad_key() { layout_point $((228 + 37 * ($1 % 5) + 16)) $((180 + 37 * ($1 / 5) + 16)); }
PAD_OK=$(layout_point 262 317)
away() { xdotool mousemove --window "$WID" 400 20; }
# The digit pictures of the ten keys of pad picture $1, softened: the keys stand at fractions of a
# window pixel, each column at its own, so a digit is never drawn twice alike to the pixel.
crop_keys() {
    local i
    for i in 0 1 2 3 4 5 6 7 8 9; do
        convert "$KEEP/$1.png" -crop "40x40+$(((228 + 37 * (i % 5)) * 5 / 4))+$(((180 + 37 * (i / 5)) * 5 / 4))" \
            +repage -colorspace Gray -blur 0x1.2 "$WORK/key_$1_$i.png"
        convert "$WORK/key_$1_$i.png" -crop 30x30+5+5 +repage "$WORK/digit_$1_$i.png"
    done
}
# The key of pad picture $2 that shows the digit of key $3 of pad picture $1. Every digit of the first
# pad is found in every key of the second (wherever it stands to a pixel or two), and the best pairs
# are taken first, each key once: two digits alike in a blurred picture (2 and 7) are told apart by
# the digit that fits the other key better.
same_key() {
    local pairs=$WORK/pairs_$1_$2 i j n
    if [ ! -f "$pairs" ]; then
        local -A first_taken=() second_taken=()
        for i in 0 1 2 3 4 5 6 7 8 9; do
            for j in 0 1 2 3 4 5 6 7 8 9; do
                n=$(compare -metric RMSE -subimage-search "$WORK/key_$2_$j.png" "$WORK/digit_$1_$i.png" null: 2>&1 || true)
                n=${n%% *} n=${n%%.*}
                echo "$n $i $j"
            done
        done | sort -n > "$WORK/scores_$1_$2"
        while read -r n i j; do
            [ -z "${first_taken[$i]:-}" ] && [ -z "${second_taken[$j]:-}" ] || continue
            first_taken[$i]=1 second_taken[$j]=1
            echo "$i $j"
        done < "$WORK/scores_$1_$2" > "$pairs"
    fi
    awk -v k="$3" '$1 == k { print $2 }' "$pairs"
}
# A fresh pad (no stars in its bar) in picture $1, drawn over what picture $2 showed.
pad_open() {
    [ "$(region_change "$2" "$1" "$PAD_BOX")" -gt 20000 ] && [ "$(region_change pad_set "$1" "$PAD_BAR")" -lt 30 ]
}
# The keys $2... pressed on the pad, its stars shown in picture $1, then its OK.
type_pin() {
    local shot=$1 key
    shift
    for key in "$@"; do click_at $(pad_key "$key"); done
    away
    shot_until "$shot" '[ "$(region_change pad_set "$shot" "$PAD_BAR")" -gt 30 ]' 10 ||
        { keep_logs; fail "the key pad shows no stars for the digits typed"; }
    click_at $PAD_OK
}
# The OK buttons of the amount box (one line of text) at (235, 183), of the password box (two lines) at
# (235, 198), of a common box of one line at (290, 167).
AMOUNT_OK=$(layout_point 262 198) INPUT_OK=$(layout_point 262 213) NOTICE_OK=$(layout_point 319 182)
# The amount box's 100 zen, withdrawn.
withdraw() {
    click_at $WITHDRAW_BUTTON
    client_worked "$CLOCK_TICKS"
    xdotool windowfocus --sync "$WID"
    xdotool type --delay 60 100
    click_at $AMOUNT_OK
}

LOCKS=$(reach_count game 131 -1)
talk_to_npc "^# storage: $NAME opens the warehouse" "warehouse keeper"
# The lock state's message reached its handler, and the warehouse window (8) is drawn.
wait_reach_more game 131 -1 "$LOCKS"
wait_until 'reached_anew window 8 -1' 10 "the warehouse window was not drawn"
away
shot warehouse

# The lock button opens the first PIN pad: its four corner keys, the digits they show; then the second pad, dealt
# anew, takes the same digits; then the password box takes the lock's password.
click_at $LOCK_BUTTON
away
shot_until pad_set '[ "$(region_change warehouse pad_set "$PAD_BOX")" -gt 20000 ]' 10 ||
    { keep_logs; fail "the lock button opened no key pad"; }
echo "changed pixels where the PIN pad stands: $(region_change warehouse pad_set "$PAD_BOX")"
crop_keys pad_set
type_pin pad_set_typed 0 4 5 9
away
shot_until pad_check 'pad_open pad_check warehouse' 10 || { keep_logs; fail "no second PIN pad"; }
crop_keys pad_check
type_pin pad_check_typed $(same_key pad_set pad_check 0) $(same_key pad_set pad_check 4) \
    $(same_key pad_set pad_check 5) $(same_key pad_set pad_check 9)
away
shot_until password '[ "$(region_change pad_check_typed password "$PAD_BOX")" -gt 3000 ]' 10 ||
    { keep_logs; fail "the second PIN pad gave way to no password box"; }
xdotool windowfocus --sync "$WID"
xdotool type --delay 60 oak
click_at $INPUT_OK
wait_dev "^# storage: $NAME locks the warehouse"
[ "$(store_sql 'SELECT count(*) FROM storage_locks WHERE account = ?' "$ACCOUNT")" = 1 ] ||
    { keep_logs; fail "the store holds no lock of the account"; }
# The answer gives the lock button its locked picture.
away
shot_until locked '[ "$(region_change warehouse locked "$LOCK_PICTURE")" -gt 100 ]' 10 ||
    { keep_logs; fail "the lock button shows no lock"; }

# The next opening is locked: the withdrawal asks for the PIN on a pad of its own. (talk_to_npc takes
# the first opening's line for its answer: the keeper is clicked until one more opening is logged.)
close_by_escape '^gs C[13] 82'
OPENS=$(dev_count "^# storage: $NAME opens the warehouse")
xdotool mousemove --window "$WID" 100 500
for _ in 1 2 3 4 5 6; do
    shot aim
    read -r MX MY < <(npc_centre aim)
    [ "$MX" = none ] || click_at "$MX" "$MY"
    wait_until '[ "$(dev_count "$1")" -gt "$OPENS" ]' 6 "" "^# storage: $NAME opens the warehouse" && break
done
[ "$(dev_count "^# storage: $NAME opens the warehouse")" -gt "$OPENS" ] ||
    { keep_logs; fail "the second talk to the warehouse keeper was not answered"; }
# The warehouse window stands as it stood when it was locked.
away
shot_until reopened '[ "$(region_change locked reopened 237x536+325+0)" -lt 3000 ]' 10 ||
    { keep_logs; fail "the warehouse window did not open again, locked"; }
withdraw
away
shot_until pin_pad 'pad_open pin_pad reopened' 10 || { keep_logs; fail "the locked warehouse's withdrawal opened no PIN pad"; }
echo "changed pixels where the PIN pad stands: $(region_change reopened pin_pad "$PAD_BOX")"
dev_has "^# storage: $NAME withdraws" && { keep_logs; fail "zen came out of the locked warehouse"; }
# A wrong PIN, the first digit four times: the refusal's box (text 440) stands where the pad stood.
crop_keys pin_pad
first=$(same_key pad_set pin_pad 0)
type_pin pin_pad_wrong "$first" "$first" "$first" "$first"
wait_dev "^# storage: $NAME types a wrong PIN (1 of 5)"
away
shot_until refusal '[ "$(region_change pin_pad_wrong refusal "$PAD_BOX")" -gt 3000 ] && [ "$(region_change reopened refusal "$PAD_BOX")" -gt 3000 ]' 10 ||
    { keep_logs; fail "the wrong PIN showed no refusal"; }
echo "changed pixels where the refusal box stands: $(region_change reopened refusal "$PAD_BOX")"
[ "$(store_sql 'SELECT storage_zen FROM accounts WHERE name = ?' "$ACCOUNT")" = 1000 ] ||
    { keep_logs; fail "zen came out at a wrong PIN"; }
click_at $NOTICE_OK
away
shot_until refusal_closed '[ "$(region_change reopened refusal_closed "$PAD_BOX")" -lt 3000 ]' 10 ||
    { keep_logs; fail "the refusal's box did not close"; }

# The right PIN opens the lock, and the pending withdrawal goes out after the answer.
withdraw
away
shot_until pin_pad_again 'pad_open pin_pad_again reopened' 10 || { keep_logs; fail "the second withdrawal opened no PIN pad"; }
crop_keys pin_pad_again
type_pin pin_pad_right $(same_key pad_set pin_pad_again 0) $(same_key pad_set pin_pad_again 4) \
    $(same_key pad_set pin_pad_again 5) $(same_key pad_set pin_pad_again 9)
wait_dev "^# storage: $NAME opens the warehouse's lock"
wait_dev "^# storage: $NAME withdraws 100 zen"
[ "$(store_sql 'SELECT storage_zen FROM accounts WHERE name = ?' "$ACCOUNT")" = 900 ] ||
    { keep_logs; fail "the opened warehouse did not pay the withdrawal"; }
away
shot opened
keep_logs
close_client
echo "storage_lock: ok"
