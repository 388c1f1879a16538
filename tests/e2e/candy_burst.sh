#!/usr/bin/env bash
# A hero shown as the lantern figure (the figure ring, monster type 373) and wearing the snowman ring
# says the snowman ring's word (text 2228) in chat: it dances one of the ring's two dances (request 9C
# or 9D), sparks fly at its turns, and at the dance's height it bursts into candy (effect 249), which
# scatters its sweets (effects 250 to 254). Pictures in the build folder's e2e_output/candy_burst.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/candy_burst
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
raise_character 1 Candyman 6
NAME=$(stored_characters "$ACCOUNT" | head -1)
# An open field of the town, away from its NPCs and gates.
store_place "$NAME" 0 180 180 3 || fail "no character $NAME to place"
# The figure ring (group 13, index 68) on the left ring place, the snowman ring (index 40) on the right.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6724, 0, 50)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 11, 6696, 0, 50)' "$NAME"
start_and_log_in
xdotool windowfocus --sync "$WID"
enter_world festival
wait_dev "^# world: $NAME is shown to slot [0-9]* as monster type 373\$"

made() { made_type_since "$REACH_START" "$1" "$2"; }
CANDIES="effect:249 effect:250 effect:251 effect:252 effect:253 effect:254"
# Each burst throws 24 sweets, each one of eight picks (250 to 255): the dance is started again, a step
# away first, until every sweet has been seen.
dances=0
for try in $(seq 1 12); do
    [ -n "$(missing_since "$REACH_START" $CANDIES)" ] || break
    if [ $((try % 2)) = 1 ]; then click_ground "$WID" 330 330 "$NAME"; else click_ground "$WID" 470 270 "$NAME"; fi
    before=$(dev_count '^gs C1 18 ')
    open_chat_input
    xdotool type --delay 40 "snowfall"
    xdotool key Return
    wait_until '[ "$(dev_count "^gs C1 18 ")" -gt "$before" ]' 10 || continue
    dances=$((dances + 1))
    echo "dance $dances: request $(grep '^gs C1 18 ' "$DEVLOG" | tail -1 | sed 's/.*\[.. \(..\)\].*/\1/')"
    # The burst comes some forty turns into the dance.
    wait_until '[ -z "$(missing_since "$REACH_START" $CANDIES)" ]' 40 || true
    [ -f "$KEEP/burst.png" ] || shot burst
done
echo "dances: $dances in $try lines"
echo "candy effects made: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep -E '^effect 2(49|5[0-5]) ' | sort -u | tr '\n' ' ')"
keep_logs
[ -z "$(missing_since "$REACH_START" $CANDIES)" ] || fail "the dances did not make: $(missing_since "$REACH_START" $CANDIES)"
close_client
echo "candy_burst: ok"
