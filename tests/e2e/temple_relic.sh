#!/usr/bin/env bash
# The Durizi Ridazi's holy item taken and carried: in a running match the hero talks to the temple's
# statue (NPC 380); the client's box runs its course and sends the talk, the dev server puts the holy
# item in the hero's bag and tells both players its carrier, and both clients hang the relic (effect 417)
# over him. When the match closes it goes back. Pictures in the build folder's e2e_output/temple_relic.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/temple.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/temple_relic
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The statue two tiles from the arrival area of temple 1 (tiles 100-102 x 120-122 of world 45).
temple_match_started $'45\t380\t101\t125\t3\t0\t0'
taken="^# temple: $NAME \(takes\|cannot take\) the holy item"
for _ in 1 2 3 4 5 6; do
    dev_has "$taken" && break
    xdotool mousemove --window "$WID" 400 20
    shot statue
    read -r MX MY < <(npc_patch_centre statue)
    [ "$MX" != none ] || continue
    click_at "$MX" "$MY"
    # The hero walks to it, the box runs ten seconds, then its talk goes.
    wait_until 'dev_has "$taken"' 30 || echo "no talk to the statue after a click at $MX,$MY"
done
wait_dev "^# temple: $NAME takes the holy item of dusk"
[ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7232' "$NAME")" = 1 ] ||
    { keep_logs; fail "the holy item is not in $NAME's bag"; }
wait_until 'made_type_since "$REACH_START" effect 417' 20 "no relic (effect 417) over the carrier"
shot carried
# The match's time runs out and its result's: the temple closes and the item goes back.
echo "clock +40000" >"$DEVCONTROL"
wait_dev '^# temple: dusk ends'
echo "clock +60000" >"$DEVCONTROL"
wait_dev "^# temple: the holy item of dusk goes back from $NAME"
wait_until '[ "$(store_sql "SELECT COUNT(*) FROM items WHERE owner = ? AND type = 7232" "$NAME")" = 0 ]' 10 \
    "the holy item stayed in $NAME's store rows"
keep_logs
close_client
echo "temple_relic: ok"
