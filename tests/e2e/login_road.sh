#!/usr/bin/env bash
# A player's login through the X server: the server list shows the dev server's groups; a click on a
# group shows its servers; a click on a server connects to that game server and opens the login
# window; the sample account with a wrong password shows the message, Enter gives the password box
# back, and the right password logs in (the dev server's log shows both). The operator's notice to
# those not logged in shows in the login scene below the message. The pictures of the server
# list, the login window and the message are kept in the build folder's e2e_output/login_road.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/login_road
rm -rf "$KEEP"
mkdir -p "$KEEP"
read -r ACCOUNT PASSWORD < <(awk -F'\t' '!/^#/ && NF >= 2 { print $1, $2; exit }' "$SAMPLE_ACCOUNTS")
[ -n "$ACCOUNT" ] && [ -n "$PASSWORD" ] || fail "no sample account in $SAMPLE_ACCOUNTS"

start_to_server_list
echo "client window ${WIDTH}x${HEIGHT}"

shot() { client_worked $((CLOCK_TICKS * 4 / 5)); import -window "$WID" -define png:compression-level=1 "$KEEP/$1.png"; }
# Mean brightness of a region (w x h + x + y) of a kept picture.
mean_of() { convert "$KEEP/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# Pixels of a region brighter than 85 %: the captions and texts, white on the darker scene.
white_of() { convert "$KEEP/$1.png" -crop "$2" +repage -colorspace Gray -threshold 85% -format '%[fx:int(mean*w*h)]' info:; }
wait_devlog() {
    WAIT_STEP=0.1 wait_until 'grep -q "$1" "$DEVLOG"' 10 "the dev server's log has no '$1'" "$1"
}
click_at() {
    xdotool mousemove --window "$WID" "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.3
}

# The server selection window: 465 x (452 + a band of 52), centred; the first left-column group
# button at (0, 156), its servers' buttons from (136, 156), 26 pixels apart.
SEL_X=$(((WIDTH - 465) / 2))
SEL_Y=$(((HEIGHT - 504) / 2))
SERVER_REGION="193x52+$((SEL_X + 136))+$((SEL_Y + 156))"
shot groups
# The footer lines of the text table sit on the bottom edge.
FOOTER=$(white_of groups "${WIDTH}x14+0+$((HEIGHT - 14))")
echo "white footer pixels: $FOOTER"
[ "$FOOTER" -gt 60 ] || fail "no footer lines on the bottom edge"
click_at $((SEL_X + 54)) $((SEL_Y + 169))
wait_devlog '^cs C1 F4 06 \[\]$'
shot server_list
BEFORE=$(white_of groups "$SERVER_REGION")
AFTER=$(white_of server_list "$SERVER_REGION")
echo "white caption pixels where the servers go: before $BEFORE, after $AFTER"
[ "$AFTER" -gt $((BEFORE + 40)) ] || fail "the group's servers did not appear"

# The second server of the group: its own game server port.
click_at $((SEL_X + 136 + 96)) $((SEL_Y + 156 + 26 + 13))
wait_devlog '^cs C1 F4 03 \[01 00\]$'
PORT=$(sed -n 's/^# game server 1 (load [0-9]*) on .*:\([0-9]*\)$/\1/p' "$DEVLOG")
[ -n "$PORT" ] || fail "the dev server names no port for server 1"
WAIT_STEP=0.1 wait_until 'log_has "port = $PORT\$"' 10 || true
log_has "^\[Connect to Server\] ip address = $HOST, port = $PORT\$" || fail "the client did not connect to port $PORT"
wait_devlog '^gs C1 F3 09 '

# The login window: 329 x 245, centred across and two thirds down; the account box has the focus.
LOGIN_X=$(((WIDTH - 329) / 2))
LOGIN_Y=$(((HEIGHT - 245) * 2 / 3))
shot login_window
echo "login window: $(mean_of login_window "329x245+$LOGIN_X+$LOGIN_Y"), the list there before: $(mean_of server_list "329x245+$LOGIN_X+$LOGIN_Y")"
xdotool type --delay 80 "$ACCOUNT"
xdotool key Tab
xdotool type --delay 80 "not-${PASSWORD}"
xdotool key Return
wait_devlog "^# gs: login \"$ACCOUNT\": wrong password\$"
shot wrong_password
BOX="352x113+$(((WIDTH - 352) / 2))+$(((HEIGHT - 113) / 2))"
WHITE=$(white_of wrong_password "$BOX")
echo "white text pixels in the message box: $WHITE"
[ "$WHITE" -gt 20 ] || fail "no message for the wrong password"
# The operator's notice to those not logged in: the login scene shows it below the message, where the
# login window, hidden while its request was under way, covered it; the scene behind the message is
# darkened to a quarter, the notice's orange with it.
notice_shows "login The gate keeper waits at the bridge" '^# control: a notice to 1 players at the login$' \
    login_notice wrong_password 64,50,20 || fail "the notice does not show in the login scene"
reached_anew game 13 -1 || fail "the client's reach log has no notice (0D) of this run"

# Enter is OK: the login window again, its password selected in the box; the right one logs in.
xdotool key Return
client_worked $((CLOCK_TICKS * 3 / 5))
xdotool type --delay 80 "$PASSWORD"
xdotool key Return
wait_devlog "^# gs: login \"$ACCOUNT\": accepted\$"
wait_until 'log_has "^> Request Character list\$"' 10 || true
log_has '^> Request Character list$' || fail "the accepted login did not move on to the character list"
log_has "^> Try to Login \"$ACCOUNT\"\$" || fail "no login line in the client's log"
[ "$(tr -d '\r' <VaskError.log | grep -c "^> Try to Login \"$ACCOUNT\"\$")" -eq 2 ] || fail "not two login requests"
close_client
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""

for f in "$WORK/run/VaskError.log" "$DEVLOG" "$WORK/stdout.txt" "$WORK/stderr.txt"; do
    grep -q -- "$PASSWORD" "$f" && fail "the password reached $(basename "$f")"
done
[ "$(grep -c '^gs C3 F1 01 \[' "$DEVLOG")" -eq 2 ] || fail "not two login requests at the dev server"
# The client noted what it reached: the login answer (F1 01).
grep -qx "game 241 1" "$VASK_REACH_LOG" || fail "the reach log has no login answer (F1 01)"
echo "login_road: ok (pictures in $KEEP)"
