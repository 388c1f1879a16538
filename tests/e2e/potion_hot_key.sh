#!/usr/bin/env bash
# A potion on a quick slot in a fight: the new hero's healing draught is bound to R from the inventory
# (Ctrl+R over it), the R slot shows the potions' count; a monster beside the hero strikes, R drinks:
# the use reaches the dev server, the life gauge fills again and the slot's count falls. Pictures in
# the build folder's e2e_output/potion_hot_key.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/potion_hot_key
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The monster beside the hero strikes a few points every two seconds, slow enough for the hero to
# live through the binding.
enter_beside_monster Mossgather $'0\t2\t1\t3\t5\t1\t0\t2000\t30\t12\t0\t0\t0\t0' entered

# Bound: Ctrl+R over the draught in the open inventory puts the healing potions on the R slot.
bind_draught_to_r entered bound

# Struck: the gauge has lost some of its red.
full=$(life_red entered)
shot_until struck '[ "$(life_red struck)" -lt $((full - 40)) ]' 30 || true
struck_red=$(life_red struck)
echo "red of the life gauge: $full on entering, $struck_red struck"
[ "$struck_red" -lt $((full - 40)) ] || { keep_logs; fail "the monster's strikes did not empty the life gauge in part"; }

# R drinks: the dev server answers the use, the gauge fills again, the count falls.
xdotool key r
wait_dev "^# world: $NAME drinks item 7171: life [0-9]*, mana "
shot_until drank '[ "$(life_red drank)" -gt $((struck_red + 40)) ]' 10 || true
drank_red=$(life_red drank)
echo "red of the life gauge after the draught: $drank_red"
[ "$drank_red" -gt $((struck_red + 40)) ] || { keep_logs; fail "the life gauge did not fill again after R"; }
count_n=$(region_change bound drank "$R_SLOT")
echo "the R slot changed by $count_n pixels with the use"
[ "$count_n" -gt 5 ] || { keep_logs; fail "the R slot's count did not fall with the use"; }

# Held back: while the dev server is stopped no answer can come, so the second R waits on the first use's
# answer and sends nothing; the server goes on and drinks once. Then R is pressed until a use goes again
# (the answer has cleared the hold): the server, reading in order, has seen every earlier request by
# then. The healing draughts and apples left (four) outlast the three uses a client without the hold sends.
uses=$(dev_count '^gs C[13] 26 ')
drinks=$(dev_count "^# world: $NAME drinks ")
kill -STOP "$SERVER"
xdotool key r
client_worked "$CLOCK_TICKS"
xdotool key r
client_worked "$CLOCK_TICKS"
kill -CONT "$SERVER"
wait_dev_more "^# world: $NAME drinks " "$drinks"
for _ in 1 2 3 4 5 6; do
    xdotool key r
    wait_until '[ "$(dev_count "^# world: $NAME drinks ")" -gt $((drinks + 1)) ]' 5 && break
done
held_uses=$(($(dev_count '^gs C[13] 26 ') - uses)) held_drinks=$(($(dev_count "^# world: $NAME drinks ") - drinks))
echo "R twice before the answer, then once after it: $held_uses use requests, $held_drinks drinks"
[ "$held_uses" = 2 ] && [ "$held_drinks" = 2 ] ||
    { keep_logs; fail "the second R before the answer was not held back ($held_uses uses, $held_drinks drinks)"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "potion_hot_key: ok"
