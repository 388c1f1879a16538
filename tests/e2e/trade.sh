#!/usr/bin/env bash
# A trade between two real clients on one dev server: the first chooses the trade in its command
# window and points at the other with the right button; the other accepts the request with Enter; the
# first moves its blade into the trade with a right click on its bag cell, takes it back with a right
# click on its trade cell (the other's trade grid loses it) and offers it again; the other offers zen
# through the trade's zen box (both trade windows are told); both accept. The store then holds the
# blade with the other and the zen with the first, and so it stays over a dev server restart. The other
# puts the blade on with a right click in its bag, and the first is told the other's new look.
# Pictures in the build folder's e2e_output/trade.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/trade
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# No monsters and nothing on the ground: only the two players in the town.
for table in spawns drops; do
    grep '^#' "$SERVER_DATA/$table.txt" >"$WORK/$table.txt"
    mv "$WORK/$table.txt" "$SERVER_DATA/$table.txt"
done
start_devserver

blades() { store_sql 'SELECT count(*) FROM items WHERE owner = ? AND type = 0' "$1"; }
zen_of() { store_sql 'SELECT zen FROM characters WHERE name = ?' "$1"; }
OFFERED_ZEN=120

# The partner: a run folder and a settings store of its own, its window out of the other's way.
second_run
RAISED_ZEN=500 RAISED_STRENGTH=100 raise_and_enter 2 Larkspur "" 124 125 1000 partner_enters
PARTNER=$ENTERED
PARTNER_WID=$WID OTHER_WID=$WID CLIENT2=$CLIENT CLIENT=""

RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
raise_and_enter 1 Hollowmere "" 126 125 0 trader_enters
TRADER=$ENTERED
dev_has "^# world: $TRADER sees $PARTNER\$" || { keep_logs; fail "$TRADER does not see $PARTNER"; }
TRADER_BLADES=$(blades "$TRADER") PARTNER_BLADES=$(blades "$PARTNER")
TRADER_ZEN=$(zen_of "$TRADER") PARTNER_ZEN=$(zen_of "$PARTNER")
read -r PLACE < <(store_sql 'SELECT place FROM items WHERE owner = ? AND type = 0 AND place >= 12' "$TRADER")
[ -n "$PLACE" ] || { keep_logs; fail "$TRADER carries no blade"; }
shot_until trader_sees '[ "$(player_pixels trader_sees)" -gt 80 ]' 30 || true

# The command window's first button, the trade (108 x 29 at 491,35), applied to the other player.
read -r PX PY < <(player_centre trader_sees)
[ "$PX" != none ] || { keep_logs; fail "$PARTNER is not drawn in the view of $TRADER"; }
command_on_player $((491 + 54)) $((35 + 14)) "$PX" "$PY" "^# trade: $TRADER asks $PARTNER\$" ||
    { keep_logs; shot no_request; fail "$TRADER could not ask $PARTNER to trade"; }

# The request box opens on the other client; its OK accepts it and both trade windows open.
client_worked "$CLOCK_TICKS"
WID=$PARTNER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
shot request_box
click_at 326 229
wait_dev "^# trade: $TRADER and $PARTNER trade\$"
shot partner_trades

# The trade window at (260, 0) beside the inventory at (450, 0) with its bag grid at (15, 200): a
# right click on the blade's cell moves it into the own trade grid.
WID=$(xdotool search --onlyvisible --name 'orvex' | grep -vx "$PARTNER_WID" | head -1)
xdotool windowfocus --sync "$WID"
CELL=$((PLACE - 12))
client_worked "$CLOCK_TICKS"
shot trader_trades
# The warning's lines (their light yellow ink) end before the partner's OK at 406, 188 of the layout.
warning_ink=$(colour_in trader_trades 30x20+477+250 255,220,150 40)
echo "warning ink beside the partner's OK: $warning_ink"
[ "$warning_ink" -lt 5 ] || { keep_logs; fail "the trade warning runs under the partner's OK ($warning_ink pixels)"; }
bag_point() { layout_point $((465 + 20 * ($1 % 8) + 10)) $((200 + 20 * ($1 / 8) + 10)); }
right_click_at $(bag_point "$CELL")
wait_dev "^# trade: $TRADER offers item 0 at "
shot offered
# A right click on the blade in the own trade grid (at 16, 274 of the trade window) takes it back to the
# bag; the partner's trade grid is told it is gone. Then the blade is offered again from its new cell.
TRADE_CELL=$(grep "^# trade: $TRADER offers item 0 at " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\)$/\1/')
REMOVED=$(reach_count game 56 -1)
right_click_at $(layout_point $((260 + 16 + 20 * (TRADE_CELL % 8) + 10)) $((274 + 20 * (TRADE_CELL / 8) + 10)))
wait_dev "^# trade: $TRADER takes back item 0 to "
PLACE=$(grep "^# trade: $TRADER takes back item 0 to " "$DEVLOG" | tail -1 | sed 's/.* to \([0-9]*\)$/\1/')
wait_until '[ "$(reach_count game 56 -1)" -gt "$REMOVED" ]' 20 ||
    { keep_logs; fail "$PARTNER's trade grid was not told the blade went back"; }
