#!/usr/bin/env bash
# Skills cast the way a player casts them, each checked by what the dev server received and what the
# client made of its answer. One new hero beside a monster that never strikes back enters as each
# class the dev server gives the skills: as class 2 with a bow whose
# skill option lends the volley it looses the volley and the two volleys the bow's volley stands for,
# chosen by the hot keys its options saved, and with a crossbow the aimed bolt, each request's tile,
# heading, target offset and key read back from the dev server's log; as class 5 it casts its two
# skills around itself and the one on itself. The reach log names the effects each made.
# Pictures in the build folder's e2e_output/skill_roads.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_roads
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Lashwright
close_client
stop_devserver

leave() {
    keep_logs
    close_client
    stop_devserver
}
# The effects, particles and ribbons the client made since the line $1 of its reach log.
# The client of this entry (its reach log lines from $SESSION on) made "$1" (kind, type, sub-type): each
# client names a type once, so a later cast of the same client shows nothing new.
SESSION=0
enter() { SESSION=$(reach_lines); enter_with_skill "$@"; }
session_made() {
    wait_until 'made_match_since "$SESSION" "$1"' 10 "" "$1" ||
        { keep_logs; fail "the client made no $1 for $2: $(made_since "$SESSION")"; }
}
# The last request of the dev server's log matching $1, its bytes alone.
request_bytes() { grep "$1" "$DEVLOG" | tail -1 | sed 's/.*\[\(.*\)\]$/\1/'; }

# Class 2, the bow's volleys: the bow in the left hand with its skill option, arrows in the right. A
# right click on the monster sends the volley chosen at the hero's own tile with its own number and
# nothing in the offset bytes, and the dev server strikes the monster with it.
volley() {
    local skill=$1 reached bytes sent
    reached=$(reach_lines)
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    cast_on_monster "^gs C[13] 1E -- \\[$bytes " ||
        { keep_logs; fail "skill $skill sent no area request: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    sent=$(request_bytes "^gs C[13] 1E -- \\[$bytes ")
    echo "skill $skill: C3 1E [$sent]; made: $(made_since "$reached")"
    [[ "$sent" =~ ^$bytes\ 96\ 7D\ ..\ 00\ 00\ (..\ ..)\ 00$ ]] ||
        { keep_logs; fail "the volley $skill's request is not at the hero's tile with empty offsets: $sent"; }
    wait_dev "^# fight: area skill $skill of slot [0-9]* at 150,125 strikes 1\$"
    # The dev server read the same: the shot went from the hero's own tile with no offsets.
    wait_dev "^# fight: shot $skill of slot [0-9]* goes from its own tile, offsets 00 00\$"
    # The arrows loosed at once, a hero not drawn with the player body.
    session_made "particle 32114 0" "the volley $skill"
    shot "volley_$skill"
}
store_sql 'INSERT INTO items (owner, place, type, level, durability, skill) VALUES (?, 1, 2048, 0, 30, 1)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
enter 2 24 30 volley
volley 24
leave
# The two volleys the bow's volley stands for: a hero who has either is not given the bow's own in its
# list, and the bow's volley shoots each under its own number. The hot keys 1 and 2 choose them.
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block 414 418)')" "$NAME"
enter 2 "414 418" 30 volleys
xdotool key 1
volley 414
xdotool key 2
volley 418
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

# The crossbow's aimed bolt (54): the crossbow in the right hand with its skill option, bolts in the
# left. Its request carries the monster's offset from the hero, two tiles east and none north,
# (2 + 8) * 16 + (0 + 8) = A8, and the heading turned half round in byte 7.
store_sql 'INSERT INTO items (owner, place, type, level, durability, skill) VALUES (?, 0, 2056, 0, 30, 1)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2055, 0, 255)' "$NAME"
reached=$(reach_lines)
enter 2 54 30 aimed
cast_on_monster '^gs C[13] 1E -- \[00 36 ' ||
    { keep_logs; fail "the aimed bolt sent no area request: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
sent=$(request_bytes '^gs C[13] 1E -- \[00 36 ')
echo "skill 54: C3 1E [$sent]; made: $(made_since "$reached")"
read -r _ _ _ _ heading offset back _ <<<"$sent"
[ "$offset" = A8 ] || { keep_logs; fail "the aimed bolt's offset byte is $offset, not A8: $sent"; }
turn=$(((16#$back - 16#$heading + 256) % 256))
[ "$turn" -ge 126 ] && [ "$turn" -le 129 ] || { keep_logs; fail "byte 7 is not the heading turned half round: $sent"; }
[[ "$sent" =~ ^00\ 36\ 96\ 7D\ .*\ 00$ ]] || { keep_logs; fail "the aimed bolt's request is not at the hero's tile: $sent"; }
wait_dev '^# fight: area skill 54 of slot [0-9]* at 150,125 strikes 1$'
# The dev server read the bolt's aim as the monster's tile and its heading as turned half round.
wait_dev '^# fight: shot 54 of slot [0-9]* goes from its own tile, aimed +2,+0 at monster 0200, its heading turned by 12[6-9]$'
session_made "particle 32114 0" "the aimed bolt"
shot aimed_54
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"

# Class 5: the two skills cast around the hero (221, 222) go out at its tile with no target and no
# serial, the one on the hero (469) names the hero's own key; hot keys 1 to 3 choose them and a right
# click on the grass beside the hero casts each.
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block 221 222 469)')" "$NAME"
enter 5 "221 222 469" 30 summoner
key=1
for skill in 221 222 469; do
    reached=$(reach_lines)
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    pattern="^gs C[13] \\(19\\|1E\\) -- \\[$bytes "
    xdotool key "$key"
    key=$((key + 1))
    # A click while the cast pose of the skill before still plays is passed over: the player clicks again.
    cast=$(dev_count "$pattern")
    for try in 1 2 3 4; do
        right_click_at 330 330
        xdotool mousemove --window "$WID" 400 20
        wait_until '[ "$(dev_count "$1")" -gt "$2" ]' 4 "" "$pattern" "$cast" && break
    done
    wait_dev_more "$pattern" "$cast"
    sent=$(request_bytes "$pattern")
    echo "skill $skill: [$sent]; made: $(made_since "$reached")"
    if [ "$skill" = 469 ]; then
        [[ "$sent" =~ ^01\ D5\ (..\ ..)$ ]] && [ "${BASH_REMATCH[1]}" != "02 00" ] && [ "${BASH_REMATCH[1]}" != "FF FF" ] ||
            { keep_logs; fail "the veil did not go out on the hero's own key: $sent"; }
        dev_has "^gs C[13] 19 -- \\[01 D5 " || { keep_logs; fail "the veil went out as an area skill: $sent"; }
    else
        [[ "$sent" =~ ^$bytes\ 96\ 7D\ ..\ 00\ 00\ FF\ FF\ 00$ ]] && dev_has "^gs C[13] 1E -- \\[$bytes " ||
            { keep_logs; fail "skill $skill did not go out around the hero's tile with no target and no serial: $sent"; }
    fi
    # What the client made of the cast and the dev server's answer to it.
    case $skill in
        221) session_made "effect 439 1" "skill 221" ;;
        469) session_made "effect 218 0" "skill 469" ;;
    esac
    shot "summoner_$skill"
done
leave
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

echo "effects made: $(grep '^\(effect\|particle\|ribbon\) ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"
echo "skill_roads: ok"
