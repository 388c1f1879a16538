#!/usr/bin/env bash
# Lucky coins taken by the coin keeper from a real client: the hero carries twelve coins and talks to the
# keeper; the menu's first button opens the registration window, which asks for the account's count, and
# its register button registers one coin; Esc closes it and the talk ends. Talked to again, the menu's
# second button opens the exchange window, whose ten-coin button turns ten coins into a stone of fortune;
# Esc ends that talk too. The store follows each step. Pictures in the build folder's
# e2e_output/lucky_coins.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/lucky_coins
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The coin keeper alone, a tile east of the town's start tile.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 243
# Every character carries twelve coins (group 14, index 100) in bag cells 40 to 51 (wire slots 52 to 63).
store_sql 'UPDATE characters SET x = 125, y = 125'
store_sql 'DELETE FROM items WHERE place >= 12 AND place < 76'
for place in $(seq 52 63); do
    store_sql "INSERT INTO items (owner, place, type, level, durability) SELECT name, $place, 7268, 0, 1 FROM characters"
done
close_client
start_and_log_in
enter_world world
NAME=$(entered_name)
carried() { store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = ?' "$NAME" "$1"; }
registered() { store_sql 'SELECT lucky_coins FROM accounts JOIN characters ON characters.account = accounts.name WHERE characters.name = ?' "$NAME"; }
[ "$(carried 7268)" = 12 ] || { keep_logs; fail "the hero does not carry the twelve coins"; }

TALK="^# jewels: $NAME talks to the NPC of function 32"
# Clicks the keeper until the dev server logs one more talk to it.
talk_again() {
    local talks
    talks=$(dev_count "$TALK")
    for _ in 1 2 3 4 5 6; do
        xdotool mousemove --window "$WID" 100 500
        shot aim
        read -r MX MY < <(npc_centre aim)
        [ "$MX" != none ] || continue
        click_at "$MX" "$MY"
        wait_until '[ "$(dev_count "$TALK")" -gt "$talks" ]' 15 && return 0
    done
    keep_logs
    fail "the coin keeper did not answer a talk"
}

REACHED=$(for r in "game 191 11" "window 61 -1" "game 191 12" "window 62 -1" "game 191 13"; do reach_count $r; done | tr '\n' ' ')
read -r R_COUNT R_W61 R_REGISTER R_W62 R_EXCHANGE <<<"$REACHED"
# A click at the layout point $1,$2 of a coin window: the dev server logs $3, the client reaches the
# answer of sub-code $4 (reached $5 times before), and picture $6 shows the window after it.
press_coin_button() {
    click_at $(layout_point "$1" "$2")
    wait_dev "$3"
    wait_reach_more game 191 "$4" "$5"
    shot "$6"
}

talk_again
shot menu
# The menu box at (205, 60), 230 wide: its two buttons 128 x 29 at (51, 85) and (51, 120) of it.
press_coin_button 320 159 '^gs C[13] BF 0B' 11 "$R_COUNT" registration
wait_reach_more window 61 -1 "$R_W61"
# The register button, 64 x 29 at (63, 209) of the window at (260, 0).
press_coin_button $((260 + 63 + 32)) $((209 + 14)) "^# coins: $NAME registers a coin: 1 registered" 12 "$R_REGISTER" registered
[ "$(registered)" = 1 ] || { keep_logs; fail "the account holds $(registered) registered coins, not 1"; }
[ "$(carried 7268)" = 11 ] || { keep_logs; fail "the hero carries $(carried 7268) coins after registering one"; }
close_by_escape '^gs C[13] 87'

talk_again
click_at $(layout_point 320 194)
wait_reach_more window 62 -1 "$R_W62"
# The ten-coin button, 108 x 29 at (41, 220) of the window.
press_coin_button $((260 + 41 + 54)) $((220 + 14)) "^# coins: $NAME exchanges 10 coins for item 7181" 13 "$R_EXCHANGE" exchanged
[ "$(carried 7268)" = 1 ] || { keep_logs; fail "the hero carries $(carried 7268) coins after the exchange"; }
[ "$(carried 7181)" = 1 ] || { keep_logs; fail "the prize is not in the bag"; }
# The client may ask for the exchange a second time once the answer unlocks its buttons; the store
# refuses it (one coin left) and the refusal's box stands in front: its OK (Enter) closes it first.
exits=$(dev_count '^gs C[13] 87')
for _ in 1 2 3; do
    # Once per refusal: a second Enter would open the chat line.
    if dev_has "exchange of 10 coins of slot 0 refused" && [ -z "${box_closed:-}" ]; then
        xdotool key Return
        box_closed=1
    fi
    xdotool key Escape
    wait_until '[ "$(dev_count "^gs C[13] 87")" -gt "$exits" ]' 5 "" && break
done
[ "$(dev_count '^gs C[13] 87')" -gt "$exits" ] || { keep_logs; fail "Esc did not close the exchange window"; }
shot closed
keep_logs
close_client
echo "lucky_coins: ok"
