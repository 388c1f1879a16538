#!/usr/bin/env bash
# The festival monsters stand by the hero; the player strikes them down one by one. Each New Year pouch
# (monster type 365) bursts as it falls: gold (effect 211) and now and then one of the New Year sweets,
# which the pouch picks as its fall begins (effects 205 to 210). The snowman (type 477) falls apart:
# its body and its head tumble away (effects 1109 and 1108).
# Pictures in the build folder's e2e_output/festival_monsters.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/festival_monsters
rm -rf "$KEEP"
mkdir -p "$KEEP"
# Weak monsters that never strike back and come back only after the script: five pouches a few steps
# east of the hero's tile (150,125), keys 0200 to 0204, and a snowman on the tile west of it, key 0205,
# the only creatures in view. Each pouch picks its sweet at random: five falls show a few of the six.
for at in "365 152 123" "365 152 125" "365 152 127" "365 154 124" "365 154 126" "477 149 125"; do
    printf '0\t%s\t%s\t%s\t3\t600\t0\n' ${at}
done >"$WORK/run/Data/Server/spawns.txt"
# No zen dropped: a click meant for a monster picks up no coin and walks the hero nowhere.
for type in 365 477; do printf '%s\t1\t8\t1\t2\t1\t0\t3000\t10\t0\t0\t0\t0\t0\n' "$type"; done \
    >"$WORK/run/Data/Server/monsters.txt"
MONSTER_STRIKES=0 WANDER_MS=0 start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Reveller 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
enter_world entered
xdotool mousemove --window "$WID" 400 20
# Whether this run's client made a (kind $1, type $2) of any sub-type.
made() { made_type_since "$REACH_START" "$1" "$2"; }
sweets() {
    local t n=0
    for t in 205 206 207 208 209 210; do made effect "$t" && n=$((n + 1)); done
    echo "$n"
}
# The snowman first, within the hero's reach on its west (the left half of the view), then the pouches.
kill_by_clicks 0205 0 400
wait_until 'made effect 1108 && made effect 1109' 10 || true
for key in 0200 0201 0202 0203 0204; do
    kill_by_clicks "$key" 0 800
    wait_until 'made effect 211' 10 || true
done
shot burst
echo "festival monster effects made: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep -E '^effect (2(0[5-9]|1[01])|110[89]) ' | sort -u | tr '\n' ' ')"
keep_logs
made effect 211 || fail "no pouch burst into gold (effect 211)"
[ "$(sweets)" -gt 0 ] || fail "no pouch threw a sweet (effects 205 to 210)"
made effect 1108 && made effect 1109 || fail "the snowman did not fall apart (effects 1108 and 1109)"
close_client
echo "festival_monsters: ok"
