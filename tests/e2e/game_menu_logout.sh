#!/usr/bin/env bash
# Leaving the game through its menu, as a player does through the X server: log in, make a character
# when the account is empty, enter the world with Enter, open the game menu with Esc and choose another
# character (back to the character scene), then enter again and choose another server (back to the
# server list). The pictures of the hero on the terrain, the open menu and the scenes returned to are
# kept in the build folder's e2e_output/game_menu_logout.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/game_menu_logout
rm -rf "$KEEP"
mkdir -p "$KEEP"
read_sample_account

# Both logs beside the pictures, to see what a failed step left behind.
keep_logs() {
    cp "$DEVLOG" "$KEEP/devserver.log" || true
    tr -d '\r' <"$WORK/run/VaskError.log" >"$KEEP/client.log" || true
}
# The number of dev server lines matching the pattern.
dev_count() { grep -c "$1" "$DEVLOG" || true; }
# The line number of the last dev server line matching the pattern, 0 when there is none.
dev_last() {
    local n
    n=$(grep -n "$1" "$DEVLOG" | tail -1 | cut -d: -f1 || true)
    echo "${n:-0}"
}
# Waits until the dev server holds more than $2 lines matching the pattern $1.
wait_dev_more() {
    for _ in $(seq 1 100); do [ "$(dev_count "$1")" -gt "$2" ] && return; sleep 0.2; done
    import -window "$WID" "$KEEP/failed.png" || true
    keep_logs
    fail "the dev server did not log another: $1"
}
# The client's log lines matching the pattern.
log_count() { tr -d '\r' <VaskError.log | grep -c "$1" || true; }
wait_log_more() {
    for _ in $(seq 1 150); do [ "$(log_count "$1")" -gt "$2" ] && return; sleep 0.2; done
    import -window "$WID" "$KEEP/failed.png" || true
    keep_logs
    fail "the client did not log another: $1"
}

# The chosen character enters the world: the choice reaches the dev server, which places the hero, and
# the client has made its game scene; the picture $1 shows the hero on the terrain.
enter_world() {
    local choices joins scenes
    choices=$(dev_count '^gs C[13] F3 03 ')
    joins=$(dev_count '^# world: .* enters world ')
    scenes=$(log_count '> Main Scene init success\.')
    xdotool key Return
    wait_dev_more '^gs C[13] F3 03 ' "$choices"
    wait_dev_more '^# world: .* enters world ' "$joins"
    wait_log_more '> Main Scene init success\.' "$scenes"
    sleep 3  # the terrain and the hero loaded and drawn
    shot "$1"
    # The terrain fills the view: far more than a handful of colours below the top bar.
    local colours
    colours=$(convert "$KEEP/$1.png" -crop 800x380+0+60 +repage -format '%k' info:)
    echo "colours of the game view in $1: $colours"
    [ "$colours" -gt 500 ] || fail "the game view of $1 is nearly blank ($colours colours)"
}

# The menu's buttons, 108 x 29 in the 640 x 480 layout, centred under the box at 205,100 (230 wide);
# the window is 800 x 600, so 1.25 window pixels to one layout pixel.
menu_button() {
    local dy=$1
    xdotool mousemove --window "$WID" $(((205 + 115) * 5 / 4)) $(((100 + dy + 14) * 5 / 4))
    sleep 0.4
    # The box takes a click only from a press and a release seen in different frames.
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}

# Esc opens the menu; the button at $1 is clicked; the log-out of kind $2 must reach the dev server.
leave_by_menu() {
    local dy=$1 kind=$2 name=$3 logouts
    logouts=$(dev_count "^gs C3 F1 02 \[0$kind")
    xdotool mousemove --window "$WID" 400 560
    sleep 0.3
    xdotool key Escape
    sleep 1
    shot "$name-menu"
    menu_button "$dy"
    wait_dev_more "^gs C3 F1 02 \[0$kind" "$logouts"
}

start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Hollowmere 0
    shot created
fi
enter_world world

# Another character: the log-out of kind 1, then the character list asked for again after it, and the
# character scene made anew.
scenes=$(log_count '> Character scene init success\.')
lists=$(dev_count '^gs C1 F3 00 ')
leave_by_menu 83 1 character
wait_dev_more '^gs C1 F3 00 ' "$lists"
[ "$(dev_last '^gs C1 F3 00 ')" -gt "$(dev_last '^gs C3 F1 02 \[01')" ] ||
    fail "the character list was not asked for after the log-out"
wait_log_more '> Character scene init success\.' "$scenes"
sleep 1.5
shot character_scene

# Into the world again, and out to the server list: the log-out of kind 2 and the client asks the
# connect server for its list again.
enter_world world_again
servers=$(log_count '^Success Receive Server List\.$')
leave_by_menu 53 2 server
wait_log_more '^Success Receive Server List\.$' "$servers"
sleep 2
shot server_groups
# The server groups are there again: the first one shows its servers' buttons.
SEL_X=$(((800 - 465) / 2)) SEL_Y=$(((600 - 504) / 2))
SERVERS="193x52+$((SEL_X + 136))+$((SEL_Y + 156))"
before=$(bright_in server_groups "$SERVERS")
at $((SEL_X + 54)) $((SEL_Y + 169))
shot server_list
after=$(bright_in server_list "$SERVERS")
echo "bright pixels where the servers' buttons go: $before, then $after"
[ "$after" -gt $((before + 50)) ] || { keep_logs; fail "no server buttons under the first group after the log-out"; }
keep_logs
close_client
echo "game_menu_logout: ok"
