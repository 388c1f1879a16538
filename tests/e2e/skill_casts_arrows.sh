#!/usr/bin/env bash
# The arrows of every bow, or, run as skill_casts_bolts.sh (which sources this file), the bolts of every
# crossbow: one new archer (class 2) beside a monster that never strikes back enters with each shooting
# weapon in its hand (a bow in the left with arrows in the right, a crossbow in the right with bolts in
# the left) and strikes the monster with the left button, as a player attacks: each weapon looses its
# own arrow or bolt, which the reach log names. Pictures in the build folder's e2e_output/<script>.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
SCRIPT=$(basename "$0" .sh)
KEEP=$BUILD/e2e_output/$SCRIPT
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many shots, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
if [ "$SCRIPT" = skill_casts_bolts ]; then log_in_first_character Boltwright; else log_in_first_character Fletchwren; fi
close_client
stop_devserver

# The weapon $1 in the hand $2 (0 right, 1 left), the ammunition $3 in the other: the archer enters
# and clicks the monster until the client makes the effect $4 (the shot's own, sub-type 0).
shoots() {
    local weapon=$1 hand=$2 ammunition=$3 effect=$4 session try mx my
    store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"
    store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, ?, ?, 0, 30)' "$NAME" "$hand" "$weapon"
    store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, ?, ?, 0, 255)' "$NAME" $((1 - hand)) "$ammunition"
    session=$(wc -l <"$VASK_REACH_LOG")
    enter_with_skill 2 "" 30 "weapon_$weapon"
    for try in 1 2 3 4 5 6; do
        shot "aim_${weapon}_$try"
        read -r mx my < <(creature_centre "aim_${weapon}_$try")
        [ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
        click_at "$mx" "$my"
        xdotool mousemove --window "$WID" 400 20
        wait_until 'made_match_since "$1" "effect $2 0"' 4 "" "$session" "$effect" && break
    done
    made_match_since "$session" "effect $effect 0" ||
        { keep_logs; fail "weapon $weapon loosed no effect $effect: $(tail -n "+$((session + 1))" "$VASK_REACH_LOG" | grep '^effect ' | sort -u | tr '\n' ' ')"; }
    echo "weapon $weapon loosed effect $effect"
    shot "shot_$weapon"
    keep_logs
    close_client
    stop_devserver
}

ARROWS=2063 BOLTS=2055
if [ "$SCRIPT" = skill_casts_bolts ]; then
    # Crossbows (right hand) and their bolts.
    for row in 2057:267 2058:271 2059:269 2060:268 2061:274 2064:294 2066:321 2067:324; do
        shoots "${row%%:*}" 0 "$BOLTS" "${row#*:}"
    done
else
    # Bows (left hand) and the arrows they loose.
    for row in 2050:270 2054:272 2065:295 2068:335 2069:296 2070:297 2071:298 2072:509; do
        shoots "${row%%:*}" 1 "$ARROWS" "${row#*:}"
    done
fi
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"
echo "$SCRIPT: ok"
