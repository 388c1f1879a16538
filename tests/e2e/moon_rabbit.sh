#!/usr/bin/env bash
# The moon rabbits (monster type 413) stand by the hero; the player strikes them down, again as they come
# back. Each rabbit's box picks one of three looks when it comes into view, and bursts by its look as its
# fall ends: harvest figures (effect 212), the pairs 213 and 214, or New Year sweets (205).
# Pictures in the build folder's e2e_output/moon_rabbit.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/moon_rabbit
rm -rf "$KEEP"
mkdir -p "$KEEP"
# One rabbit a few steps east of the hero's tile (150,125), key 0200, that never strikes back and comes
# back two seconds after each fall: each return is a fresh look. Alone, so no blow meant for it meets another.
printf '0\t413\t152\t125\t3\t2\t0\n' >"$WORK/run/Data/Server/spawns.txt"
# No zen dropped: a click meant for a rabbit picks up no coin and walks the hero nowhere.
printf '413\t1\t8\t1\t2\t1\t0\t3000\t10\t0\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
MONSTER_STRIKES=0 WANDER_MS=0 start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Hunter 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
enter_world entered
xdotool mousemove --window "$WID" 400 20
made() { made_type_since "$REACH_START" "$1" "$2"; }
all_looks() { made effect 212 && made effect 213 && made effect 214 && made effect 205; }
# Each look comes one time in three: up to 24 falls (a look missed by all of them once in some 5000 runs).
falls=0
while ! all_looks && [ "$falls" -lt 24 ]; do
    # Back in view before it is struck again.
    [ "$falls" -eq 0 ] || wait_until '[ "$(dev_count "^# spawns: monster 0200 respawns ")" -ge "$falls" ]' 20 \
        "the rabbit did not come back"
    kill_by_clicks 0200 0 800 "$falls"
    falls=$((falls + 1))
    # Its burst at the end of the fall: the light (effect 215) of every look.
    wait_until 'made effect 215' 10 || true
done
shot burst
echo "moon rabbit effects made after $falls falls: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep -E '^effect (20[5-9]|21[0-5]) ' | sort -u | tr '\n' ' ')"
keep_logs
made effect 215 || fail "no rabbit burst (effect 215)"
made effect 212 || fail "no rabbit of the first look threw harvest figures (effect 212)"
made effect 213 && made effect 214 || fail "no rabbit of the second look threw its pairs (effects 213 and 214)"
made effect 205 || fail "no rabbit of the third look threw sweets (effect 205)"
close_client
echo "moon_rabbit: ok"
