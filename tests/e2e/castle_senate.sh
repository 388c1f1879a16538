#!/usr/bin/env bash
# The castle window opened by a real client: the hero, master of the guild the operator hands the castle
# to, talks to the castle senate beside it; the window
# opens on its gate page and asks for the gates, the statues and the rates in this order; on the gate
# page he repairs the damaged first gate, strengthens its life and buys the broken second one back; a
# click on the rates tab turns the page, where he raises the first rate, applies the rates (told to him
# as the tax on the NPC shops) and withdraws zen from the treasury; Esc closes the window and ends the talk
# with C1 87. Pictures in the build
# folder's e2e_output/castle_senate.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/castle_senate
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The senate alone, a tile east of the town's start tile.
# No timed event in this play: none opens on the way (quiet_event_clock).
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 239
enter_world world
NAME=$(entered_name)
# The hero is the master of the guild that holds the castle: only he works the senate.
store_sql "INSERT INTO guilds (name, mark) VALUES ('Lions', X'$(printf '%064d' 0 | tr 0 3)')"
store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = 'Lions'" "$NAME"
store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$NAME"
echo "castle Lions" >"$DEVCONTROL"
wait_dev "^# control: the castle is held by Lions"
talk_to_npc "^# castle: $NAME talks to the senate" "castle senate"
wait_dev "^# castle: $NAME reads the rates and the treasury"
# The window's three requests, in the order it sends them.
first=$(grep -n '^gs C[13] B3 -- \[01\]' "$DEVLOG" | head -1 | cut -d: -f1)
second=$(grep -n '^gs C[13] B3 -- \[02\]' "$DEVLOG" | head -1 | cut -d: -f1)
third=$(grep -n '^gs C[13] B2 08 ' "$DEVLOG" | head -1 | cut -d: -f1)
[ -n "$first" ] && [ -n "$second" ] && [ -n "$third" ] || { keep_logs; fail "the castle requests are missing"; }
[ "$first" -lt "$second" ] && [ "$second" -lt "$third" ] || { keep_logs; fail "the castle requests came out of order"; }
shot gates
# The window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
changed=$(region_change aim gates 237x536+563+0)
[ "$changed" -gt 20000 ] || { keep_logs; fail "the castle window is not drawn ($changed pixels changed)"; }

# The client's reach log names the entry $1 ($2 what it is), else the script fails.
reached() { wait_until 'grep -qx "$1" "$VASK_REACH_LOG"' 20 "the reach log has no \"$1\" ($2)" "$1"; }
# Clicks the button at the layout point $1 $2 and confirms the box it opens with Return until the dev
# server logs $3.
confirm_button() {
    for _ in 1 2 3; do
        click_at $(layout_point "$1" "$2")
        client_worked "$CLOCK_TICKS"
        xdotool windowfocus --sync "$WID"
        xdotool key Return
        wait_until 'dev_has "$1"' 5 "" "$3" && return
    done
    keep_logs
    fail "the dev server did not log: $3"
}
# The first gate, selected, is damaged: its repair button (560,260 of the layout, 53 x 23), then the
# life button below it (560,310).
confirm_button 586 271 "^# castle: $NAME repairs 277 1: 1"
reached "game 178 6" "the repair, B2 06"
confirm_button 586 321 "^# castle: $NAME strengthens 277 1 (3 to [0-9]*): 1"
reached "game 178 7" "the strengthening, B2 07"
# The second gate's icon (514,156, 24 x 24) selects it, broken: its buy button (518,250).
click_at $(layout_point 526 168)
client_worked $((CLOCK_TICKS / 2))
confirm_button 544 261 "^# castle: $NAME buys back 277 2: 1"
reached "game 178 5" "the buy-back, B2 05"
shot gates_worked

# The rates tab: 40 x 22 at (x + 94, y + 32), its centre at (564, 43).
click_at 705 54
shot_until rates '[ "$(region_change gates rates 200x300+575+80)" -gt 2000 ]' 10 || true
changed=$(region_change gates rates 200x300+575+80)
[ "$changed" -gt 2000 ] || { keep_logs; fail "the rates tab did not turn the page ($changed pixels changed)"; }
# The first rate's up arrow (608,73, 15 x 13), then the apply button (570,133): both rates leave.
click_at $(layout_point 615 79)
client_worked $((CLOCK_TICKS / 2))
confirm_button 596 144 "^# castle: $NAME sets rate 2 to 0: taken"
dev_has "^# castle: $NAME sets rate 1 to 1: taken" || { keep_logs; fail "the first rate was not raised"; }
reached "game 178 9" "a rate set, B2 09"
reached "game 178 26" "the tax told, B2 1A"
# The withdraw button (570,322) opens the amount box: 1000 zen, and its OK (262,213).
click_at $(layout_point 596 333)
client_worked "$CLOCK_TICKS"
xdotool windowfocus --sync "$WID"
xdotool type --delay 60 1000
click_at $(layout_point 262 213)
wait_dev "^# castle: $NAME withdraws 1000 zen: paid"
reached "game 178 16" "the withdrawal, B2 10"
shot rates_worked

exits=$(dev_count '^gs C[13] 87')
xdotool windowfocus --sync "$WID"
xdotool key Escape
wait_dev_more '^gs C[13] 87' "$exits"
shot closed
keep_logs
close_client
echo "castle_senate: ok"
