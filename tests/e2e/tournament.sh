#!/usr/bin/env bash
# The tournament's master beside the hero in the town: a hero of level 9 who clicks him is told in a box
# that the tournament takes heroes from level 10. At level 10 the dev server asks the hero to take part;
# the client opens the question's box, Enter answers yes, and the dev server takes the hero, stored
# first, to the tournament's world, which the client loads and draws. Pictures in the
# build folder's e2e_output/tournament.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/tournament
rm -rf "$KEEP"
mkdir -p "$KEEP"
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 698
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_level_zen "$NAME" 9 0 || fail "no character $NAME to set"
enter_world low
[ "$(entered_name)" = "$NAME" ] || { keep_logs; fail "$(entered_name) entered, not $NAME"; }

# Below level 10 the master's answer is the server's text in a box.
talk_to_npc "^# tournament: $NAME is below level 10\$" "tournament master"
wait_until 'reached_anew game 243 228' 20 "the client did not take the server's text"
shot_until too_low '[ "$(region_change low too_low 288x100+256+125)" -gt 200 ]' 10 || true
[ "$(region_change low too_low 288x100+256+125)" -gt 200 ] || { keep_logs; fail "no box with the server's text"; }
reached_anew game 243 119 && { keep_logs; fail "the master asked a hero below level 10"; }
close_client
store_level_zen "$NAME" 10 0 || fail "no character $NAME to raise"
start_and_log_in
enter_world town

talk_to_npc "^# tournament: $NAME talks to the master\$" "tournament master"
wait_until 'reached_anew game 243 119' 20 "the client did not take the master's question"
# The question's box stands over the view's middle.
shot_until question '[ "$(region_change town question 288x100+256+125)" -gt 200 ]' 10 || true
[ "$(region_change town question 288x100+256+125)" -gt 200 ] || { keep_logs; fail "no question's box"; }
done=$(dev_count '^gs C1 F3 12')
xdotool key Return
wait_dev "^# tournament: $NAME enters the tournament's world 40\$"
[ "$(store_sql 'SELECT world FROM characters WHERE name = ?' "$NAME")" = 40 ] ||
    { keep_logs; fail "the store does not hold $NAME in world 40"; }
# The client loads the world of the gate's answer, then tells the server the move is done.
wait_dev_more '^gs C1 F3 12' "$done"
shot_until arena '[ "$(view_colours arena)" -gt 500 ]' 30 || true
[ "$(view_colours arena)" -gt 500 ] || { keep_logs; fail "the tournament's world is nearly blank"; }
dev_has '^# tournament: .* refused' && { keep_logs; fail "an entry was refused: $(grep '^# tournament: ' "$DEVLOG")"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "tournament: ok"
