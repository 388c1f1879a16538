#!/usr/bin/env bash
# The item windows a real client opens without a server's answer: "/" and an item's name typed in the
# chat line opens the item explanation window, "/" and a set's name the set explanation (which closes
# the first), Esc closes it; the character window's pet button opens the pet window. Each is seen in the
# client's reach log and drawn over the world where it stands. Pictures in e2e_output/item_windows.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/item_windows
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Larkspur
enter_world world

# Window $1 is reached by this client and changes more than $4 pixels (4000 by default) of the picture's
# region $3 (WxH+X+Y) against picture "before" within a while; the picture after is $2.
R_37=$(reach_count window 37 -1) R_38=$(reach_count window 38 -1) R_11=$(reach_count window 11 -1)
window_drawn() {
    local before="R_$1"
    wait_reach_more window "$1" -1 "${!before}"
    REGION=$3 CHANGED=${4:-4000}
    shot_until "$2" '[ "$(region_change before "$1" "$REGION")" -gt "$CHANGED" ]' 10 ||
        { keep_logs; fail "window $1 is not drawn at $3"; }
}
xdotool mousemove --window "$WID" 400 20

# The item explanation (of the short blade, a kind with values at each level) stands at the top left.
shot before
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "/Short Blade"
shot typed
xdotool key Return
window_drawn 37 item_explained 300x250+0+0
# The set explanation, a small tooltip box in the same corner, takes its place (the line also goes out
# as chat, and the server's answer stands in the chat log below the box).
SET_BOX=140x50+0+0
open_chat_input
xdotool type --delay 60 "/Warden"
xdotool key Return
window_drawn 38 set_explained "$SET_BOX" 1500
xdotool key Escape
shot_until set_closed '[ "$(region_change before set_closed "$SET_BOX")" -lt 500 ]' 10 ||
    { keep_logs; fail "Esc did not close the set explanation"; }

# The character window (C, at 450, 0 of the layout) and its pet button (36 x 29 at 87, 392 of it): the
# pet window opens at 260, 0.
xdotool key c
client_worked "$CLOCK_TICKS"
shot before
click_at $(layout_point $((450 + 87 + 18)) $((392 + 14)))
window_drawn 11 pet_window 237x536+325+0
keep_logs
close_client
echo "item_windows: ok"
