#!/usr/bin/env bash
# The inventory window as a player opens it in the world: I shows it at the right of the screen with
# its frame and its labelled buttons (the exit button's yellow ink on its face), K opens the expansion
# panel beside it, Esc closes both. Pictures in the build folder's e2e_output/inventory_window.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/inventory_window
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account

# The window stands at (450, 0) of the 640 x 480 interface; the 800 x 600 window scales it by 1.25.
EXIT=45x36+572+486           # the exit button, 36 x 29 at (458, 389)
PANEL_EXIT=45x36+341+488     # the panel's exit button, 36 x 29 at (273, 391)

start_to_server_list
choose_first_server
log_in_account
if log_has '^\[ReceiveList Count 0 '; then
    make_character Larkspur 0
fi
enter_world world
xdotool mousemove --window "$WID" 100 100
[ "$(ink_in world "$EXIT")" -lt 5 ] || fail "label ink where the closed inventory would stand"

xdotool key i
shot_until inventory '[ "$(ink_in inventory "$EXIT")" -gt 15 ]' || true
N=$(ink_in inventory "$EXIT")
echo "ink pixels of the inventory's exit button: $N"
[ "$N" -gt 15 ] || { keep_logs; fail "the inventory window shows no exit button ($N ink pixels)"; }

xdotool key k
shot_until expansion '[ "$(ink_in expansion "$PANEL_EXIT")" -gt 15 ]' || true
N=$(ink_in expansion "$PANEL_EXIT")
echo "ink pixels of the expansion panel's exit button: $N"
[ "$N" -gt 15 ] || { keep_logs; fail "the expansion panel did not open beside the inventory ($N ink pixels)"; }

xdotool key Escape
shot_until closed '[ "$(ink_in closed "$EXIT")" -lt 5 ]' || true
[ "$(ink_in closed "$EXIT")" -lt 5 ] || fail "Esc left the inventory open"
close_client
echo "inventory_window: ok"
