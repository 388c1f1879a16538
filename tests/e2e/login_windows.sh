#!/usr/bin/env bash
# The login scene's windows through the X server: the server list shows the login strip; a press on
# its Menu button that leaves it clicks nothing; a click opens the system menu over a dimmed scene; a
# drag on the menu's panel leaves it where it is (the scene windows are not dragged); Exit counts five
# seconds down in the message window, logs the exit and closes the client normally.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run

# A dev server of our own, so that no other test's server is in the way.
start_devserver

start_to_server_list
echo "client window ${WIDTH}x${HEIGHT}"
# The login strip's Menu button: 54 x 30 at (30, floor(H * 0.945) - 30 - 11).
MENU_X=57
MENU_Y=$(awk -v h="$HEIGHT" 'BEGIN { printf "%d", int(h * 0.945) - 41 + 15 }')
# The system menu's panel: 213 x (64 + 6 lines of 8 + 43), centred; Exit 33 pixels below its top.
PANEL_W=213
PANEL_H=155
PANEL_X=$(((WIDTH - PANEL_W) / 2))
PANEL_Y=$(((HEIGHT - PANEL_H) / 2))
EXIT_X=$((PANEL_X + PANEL_W / 2))
EXIT_Y=$((PANEL_Y + 33 + 15))
# A point of the panel's stone fill between its side and its buttons, and where it would be if dragged.
FILL_X=$((PANEL_X + 20))
FILL_Y=$((PANEL_Y + 80))
MOVED_X=$((FILL_X + 150))
MOVED_Y=$((FILL_Y + 100))

shot() { client_worked $((CLOCK_TICKS * 3 / 5)); import -window "$WID" -define png:compression-level=1 "$WORK/$1.png"; }
# Mean brightness of a region (w x h + x + y) of a screenshot.
mean_of() { convert "$WORK/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# "r g b" of one pixel.
pixel() { convert "$WORK/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
# The stone fill is (70, 110, 100), a fifth darker on every other 8-pixel square; JPEG blurs it a little.
is_stone() {
    read -r r g b <<<"$(pixel "$1" "$2" "$3")"
    awk -v r="$r" -v g="$g" -v b="$b" 'function near(x, y) { return x - y < 14 && y - x < 14 }
        BEGIN { exit !((near(r, 70) && near(g, 110) && near(b, 100)) || (near(r, 56) && near(g, 88) && near(b, 80))) }'
}
TOP_BAND="${WIDTH}x$((PANEL_Y - 10))+0+0"

# The logo's fade brightens the band: the scene is measured once it is over.
wait_brightness_settles "$TOP_BAND"
shot plain
PLAIN=$(mean_of plain "$TOP_BAND")

# Press on Menu, leave the button, release elsewhere: no click, nothing dims.
xdotool mousemove --window "$WID" "$MENU_X" "$MENU_Y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mousemove --window "$WID" $((WIDTH / 2)) 40
sleep 0.3
xdotool mouseup 1
shot left
LEFT=$(mean_of left "$TOP_BAND")
echo "scene brightness: $PLAIN, after a press that left the button: $LEFT"
awk -v a="$PLAIN" -v b="$LEFT" 'BEGIN { exit !(b > a * 0.8) }' || fail "a press that left the Menu button opened something"
is_stone left "$FILL_X" "$FILL_Y" && fail "the system menu opened without a click"

# A click on Menu: the system menu over the dimmed scene.
xdotool mousemove --window "$WID" "$MENU_X" "$MENU_Y"
sleep 0.3
xdotool click 1
shot_until menu 'is_stone menu "$FILL_X" "$FILL_Y"' 10 || true
MENU=$(mean_of menu "$TOP_BAND")
echo "with the system menu: $MENU"
# Against the scene just before the click: the camera tour and the logo's fade change the scene meanwhile.
awk -v a="$LEFT" -v b="$MENU" 'BEGIN { exit !(b < a * 0.7) }' || fail "the scene is not dimmed behind the system menu"
is_stone menu "$FILL_X" "$FILL_Y" || fail "no system menu panel at ($FILL_X, $FILL_Y): $(pixel menu "$FILL_X" "$FILL_Y")"

# Drag the panel by its top strip: it stays.
xdotool mousemove --window "$WID" $((PANEL_X + 100)) $((PANEL_Y + 10))
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4 5; do
    sleep 0.1
    xdotool mousemove --window "$WID" $((PANEL_X + 100 + 30 * step)) $((PANEL_Y + 10 + 20 * step))
done
sleep 0.3
xdotool mouseup 1
shot dragged
is_stone dragged "$FILL_X" "$FILL_Y" || fail "the panel moved away from ($FILL_X, $FILL_Y)"
is_stone dragged "$MOVED_X" "$MOVED_Y" && fail "the panel followed the drag to ($MOVED_X, $MOVED_Y)"

# Exit at the place the panel was drawn: the client's own state answers where its buttons are.
xdotool mousemove --window "$WID" "$EXIT_X" "$EXIT_Y"
sleep 0.3
xdotool click 1
# The countdown's white line in the middle of the message box, from the box's first frame on.
BOX_X=$(((WIDTH - 352) / 2))
BOX_Y=$(((HEIGHT - 113) / 2))
countdown_white() {
    convert "$WORK/countdown.png" -crop "352x40+$BOX_X+$((BOX_Y + 45))" +repage -colorspace Gray -threshold 85% \
        -format '%[fx:int(mean*w*h)]' info:
}
# The countdown ends the client: from here a picture is taken at once, not after a wait on its drawing.
shot() { import -window "$WID" -define png:compression-level=1 "$WORK/$1.png"; }
shot_until countdown '[ "$(countdown_white)" -gt 20 ]' 3 || true
WHITE=$(countdown_white)
echo "white text pixels in the message box: $WHITE"
[ "$WHITE" -gt 20 ] || fail "no countdown text in the message box"

wait_until '! kill -0 "$CLIENT" 2>/dev/null' 12 || true
kill -0 "$CLIENT" 2>/dev/null && fail "the client did not close after the countdown"
rc=0
wait "$CLIENT" || rc=$?
CLIENT=""
[ "$rc" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $rc after the countdown"; }
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""

mapfile -t L < <(tr -d '\r' <"$WORK/run/VaskError.log")
EXPECTED=("> Login Scene init success." "Success Receive Server List.")
i=0
for line in "${L[@]}"; do
    [ "$i" -lt "${#EXPECTED[@]}" ] && [ "$line" = "${EXPECTED[$i]}" ] && i=$((i + 1))
done
[ "$i" -eq "${#EXPECTED[@]}" ] || fail "log line missing or out of order: '${EXPECTED[$i]}'"
printf '%s\n' "${L[@]}" | grep -qE '^> Menu - Exit game\.[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}$' ||
    fail "no exit line in the log"
echo "login_windows: ok"