shot taken_back
OFFERS=$(dev_count "^# trade: $TRADER offers item 0 at ")
right_click_at $(bag_point $((PLACE - 12)))
wait_dev_more "^# trade: $TRADER offers item 0 at " "$OFFERS"
shot offered_again
# The partner's zen button (36 x 29 at 104, 390 of the trade window) opens the zen box; the amount typed
# and OK offer it: the partner's window takes its own amount, the trader's the partner's.
WID=$PARTNER_WID
xdotool windowraise "$WID"
xdotool windowfocus --sync "$WID"
MINE=$(reach_count game 58 -1) THEIRS=$(reach_count game 59 -1)
click_at $(layout_point $((260 + 104 + 18)) $((390 + 14)))
client_worked $((CLOCK_TICKS * 4 / 5))
shot zen_box
xdotool type --delay 60 "$OFFERED_ZEN"
# The box's OK (the field keeps Enter).
click_at 326 247
wait_dev "^# trade: $PARTNER offers $OFFERED_ZEN zen\$"
wait_until '[ "$(reach_count game 58 -1)" -gt "$MINE" ] && [ "$(reach_count game 59 -1)" -gt "$THEIRS" ]' 20 ||
    { keep_logs; fail "the zen offered did not reach both trade windows"; }
shot zen_offered
WID=$(xdotool search --onlyvisible --name 'orvex' | grep -vx "$PARTNER_WID" | head -1)
# Each side's accept (36 x 29 at 404,390 of the layout); a change of the offer makes both wait a moment
# before an accept counts, so each is pressed until the dev server has it.
accept() {
    local before
    before=$(dev_count '^gs C[13] 3C -- \[01')
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        xdotool windowfocus --sync "$WID"
        click_at $(layout_point $((404 + 18)) $((390 + 14)))
        wait_until '[ "$(dev_count "^gs C[13] 3C -- \\[01")" -gt "$1" ]' 1 "" "$before" && return 0
    done
    return 1
}
accept || { keep_logs; fail "$TRADER's accept did not reach the dev server"; }
WID=$PARTNER_WID
accept || { keep_logs; fail "$PARTNER's accept did not reach the dev server"; }
wait_dev "^# trade: .* exchange "
dev_has "^# trade: \($TRADER and $PARTNER exchange 1 and 0 items, 0 and $OFFERED_ZEN\|$PARTNER and $TRADER exchange 0 and 1 items, $OFFERED_ZEN and 0\) zen" ||
    { keep_logs; fail "the exchange was not the one blade: $(grep '^# trade: .* exchange ' "$DEVLOG")"; }
shot partner_after

check_store() {
    local t p
    t=$(blades "$TRADER") p=$(blades "$PARTNER")
    echo "$1: blades of $TRADER $TRADER_BLADES -> $t, of $PARTNER $PARTNER_BLADES -> $p"
    [ "$t" = $((TRADER_BLADES - 1)) ] && [ "$p" = $((PARTNER_BLADES + 1)) ] ||
        { keep_logs; fail "the store does not hold the blade with $PARTNER $1"; }
    t=$(zen_of "$TRADER") p=$(zen_of "$PARTNER")
    echo "$1: zen of $TRADER $TRADER_ZEN -> $t, of $PARTNER $PARTNER_ZEN -> $p"
    [ "$t" = $((TRADER_ZEN + OFFERED_ZEN)) ] && [ "$p" = $((PARTNER_ZEN - OFFERED_ZEN)) ] ||
        { keep_logs; fail "the store does not hold the zen with $TRADER $1"; }
}
check_store "after the trade"

# The partner opens its bag and puts the blade on with the right button; the trader, who sees the partner,
# is told the partner's weapon slot changed.
read -r GOT < <(store_sql 'SELECT place FROM items WHERE owner = ? AND type = 0 AND place >= 12' "$PARTNER")
[ -n "$GOT" ] || { keep_logs; fail "$PARTNER carries no blade in its bag"; }
LOOKS=$(reach_count game 37 -1)
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 20
xdotool key i
client_worked $((CLOCK_TICKS * 4 / 5))
right_click_at $(bag_point $((GOT - 12)))
wait_dev "^# world: $PARTNER moves item 0 from $GOT to 0\$"
wait_until '[ "$(reach_count game 37 -1)" -gt "$LOOKS" ]' 20 ||
    { keep_logs; fail "$TRADER was not told $PARTNER's new look"; }
shot partner_armed
keep_logs
kill_own -TERM "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
WID=$(xdotool search --onlyvisible --name 'orvex' | head -1)
close_client
restart_devserver
check_store "after a restart"
echo "trade: ok"
