#!/usr/bin/env bash
# A hero wearing the ring of carols is shown as the Christmas girl. The player says the ring's word
# (text 2243) in chat, again after each dance: the hero dances one of the ring's two dances and a little
# figure springs up beside it in snow and sparkles, with tumbling presents. The throwing dance tosses
# the holiday sweets (effects 201 to 204) from over the hero's head; the turning dance sets the festive
# figure (effect 200) and its glow over the little figure and lets snow flakes fall from the hero.
# Pictures in the build folder's e2e_output/festival_figures.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/festival_figures
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
raise_character 1 Caroler 6
NAME=$(stored_characters "$ACCOUNT" | head -1)
# An open field of the town, away from its NPCs and gates.
store_place "$NAME" 0 180 180 3 || fail "no character $NAME to place"
# The ring of carols (group 13, index 41) on the left ring place.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 10, 6697, 0, 50)' "$NAME"
start_and_log_in
xdotool windowfocus --sync "$WID"
enter_world festival
wait_dev "^# world: $NAME is shown to slot [0-9]* as monster type 374\$"

# Whether this run's client made a (kind $1, type $2) of any sub-type.
made() { made_type_since "$REACH_START" "$1" "$2"; }
WANTED="effect:200 effect:201 effect:202 effect:203 effect:204 effect:255 particle:32257 particle:32308 particle:32309"
# A dance sends one action request and plays on until the hero does something else: a step away ends
# it, and the word said again starts the next, one of the two at random. The throwing dance (requests
# 9E to A0) picks three of the four sweets each round, so it is watched for some rounds; the turning
# dance (A1 to A3) makes its figure and snow at once.
THROWN="effect:201 effect:202 effect:203 effect:204"
TURNED="effect:200 particle:32257 particle:32309"
missing_of() {
    local w out=""
    for w in $1; do made "${w%:*}" "${w#*:}" || out="$out $w"; done
    echo "${out# }"
}
missing() { missing_of "$WANTED"; }
dances=0
for try in $(seq 1 12); do
    [ -n "$(missing)" ] || break
    # A step to one side or the other, a tile or two from where the hero stands.
    if [ $((try % 2)) = 1 ]; then click_ground "$WID" 330 330 "$NAME"; else click_ground "$WID" 470 270 "$NAME"; fi
    before=$(dev_count '^gs C1 18 ')
    open_chat_input
    xdotool type --delay 40 "carols"
    xdotool key Return
    wait_until '[ "$(dev_count "^gs C1 18 ")" -gt "$before" ]' 10 || continue
    dances=$((dances + 1))
    code=$(grep '^gs C1 18 ' "$DEVLOG" | tail -1 | sed 's/.*\[.. \(..\)\].*/\1/')
    case "$code" in
        9E|9F|A0) dance=THROWN ;;
        *) dance=TURNED ;;
    esac
    echo "dance $dances: request $code"
    wait_until '[ -z "$(missing_of "${!dance}")" ]' 20 || true
    [ -f "$KEEP/dance_$dance.png" ] || shot "dance_$dance"
done
echo "dances: $dances in $try lines"
echo "festival effects made: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep -E '^(effect 2[0-5][0-9]|particle 3225[0-9]|particle 3230[89]) ' | sort -u | tr '\n' ' ')"
keep_logs
[ -z "$(missing)" ] || fail "the dances did not make: $(missing)"
close_client
echo "festival_figures: ok"
